/*
 * Implements NameDbTest. SetUp creates the globals, opens NameDatabase in memory with the test
 * engine, and creates the four tables. It then makes a scratch directory with data/ inside and
 * sets it as the program directory; TearDown undoes each step. Insert builds a parameterised
 * insert with one text value per column. The Add helpers build full rows, padding the columns they
 * leave out, so they can be used only between SetUp and TearDown.
 */
#include "name_db_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/modules.h"
#include "engine/five_grids.h"
#include "platform/program_dir.h"
#include "store/name_database.h"
#include "support/fixture_db.h"

namespace {

std::vector<std::string> Padded(std::vector<std::string> texts, size_t count) {
  // Resizing fills missing texts with "" and drops any beyond count.
  texts.resize(count);
  return texts;
}

}  // namespace

void NameDbTest::SetUp() {
  CreateGlobals();
  ASSERT_TRUE(NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  std::string error;
  ASSERT_TRUE(CreateNameTables(NameDatabase, {"MK_CNWord", "MK_三才配置", "MK_八一灵动数", "MK_百家姓"}, &error)) << error;
  std::string pattern = (std::filesystem::temp_directory_path() / "engine_test_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the path of the created directory.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  programDir_ = pattern;
  std::filesystem::create_directory(programDir_ + "/data");
  platform::SetProgramDirectoryForTesting(programDir_);
}

void NameDbTest::TearDown() {
  NameDatabase.CloseDatabase();
  // Cleared so that rows set by one test do not reach the next.
  CharacterTable.Clear();
  platform::SetProgramDirectoryForTesting("");
  // Empty when SetUp stopped before mkdtemp, in which case there is nothing to remove.
  if (!programDir_.empty()) std::filesystem::remove_all(programDir_);
}

void NameDbTest::Insert(const std::string& table, const std::vector<std::string>& row) {
  std::string sql = "insert into " + table + " values (";
  std::vector<SqlValue> values;
  // One "?" per value, giving "(?,?,?)" for three values; numbers are bound as text too.
  for (size_t i = 0; i < row.size(); ++i) {
    sql += i == 0 ? "?" : ",?";
    values.push_back(SqlValue::Text(row[i]));
  }
  sql += ")";
  Statement stmt = NameDatabase.Query(sql, values);
  // A null statement means the insert failed; the ASSERT returns from Insert only, so the calling
  // test fails but goes on.
  ASSERT_NE(stmt, nullptr) << table;
  NameDatabase.Finalize(stmt);
}

void NameDbTest::AddWord(const std::string& character, int32_t simplified, int32_t kangxi,
                         const std::string& element, const std::string& pinyin, const std::string& traditional) {
  // Sixteen columns: the character fills columns 2 and 3, the stroke counts 5 and 6, pinyin 8 and
  // the element 12, counting from 0; for example, AddWord("明", 8, 8, "火") gives "1", "0", "明",
  // "明", "", "8", "8", … with "火" in column 12.
  Insert("MK_CNWord", {"1", "0", character, character, traditional, std::to_string(simplified),
                       std::to_string(kangxi), "", pinyin, "", "", "", element, "", "", ""});
}

void NameDbTest::AddNumber(int32_t id, const std::string& luck, const std::vector<std::string>& texts) {
  // Id and luck followed by eight padded texts: ten columns.
  std::vector<std::string> row = {std::to_string(id), luck};
  for (const std::string& text : Padded(texts, 8)) row.push_back(text);
  Insert("MK_八一灵动数", row);
}

void NameDbTest::AddTalents(const std::string& talents, const std::string& luck,
                            const std::vector<std::string>& texts) {
  std::vector<std::string> row = {"1", talents, luck};
  for (const std::string& text : Padded(texts, 18)) row.push_back(text);
  Insert("MK_三才配置", row);
}

void NameDbTest::AddNumbers(int32_t first, int32_t last, const std::string& luck) {
  // One transaction around many inserts.
  NameDatabase.BeginTransaction();
  for (int32_t id = first; id <= last; ++id) AddNumber(id, luck);
  NameDatabase.CommitTransaction();
}

std::vector<std::string> NameDbTest::AllThreeTalents() {
  std::vector<std::string> all;
  // Steps of 2 over 0 to 8 give five digits per grid, so 5 × 5 × 5 = 125 strings of three
  // elements.
  for (int a = 0; a < 10; a += 2) {
    for (int b = 0; b < 10; b += 2) {
      for (int c = 0; c < 10; c += 2) {
        std::string talents(NumberToElement(a));
        talents += NumberToElement(b);
        talents += NumberToElement(c);
        all.push_back(talents);
      }
    }
  }
  return all;
}

void NameDbTest::AddAllTalents(const std::string& luck) {
  NameDatabase.BeginTransaction();
  for (const std::string& talents : AllThreeTalents()) AddTalents(talents, luck);
  NameDatabase.CommitTransaction();
}

void NameDbTest::SetTable(const std::vector<CharacterInfo>& records) {
  // Resized to the record count first, so each index k is valid for Set.
  CharacterTable.Reset(records.size());
  for (size_t k = 0; k < records.size(); ++k) CharacterTable.Set(k, records[k]);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
