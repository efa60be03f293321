/*
 * Builds the name database that tests use, either as a new encrypted file in a temporary program
 * directory or as the global NameDatabase opened in memory. Both forms insert rows through
 * InsertRow, which turns a FixtureRow into one parameterised insert that names only the row's
 * columns. WriteNameDataFile creates each schema table that is not omitted and fills it with the
 * default rows followed by the added rows, using one transaction per table. FixtureProgramDir
 * redirects the program directory for its lifetime. ScopedNameDatabase installs the engine, writes
 * the file and runs LoadNameDatabase on top of it, and MemoryNameDatabase places CreateGlobals and
 * FreeGlobals around its use of NameDatabase.
 */
#include "support/fixture_db.h"

#include <stdlib.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/modules.h"
#include "engine/five_grids.h"
#include "platform/native_path.h"
#include "platform/program_dir.h"
#include "store/name_database.h"
#include "store/name_database_load.h"
#include "store/name_database_schema.h"
#include "support/message_recorder.h"

namespace fs = std::filesystem;

namespace {

// A handful of plausible rows per table, enough for lookups by key.
const std::map<std::string, std::vector<FixtureRow>>& DefaultRows() {
  // A function-local static built on the first call. WriteTables and RowCount both read it, so the
  // counts RowCount reports match what gets written.
  static const std::map<std::string, std::vector<FixtureRow>> rows = {
      {"MK_CNWord",
       {
           {{"Id", 1}, {"code", 0x5F20}, {"汉字", "张"}, {"简体", "张"}, {"繁体", "張"}, {"简体笔画数", 7},
            {"繁体笔画数", 11}, {"拼音1", "zhang"}, {"拼音2", "zhāng"}, {"声母", "zh"}, {"韵母", "ang"},
            {"部首", "弓"}, {"五行属性", "火"}, {"五笔", "xtay"}, {"基本解释", "拉开，展开。姓。"},
            {"详细解释", "张开；扩大；陈设；看，望。"}},
           {{"Id", 2}, {"code", 0x4E09}, {"汉字", "三"}, {"简体", "三"}, {"繁体", "三"}, {"简体笔画数", 3},
            {"繁体笔画数", 3}, {"拼音1", "san"}, {"拼音2", "sān"}, {"声母", "s"}, {"韵母", "an"},
            {"部首", "一"}, {"五行属性", "金"}, {"五笔", "dggg"}, {"基本解释", "数目，二加一。"},
            {"详细解释", "表示多数或多次。"}},
           {{"Id", 3}, {"code", 0x660E}, {"汉字", "明"}, {"简体", "明"}, {"繁体", "明"}, {"简体笔画数", 8},
            {"繁体笔画数", 8}, {"拼音1", "ming"}, {"拼音2", "míng"}, {"声母", "m"}, {"韵母", "ing"},
            {"部首", "日"}, {"五行属性", "火"}, {"五笔", "jeg"}, {"基本解释", "亮，清楚。"},
            {"详细解释", "明亮；明白；公开。"}},
           {{"Id", 4}, {"code", 0x674E}, {"汉字", "李"}, {"简体", "李"}, {"繁体", "李"}, {"简体笔画数", 7},
            {"繁体笔画数", 7}, {"拼音1", "li"}, {"拼音2", "lǐ"}, {"声母", "l"}, {"韵母", "i"},
            {"部首", "木"}, {"五行属性", "木"}, {"五笔", "sbf"}, {"基本解释", "果树名。姓。"},
            {"详细解释", "李子；行李。"}},
       }},
      {"MK_八一灵动数",
       {
           {{"Id", 1}, {"吉凶", "大吉"}, {"解释一", "太极之数"}, {"含义", "万物开泰"}, {"数理暗示", "健全|幸福"}},
           {{"Id", 2}, {"吉凶", "大凶"}, {"解释一", "两仪之数"}, {"含义", "混沌未开"}, {"数理暗示", "动摇|不安"}},
           {{"Id", 3}, {"吉凶", "大吉"}, {"解释一", "三才之数"}, {"含义", "进取如意"}, {"数理暗示", "名利|双收"}},
       }},
      {"MK_三才配置", {{{"Id", 1}, {"三才", "木火土"}, {"吉凶", "大吉"}, {"解释一", "相生相助，顺遂。"}}}},
      {"MK_EName",
       {{{"Id", 1}, {"EIndex", "a"}, {"EIndex2", ""}, {"Name", "Adam"}, {"NameLength", "4"}, {"Sex", 1},
         {"Cnword", "亚当"}, {"Mean", "红土"}}}},
      {"MK_Poet", {{{"Id", 1}, {"Poet", "李白"}, {"PoemCount", "1"}, {"OrderId", 1}}}},
      {"MK_全唐诗",
       {{{"Id", 1}, {"标题", "静夜思"}, {"作者", "李白"}, {"内容", "床前明月光，疑是地上霜。举头望明月，低头思故乡。"},
         {"首字母", "床疑举低"}, {"内容长度", 48}}}},
      {"MK_百家姓",
       {{{"Id", 1}, {"姓", "张"}, {"姓氏起源", "出自黄帝之后。"}, {"聚集地", "河北、山东。"},
         {"历史名人", "张衡、张仲景。"}}}},
  };
  return rows;
}

// Returns true only when the insert prepared and changed exactly one row; otherwise `error` names
// the table and carries the engine's message.
bool InsertRow(SqliteDatabase& db, const std::string& table, const FixtureRow& row, std::string* error) {
  std::string columns;
  std::string marks;
  std::vector<SqlValue> values;
  for (const FixtureCell& cell : row) {
    // The comma goes only between columns: cells Id and 汉字 give columns "Id,汉字" and marks "?,?",
    // with the values bound in the same order.
    columns += (columns.empty() ? "" : ",") + cell.column;
    marks += marks.empty() ? "?" : ",?";
    values.push_back(cell.value);
  }
  Statement stmt = db.Query("insert into " + table + " (" + columns + ") values (" + marks + ")", values);
  bool inserted = stmt != nullptr && db.Changes() == 1;
  if (!inserted) *error = "cannot insert into " + table + ": " + db.ErrorMessage();
  // The statement is finalized on both outcomes before the result is returned.
  db.Finalize(stmt);
  return inserted;
}

// Walks the program's own table list in its order, so every table that is not omitted exists even
// when it gets no rows; the first failure returns at once with `error` set.
bool WriteTables(SqliteDatabase& db, const NameDataContent& content, std::string* error) {
  for (const NameTable& table : NameDatabaseTables()) {
    if (content.omit_tables.count(table.name) != 0) continue;
    if (!db.CreateTable(table.name, table.columns, error)) return false;
    std::vector<FixtureRow> rows;
    // Copies the default rows, so appending the added rows leaves the shared static untouched.
    if (content.default_rows && DefaultRows().count(table.name) != 0) rows = DefaultRows().at(table.name);
    if (content.rows.count(table.name) != 0) {
      const std::vector<FixtureRow>& added = content.rows.at(table.name);
      rows.insert(rows.end(), added.begin(), added.end());
    }
    // One transaction per table groups all of that table's inserts.
    if (!db.BeginTransaction()) {
      *error = db.ErrorMessage();
      return false;
    }
    for (const FixtureRow& row : rows) {
      if (!InsertRow(db, table.name, row, error)) return false;
    }
    if (!db.CommitTransaction()) {
      *error = db.ErrorMessage();
      return false;
    }
  }
  return true;
}

// Creates the named MK_ tables in `db` with the program's own schema.
bool CreateNameTables(SqliteDatabase& db, const std::vector<std::string>& tables, std::string* error) {
  for (const std::string& name : tables) {
    const NameTable* table = FindNameTable(name);
    if (table == nullptr) {
      *error = "no table " + name;
      return false;
    }
    if (!db.CreateTable(table->name, table->columns, error)) return false;
  }
  return true;
}

}  // namespace

NameDataContent::NameDataContent() : key(NameDatabaseKey()) {}

// Returns *this so calls can be chained: content.Add(a, r1).Add(b, r2).
NameDataContent& NameDataContent::Add(const std::string& table, FixtureRow row) {
  rows[table].push_back(std::move(row));
  return *this;
}

// Follows the same merge as WriteTables: MK_八一灵动数 with its 3 default rows plus two added rows
// counts 5, and an omitted table counts 0 whatever rows it was given.
size_t NameDataContent::RowCount(const std::string& table) const {
  if (omit_tables.count(table) != 0) return 0;
  size_t count = 0;
  if (default_rows && DefaultRows().count(table) != 0) count += DefaultRows().at(table).size();
  if (rows.count(table) != 0) count += rows.at(table).size();
  return count;
}

bool WriteNameDataFile(const std::string& path, const NameDataContent& content, std::string* error) {
  std::string own_error;
  // A null `error` is pointed at a local string, so the helpers below can always write a message.
  if (error == nullptr) error = &own_error;
  std::error_code ignored;
  // Deleting first means the file is always new and never keeps tables from an earlier write; a
  // missing file is not an error.
  fs::remove(platform::NativePath(path), ignored);
  SqliteDatabase db;
  if (!db.OpenDatabase(path, content.key, true, NAMESMITH_TEST_ENGINE)) {
    *error = "cannot open " + path + ": " + db.ErrorMessage();
    // The database is closed even when the open failed.
    db.CloseDatabase();
    return false;
  }
  bool written = WriteTables(db, content, error);
  db.CloseDatabase();
  return written;
}

// The previous program directory is captured before anything changes. If mkdtemp fails, root_ and
// path_ stay empty and the program directory is not redirected.
FixtureProgramDir::FixtureProgramDir(const std::string& name) : previous_(platform::ProgramDirectory()) {
  std::string pattern = (fs::temp_directory_path() / "namesmith-fixture-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  root_ = pattern;
  path_ = name.empty() ? root_ : root_ + "/" + name;
  fs::create_directories(platform::NativePath(path_ + "/data"));
  platform::SetProgramDirectoryForTesting(path_);
}

FixtureProgramDir::~FixtureProgramDir() {
  platform::SetProgramDirectoryForTesting(previous_);
  std::error_code ignored;
  // Removes the whole temporary root, which includes a named subfolder when one was given.
  if (!root_.empty()) fs::remove_all(root_, ignored);
}

std::string FixtureProgramDir::DataPath(const std::string& file) const { return path_ + "/data/" + file; }

bool FixtureProgramDir::InstallEngine() const {
  std::error_code failed;
  // Overwrites any earlier copy; a failed copy shows up only as false.
  fs::copy_file(NAMESMITH_TEST_ENGINE, platform::NativePath(DataPath("libsqlcipher.so")), fs::copy_options::overwrite_existing, failed);
  return !failed;
}

bool FixtureProgramDir::WriteNameData(const NameDataContent& content, std::string* error) const {
  return WriteNameDataFile(DataPath("namedata.db"), content, error);
}

// The engine has to be in place before the file is written, and both before the load. An early
// return leaves loaded_ false.
ScopedNameDatabase::ScopedNameDatabase(const NameDataContent& content) {
  if (!dir_.InstallEngine() || !dir_.WriteNameData(content)) return;
  // This recorder exists only for the duration of the load, so it catches that load's boxes and no
  // others.
  MessageRecorder recorder;
  LoadNameDatabase();
  loaded_ = recorder.Boxes().empty() && NameDatabase.GetHandle() != nullptr;
}

ScopedNameDatabase::~ScopedNameDatabase() { NameDatabase.CloseDatabase(); }

// Three nested loops over 0, 2, 4, 6 and 8, with c changing fastest: 5×5×5 = 125 strings. The
// first is NumberToElement(0) three times and the last is NumberToElement(8) three times.
std::vector<std::string> AllThreeTalents() {
  std::vector<std::string> all;
  for (int a = 0; a < 10; a += 2) {
    for (int b = 0; b < 10; b += 2) {
      for (int c = 0; c < 10; c += 2) {
        all.push_back(std::string(NumberToElement(a)).append(NumberToElement(b)).append(NumberToElement(c)));
      }
    }
  }
  return all;
}

// The globals are created before NameDatabase is opened. A failure only records an expectation, so
// the test goes on and sees the failure in its own checks.
MemoryNameDatabase::MemoryNameDatabase(const std::vector<std::string>& tables) {
  CreateGlobals();
  std::string error;
  bool made = NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE) &&
              CreateNameTables(NameDatabase, tables, &error);
  EXPECT_TRUE(made) << "cannot make the name database: " << error << NameDatabase.ErrorMessage();
}

MemoryNameDatabase::~MemoryNameDatabase() {
  NameDatabase.CloseDatabase();
  FreeGlobals();
}

void MemoryNameDatabase::Insert(const std::string& table, const FixtureRow& row) {
  std::string error;
  if (!InsertRow(NameDatabase, table, row, &error)) ADD_FAILURE() << error;
}

void MemoryNameDatabase::Execute(const std::string& sql, const std::vector<SqlValue>& values) {
  Statement stmt = NameDatabase.Query(sql, values);
  if (stmt == nullptr) ADD_FAILURE() << sql << ": " << NameDatabase.ErrorMessage();
  NameDatabase.Finalize(stmt);
}

void MemoryNameDatabase::AddCharacter(const DictionaryRow& row) {
  // The four columns of `info` are always written; the text columns are added only when they are
  // non-empty, so empty ones stay NULL.
  FixtureRow cells = {{"汉字", row.info.character},
                      {"简体笔画数", row.info.simplifiedStrokes},
                      {"繁体笔画数", row.info.kangxiStrokes},
                      {"五行属性", row.info.element}};
  const std::pair<const char*, const std::string*> texts[] = {
      {"拼音1", &row.pinyin}, {"声母", &row.initial}, {"拼音2", &row.tonedPinyin}, {"繁体", &row.traditional}};
  for (const auto& [column, text] : texts) {
    if (!text->empty()) cells.push_back({column, *text});
  }
  Insert("MK_CNWord", cells);
}

void MemoryNameDatabase::AddEnglishName(const EnglishNameRow& row) {
  // The post-increment numbers the rows from 1: the first call writes Id 1, the second Id 2.
  Insert("MK_EName", {{"Id", next_english_id_++},
                      {"EIndex", row.index},
                      {"EIndex2", row.index2},
                      {"Name", row.name},
                      {"Sex", row.sex},
                      {"Cnword", row.cnword},
                      {"Mean", row.mean}});
}

// Finds the index of 吉凶 in the schema and puts texts[i] under the column at that index + 1 + i; if
// 吉凶 sits at index 1, texts[0] goes to column 2. Texts that run past the last column fail the test
// and are dropped.
FixtureRow MemoryNameDatabase::WithTexts(const std::string& table, FixtureRow row,
                                         const std::vector<std::string>& texts) {
  const NameTable* definition = FindNameTable(table);
  size_t after_luck = 0;
  while (after_luck < definition->columns.size() && definition->columns[after_luck].name != "吉凶") ++after_luck;
  for (size_t i = 0; i < texts.size(); ++i) {
    size_t column = after_luck + 1 + i;
    if (column >= definition->columns.size()) {
      ADD_FAILURE() << table << " has fewer columns than " << texts.size() << " texts";
      break;
    }
    row.push_back({definition->columns[column].name, texts[i]});
  }
  return row;
}

void MemoryNameDatabase::SetNumberLuck(int32_t id, const std::string& luck, const std::vector<std::string>& texts) {
  // The old row is deleted first, so setting the same id twice leaves one row.
  RemoveNumber(id);
  Insert("MK_八一灵动数", WithTexts("MK_八一灵动数", {{"Id", id}, {"吉凶", luck}}, texts));
}

void MemoryNameDatabase::SetNumbersLuck(int32_t first, int32_t last, const std::string& luck) {
  // One transaction surrounds the whole range of deletes and inserts.
  NameDatabase.BeginTransaction();
  for (int32_t id = first; id <= last; ++id) SetNumberLuck(id, luck);
  NameDatabase.CommitTransaction();
}

void MemoryNameDatabase::RemoveNumber(int32_t id) {
  Execute("delete from MK_八一灵动数 where Id=?", {SqlValue::Int(id)});
}

void MemoryNameDatabase::SetTalentsLuck(const std::string& talents, const std::string& luck,
                                        const std::vector<std::string>& texts) {
  // Replaces by the 三才 value; the inserted row names no Id.
  Execute("delete from MK_三才配置 where 三才=?", {SqlValue::Text(talents)});
  Insert("MK_三才配置", WithTexts("MK_三才配置", {{"三才", talents}, {"吉凶", luck}}, texts));
}

void MemoryNameDatabase::SetAllTalentsLuck(const std::string& luck) {
  NameDatabase.BeginTransaction();
  // All 125 replacements run inside one transaction.
  for (const std::string& talents : AllThreeTalents()) SetTalentsLuck(talents, luck);
  NameDatabase.CommitTransaction();
}
