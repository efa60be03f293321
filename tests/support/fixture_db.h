// Test fixtures for the name database: a temporary program directory holding
// data/libsqlcipher.so (a copy of the test engine) and a small encrypted
// data/namedata.db written through SqliteDatabase with the real engine.
//
//   FixtureProgramDir dir;                 // now platform::ProgramDirectory()
//   ASSERT_TRUE(dir.InstallEngine());
//   NameDataContent content;               // the default rows, NameDatabaseKey()
//   content.Add("MK_CNWord", {{"汉字", "王"}, {"简体笔画数", 4}, {"五行属性", "土"}});
//   ASSERT_TRUE(dir.WriteNameData(content));
//   LoadNameDatabase();                    // or use ScopedNameDatabase below
//
// Texts are GBK, as everywhere in the program.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/sqlite_database.h"

// One value of a fixture row, by column name. Columns a row does not name stay NULL.
struct FixtureCell {
  FixtureCell(std::string column, const char* text) : column(std::move(column)), value(SqlValue::Text(text)) {}
  FixtureCell(std::string column, std::string text)
      : column(std::move(column)), value(SqlValue::Text(std::move(text))) {}
  FixtureCell(std::string column, int64_t number) : column(std::move(column)), value(SqlValue::Int(number)) {}
  FixtureCell(std::string column, int number) : column(std::move(column)), value(SqlValue::Int(number)) {}
  std::string column;
  SqlValue value;
};
using FixtureRow = std::vector<FixtureCell>;

// What a fixture name database holds.
struct NameDataContent {
  NameDataContent();

  // The key the file is encrypted with (default: NameDatabaseKey()).
  std::string key;
  // Write the default rows (listed in fixture_db.cpp: the characters 张 三 明
  // 李, the numbers 1 to 3, one three-talent row, one English name, one poet
  // and poem, the family name 张; the article tables stay empty).
  bool default_rows = true;
  // Tables not created in the file at all.
  std::set<std::string> omit_tables;
  // Rows added after the default rows, per table.
  std::map<std::string, std::vector<FixtureRow>> rows;

  // Adds one row to `table`.
  NameDataContent& Add(const std::string& table, FixtureRow row);
  // The number of rows `table` gets (0 for an omitted table).
  size_t RowCount(const std::string& table) const;
};

// Writes a new database file at `path` (an existing file is replaced) with
// the name database's tables and `content`, encrypted with content.key,
// through SqliteDatabase and the test engine. False with `error` set when
// something could not be written.
bool WriteNameDataFile(const std::string& path, const NameDataContent& content, std::string* error = nullptr);

// Creates the named MK_ tables in `db` with the program's own schema (for
// tests that fill an open in-memory database themselves). False, with the
// engine's message in `error`, when one cannot be created.
bool CreateNameTables(SqliteDatabase& db, const std::vector<std::string>& tables, std::string* error = nullptr);

// A fresh temporary directory made the program directory for the object's
// lifetime; data/ exists and is empty. The destructor restores the program
// directory that was current before and removes the whole temporary tree.
class FixtureProgramDir {
 public:
  // `name` (GBK; may hold any character, a single quote or Chinese too)
  // names the program directory inside the temporary folder; "" uses the
  // folder itself. Paths below are GBK, as the program keeps them; convert
  // with platform::NativePath before handing one to the file system.
  explicit FixtureProgramDir(const std::string& name = "");
  ~FixtureProgramDir();
  FixtureProgramDir(const FixtureProgramDir&) = delete;
  FixtureProgramDir& operator=(const FixtureProgramDir&) = delete;

  const std::string& Path() const { return path_; }
  // Path() + "/data/" + file.
  std::string DataPath(const std::string& file) const;
  // Copies the test engine to data/libsqlcipher.so.
  bool InstallEngine() const;
  // Writes data/namedata.db (see WriteNameDataFile).
  bool WriteNameData(const NameDataContent& content = NameDataContent(), std::string* error = nullptr) const;

 private:
  std::string previous_;
  std::string root_;
  std::string path_;
};

// A program directory with the engine and a name database of `content`,
// loaded into NameDatabase by LoadNameDatabase. The destructor closes
// NameDatabase. The load's boxes (none when all is well) are recorded by a
// MessageRecorder of its own, installed and removed again during the
// constructor: create this object before the test's own MessageRecorder.
class ScopedNameDatabase {
 public:
  explicit ScopedNameDatabase(const NameDataContent& content = NameDataContent());
  ~ScopedNameDatabase();
  ScopedNameDatabase(const ScopedNameDatabase&) = delete;
  ScopedNameDatabase& operator=(const ScopedNameDatabase&) = delete;

  // True when the load ran without a box and NameDatabase is open.
  bool Loaded() const { return loaded_; }
  const FixtureProgramDir& Dir() const { return dir_; }

 private:
  FixtureProgramDir dir_;
  bool loaded_ = false;
};
