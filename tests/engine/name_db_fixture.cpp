#include "name_db_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/five_grids.h"
#include "engine/luck_lookup.h"
#include "frame/globals.h"
#include "platform/program_dir.h"

namespace {

const char* const kCreateTables[] = {
    "create table MK_CNWord (Id Integer(10), code Integer(10), 汉字 VarChar(2), 简体 VarChar(2), 繁体 VarChar(2), "
    "简体笔画数 Integer(10), 繁体笔画数 Integer(10), 拼音1 VarChar(20), 拼音2 VarChar(20), 声母 VarChar(1), "
    "韵母 VarChar(3), 部首 VarChar(1), 五行属性 VarChar(2), 五笔 VarChar(4), 基本解释 VarChar(700), "
    "详细解释 VarChar(700))",
    "create table MK_三才配置 (Id Integer(10), 三才 VarChar(6), 吉凶 VarChar(4), 解释一 VarChar(140), "
    "解释二 VarChar(80), 总论 VarChar(92), 性格 VarChar(200), 意志 VarChar(100), 事业 VarChar(100), "
    "家庭 VarChar(100), 婚姻 VarChar(100), 子女 VarChar(100), 社交 VarChar(100), 精神 VarChar(100), "
    "财运 VarChar(100), 健康 VarChar(100), 老运 VarChar(100), 对基础运的影响 VarChar(100), "
    "对成功运的影响 VarChar(100), 对人际关系的影响 VarChar(100), 对性格的影响 VarChar(150))",
    "create table MK_八一灵动数 (Id Integer(10), 吉凶 VarChar(4), 解释一 VarChar(100), 解释二 VarChar(100), "
    "解释三 VarChar(1000), 基业 VarChar(1000), 家庭 VarChar(1000), 健康 VarChar(1000), 含义 VarChar(1000), "
    "数理暗示 VarChar(1000))",
    "create table MK_百家姓 (Id Integer(10), 姓 VarChar(8), 姓氏起源 VarChar(1000), 聚集地 VarChar(1000), "
    "历史名人 VarChar(1000))",
};

std::vector<std::string> Padded(std::vector<std::string> texts, size_t count) {
  texts.resize(count);
  return texts;
}

}  // namespace

void NameDbTest::SetUp() {
  CreateGlobals();
  ASSERT_TRUE(NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  for (const char* sql : kCreateTables) {
    std::string error;
    ASSERT_TRUE(NameDatabase.Execute(sql, &error)) << error;
  }
  ForgetCachedLuckWords();
  std::string pattern = (std::filesystem::temp_directory_path() / "engine_test_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  programDir_ = pattern;
  std::filesystem::create_directory(programDir_ + "/data");
  platform::SetProgramDirectoryForTesting(programDir_);
}

void NameDbTest::TearDown() {
  NameDatabase.CloseDatabase();
  ForgetCachedLuckWords();
  CharacterTable.Clear();
  platform::SetProgramDirectoryForTesting("");
  if (!programDir_.empty()) std::filesystem::remove_all(programDir_);
}

void NameDbTest::Insert(const std::string& table, const std::vector<std::string>& row) {
  std::string sql = "insert into " + table + " values (";
  std::vector<SqlValue> values;
  for (size_t i = 0; i < row.size(); ++i) {
    sql += i == 0 ? "?" : ",?";
    values.push_back(SqlValue::Text(row[i]));
  }
  sql += ")";
  Statement stmt = NameDatabase.Query(sql, values);
  ASSERT_NE(stmt, nullptr) << table;
  NameDatabase.Finalize(stmt);
}

void NameDbTest::AddWord(const std::string& character, int32_t simplified, int32_t kangxi,
                         const std::string& element, const std::string& pinyin, const std::string& traditional) {
  Insert("MK_CNWord", {"1", "0", character, character, traditional, std::to_string(simplified),
                       std::to_string(kangxi), "", pinyin, "", "", "", element, "", "", ""});
}

void NameDbTest::AddNumber(int32_t id, const std::string& luck, const std::vector<std::string>& texts) {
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
  NameDatabase.BeginTransaction();
  for (int32_t id = first; id <= last; ++id) AddNumber(id, luck);
  NameDatabase.CommitTransaction();
}

void NameDbTest::AddAllTalents(const std::string& luck) {
  NameDatabase.BeginTransaction();
  for (int a = 0; a < 10; a += 2) {
    for (int b = 0; b < 10; b += 2) {
      for (int c = 0; c < 10; c += 2) {
        std::string talents(NumberToElement(a));
        talents += NumberToElement(b);
        talents += NumberToElement(c);
        AddTalents(talents, luck);
      }
    }
  }
  NameDatabase.CommitTransaction();
}

void NameDbTest::SetTable(const std::vector<CharacterInfo>& records) {
  CharacterTable.Reset(records.size());
  for (size_t k = 0; k < records.size(); ++k) CharacterTable.Set(k, records[k]);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
