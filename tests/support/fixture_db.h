// The name database every test builds on, in two forms with one schema (the
// program's own) and one way of writing rows:
// - on disk: a temporary program directory holding data/libsqlcipher.so (a
//   copy of the test engine) and a small encrypted data/namedata.db written
//   through SqliteDatabase with the real engine;
// - in memory: NameDatabase opened unencrypted with chosen empty tables,
//   filled row by row by the test (MemoryNameDatabase below).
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

#include "engine/run_state.h"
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

// One MK_CNWord row: what a run keeps of a character, and the texts only the
// pages and the unscored modes read. Empty texts stay NULL.
struct DictionaryRow {
  CharacterInfo info{};       // 汉字, 简体笔画数, 繁体笔画数, 五行属性
  std::string pinyin{};       // 拼音1, plain letters: "xiao"
  std::string initial{};      // 声母
  std::string tonedPinyin{};  // 拼音2, with its tone mark: "xiǎo"
  std::string traditional{};  // 繁体
};

// One MK_EName row.
struct EnglishNameRow {
  std::string index;   // EIndex
  std::string index2;  // EIndex2
  std::string name;
  int32_t sex = 0;
  std::string cnword;
  std::string mean;
};

// The 125 configurations of three elements, each grid taking 水 木 火 土 金
// in turn (the order of the digits 0, 2, 4, 6, 8).
std::vector<std::string> AllThreeTalents();

// NameDatabase opened as an unencrypted in-memory database with `tables`
// created empty (program schema), after the globals are reset. The
// destructor closes NameDatabase and resets the globals again. A row that
// cannot be written fails the current test.
class MemoryNameDatabase {
 public:
  explicit MemoryNameDatabase(const std::vector<std::string>& tables);
  ~MemoryNameDatabase();
  MemoryNameDatabase(const MemoryNameDatabase&) = delete;
  MemoryNameDatabase& operator=(const MemoryNameDatabase&) = delete;

  // Inserts `row` into `table`.
  void Insert(const std::string& table, const FixtureRow& row);
  void AddCharacter(const DictionaryRow& row);
  void AddEnglishName(const EnglishNameRow& row);  // Id numbered by insertion
  // MK_八一灵动数 row `id` (replacing any earlier one) with luck word `luck`;
  // `texts` fill the columns after 吉凶 in their order.
  void SetNumberLuck(int32_t id, const std::string& luck, const std::vector<std::string>& texts = {});
  // Numbers first..last, all with luck word `luck`.
  void SetNumbersLuck(int32_t first, int32_t last, const std::string& luck);
  void RemoveNumber(int32_t id);
  // MK_三才配置 row of `talents` (replacing any earlier one); `texts` fill
  // the columns after 吉凶 in their order.
  void SetTalentsLuck(const std::string& talents, const std::string& luck,
                      const std::vector<std::string>& texts = {});
  // All 125 configurations with luck word `luck`.
  void SetAllTalentsLuck(const std::string& luck);

 private:
  void Execute(const std::string& sql, const std::vector<SqlValue>& values);
  // `row` plus `texts` under the columns of `table` that follow 吉凶.
  static FixtureRow WithTexts(const std::string& table, FixtureRow row, const std::vector<std::string>& texts);

  int next_english_id_ = 1;
};
