/*
 * Writes the encrypted name database through one SQLite connection, in calls that must come in
 * order. Create opens and keys the file, then opens a transaction and creates the tables inside
 * it. Insert is called once per table, and Finish commits and closes. Nothing is committed before
 * Finish, so if any step fails the destructor closes the connection with the transaction still
 * open.
 */
#include "database_writer.h"

// SQLITE_HAS_CODEC must be defined before the header is included so that it declares sqlite3_key.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace namedata {

DatabaseWriter::~DatabaseWriter() {
  if (db_) sqlite3_close(db_);
}

bool DatabaseWriter::Exec(const std::string& sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    *error = sql + ": " + (message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    return false;
  }
  return true;
}

bool DatabaseWriter::Create(const std::string& path, const std::string& key, std::string* error) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    *error = "cannot create " + path;
    return false;
  }
  // The key is set before any statement touches the file.
  if (sqlite3_key(db_, key.data(), static_cast<int>(key.size())) != SQLITE_OK) {
    *error = "cannot key " + path;
    return false;
  }
  if (!Exec("BEGIN", error)) return false;
  for (const NameTable& table : NameDatabaseTables()) {
    if (!Exec(CreateTableSql(table.name, table.columns), error)) return false;
  }
  return true;
}

bool DatabaseWriter::Insert(const NameTable& table, const std::vector<Row>& rows, std::string* error) {
  std::string sql = std::string("insert into ") + table.name + " values (";
  // One placeholder per column is added, so three columns give "values (?,?,?)".
  for (size_t i = 0; i < table.columns.size(); ++i) sql += i ? ",?" : "?";
  sql += ")";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    *error = sql + ": " + sqlite3_errmsg(db_);
    return false;
  }
  bool ok = true;
  // Insertion stops at the first failing row. Earlier rows stay in the open transaction.
  for (size_t r = 0; ok && r < rows.size(); ++r) {
    const Row& row = rows[r];
    if (row.size() != table.columns.size()) {
      *error = std::string(table.name) + ": row " + std::to_string(r + 1) + " has " +
               std::to_string(row.size()) + " values";
      ok = false;
      break;
    }
    for (size_t c = 0; c < row.size(); ++c) {
      // Integer columns must receive integer cells, and every other column must receive text.
      if (row[c].is_integer != (table.columns[c].type_code == kTypeInteger)) {
        *error = std::string(table.name) + ": row " + std::to_string(r + 1) + ", column " +
                 table.columns[c].name + " has the wrong type";
        ok = false;
        break;
      }
      // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the text before the
      // call returns.
      int bind = row[c].is_integer
                     ? sqlite3_bind_int64(stmt, static_cast<int>(c + 1), row[c].integer)
                     : sqlite3_bind_text(stmt, static_cast<int>(c + 1), row[c].text.data(),
                                         static_cast<int>(row[c].text.size()), SQLITE_TRANSIENT);
      if (bind != SQLITE_OK) ok = false;
    }
    if (ok && sqlite3_step(stmt) != SQLITE_DONE) {
      *error = std::string(table.name) + ": " + sqlite3_errmsg(db_);
      ok = false;
    }
    // The statement is reset and its bindings cleared so it can be reused for the next row.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  sqlite3_finalize(stmt);
  return ok;
}

bool DatabaseWriter::Finish(std::string* error) {
  if (!Exec("COMMIT", error)) return false;
  int closed = sqlite3_close(db_);
  // The handle is cleared even when close fails, so the destructor never closes it a second time.
  db_ = nullptr;
  if (closed != SQLITE_OK) {
    *error = "cannot close the database";
    return false;
  }
  return true;
}

}  // namespace namedata
