// SqliteDatabase: the program's only access to SQL data. It wraps the function
// interface of an SQLite engine library (SQLCipher) that is loaded at run time
// from a path given to OpenDatabase; the program is never linked against it.
//
// Texts in and out are GBK; the class converts them to and from UTF-8 at the
// engine boundary. Every operation holds the object's recursive lock for its
// whole duration, so one object may be used from several threads; nothing of
// one call is kept in the object. Failures are reported only by the result
// (false, 0, "" or the error text of Execute and the operations built on it).
// A statement belongs to the thread that obtained it and is released with
// Finalize by that thread, also when it read nothing.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "store/text_conversion.h"

using Statement = void*;         // the engine's prepared statement
using EngineConnection = void*;  // the engine's connection handle

// One column of CreateTable / AddColumn.
struct ColumnDef {
  std::string name;
  int32_t type_code = 0;   // see TypeName
  int32_t size = 0;        // 0: none
  int32_t attributes = 0;  // 1 primary key, 2 auto-increment, 4 not null (8: AddColumn default)
  std::string default_value;
};

// A value bound to a "?" parameter of a statement. Values are never pasted
// into SQL text, so no input can change what a statement does.
struct SqlValue {
  enum Kind { kText, kBlob, kInt } kind = kText;
  std::string bytes;  // kText: GBK text; kBlob: raw bytes
  int64_t number = 0;

  static SqlValue Text(std::string gbk) { return SqlValue{kText, std::move(gbk), 0}; }
  static SqlValue Blob(std::string raw) { return SqlValue{kBlob, std::move(raw), 0}; }
  static SqlValue Int(int64_t n) { return SqlValue{kInt, std::string(), n}; }
};

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  // Does nothing: neither closes the connection nor unloads the engine.
  ~SqliteDatabase() = default;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Loads the engine from `engine_path` (default: program directory +
  // "/libsqlcipher.so") and opens `file` (""= ":memory:"), read-write, created
  // when `create` is set; then, when `key` is given and the open succeeded,
  // hands the key bytes to sqlite3_key. True when the connection is open.
  // Leaves the engine loaded even when the open fails; closes nothing.
  bool OpenDatabase(const std::string& file = "", const std::string& key = "", bool create = false,
                    const std::string& engine_path = "");

  // Closes the connection and unloads the engine, whatever the close returned.
  // True when the engine's close returned 0; false with no open connection.
  bool CloseDatabase();

  // Runs one or more statements. `error` := the engine's message ("" on
  // success) whenever the engine was called. True when they ran.
  bool Execute(const std::string& sql, std::string* error = nullptr);

  // Prepares `sql`, binds `values` to its parameters 1..n and steps once, so
  // the statement stands on its first result row when there is one. Returns
  // 0 when the statement cannot be prepared (or the SQL is empty). When a bind
  // fails the statement is returned as prepared, not stepped.
  Statement Query(const std::string& sql, const std::vector<SqlValue>& values = {});

  // Releases a statement. True when the engine's finalize returned 0; false for 0.
  bool Finalize(Statement stmt);

  // Steps on. True when a further row is now current; false for 0.
  bool NextRow(Statement stmt);

  // The current row's column (0-based) as GBK text: "" for NULL, a missing
  // column or row, and statement 0. The text is a copy, cut at a NUL.
  std::string ColumnText(Statement stmt, int column);
  // The current row's column as a 32-bit integer; 0 when missing.
  int32_t ColumnInt(Statement stmt, int column);
  // Byte length of the column's current text value; 0 when missing.
  int ColumnBytes(Statement stmt, int column);

  // "Byte", "Smallint", "Integer", ... for codes 1..8, 10..12; "" otherwise.
  static std::string TypeName(int32_t type_code);
  // "Primary Key", " AutoIncrement", " Not Null" joined for bits 1, 2, 4.
  static std::string AttributeText(int32_t attributes);

  // "create table NAME (col Type(size) attrs Default d,...)" through Execute.
  bool CreateTable(const std::string& table, const std::vector<ColumnDef>& columns, std::string* error = nullptr);

  bool BeginTransaction();
  bool CommitTransaction();
  bool RollbackTransaction();

  // Attaches `file` under `alias`; the file name is quoted safely. When `key`
  // is given the attach names it, since the engine does not hand the main
  // database's key to an attached file.
  bool AttachDatabase(const std::string& file, const std::string& alias, std::string* error = nullptr,
                      const std::string& key = "");
  bool DetachDatabase(const std::string& alias, std::string* error = nullptr);

  // The further operations (handles, errors, metadata, schema, backup, SQL
  // function values and results) are declared below this line.

 private:
  // Looks an entry point up by name in the loaded engine; null when none.
  void* Entry(const char* name) const;

  mutable std::recursive_mutex lock_;
  EngineConnection connection_ = nullptr;
  void* engine_module_ = nullptr;
};
