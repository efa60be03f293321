#include "mode_fixture.h"

#include "app/modules.h"
#include "controls/main_window_controls.h"
#include "engine/generation/generate_names.h"
#include "frame/split_characters.h"
#include "store/name_database.h"
#include "support/fixture_db.h"

namespace {

const std::string kMain = "TalvoRarUzuMain";
const char* const kRadios[] = {"单选框_高分起名", "单选框_经典起名", "单选框_超吉起名", "单选框_诗词起名",
                               "单选框_组合起名", "单选框_起小名",   "单选框_起英文名"};

void Exec(const std::string& sql, const std::vector<SqlValue>& values = {}) {
  Statement stmt = NameDatabase.Query(sql, values);
  ASSERT_NE(stmt, nullptr) << sql;
  NameDatabase.Finalize(stmt);
}

}  // namespace

void ModeTest::SetUp() {
  CreateGlobals();
  ASSERT_TRUE(NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  std::string error;
  ASSERT_TRUE(CreateNameTables(NameDatabase, {"MK_CNWord", "MK_八一灵动数", "MK_三才配置", "MK_EName"}, &error))
      << error;
  const char* const words[] = {"大吉", "吉", "中", "凶", "大凶"};
  for (int id = 1; id <= 81; ++id) {
    Exec("insert into MK_八一灵动数 (Id, 吉凶) values (?, ?)", {SqlValue::Int(id), SqlValue::Text(words[id % 5])});
  }
}

void ModeTest::TearDown() {
  NameDatabase.CloseDatabase();
  FreeGlobals();
}

void ModeTest::AddCharacters(const std::vector<DictionaryChar>& characters) {
  for (const DictionaryChar& c : characters) {
    Exec("insert into MK_CNWord (汉字, 简体笔画数, 繁体笔画数, 五行属性, 拼音1, 声母) values (?, ?, ?, ?, ?, ?)",
         {SqlValue::Text(c.character), SqlValue::Int(c.simplified), SqlValue::Int(c.kangxi),
          SqlValue::Text(c.element), SqlValue::Text(c.pinyin), SqlValue::Text(c.shengmu)});
  }
}

void ModeTest::AddUsable(const std::vector<std::string>& characters) {
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  std::vector<DictionaryChar> rows;
  int i = 0;
  for (const std::string& character : characters) {
    rows.push_back({character, 3 + i % 9, 4 + (i * 5) % 13, elements[i % 5], "", ""});
    ++i;
  }
  AddCharacters(rows);
}

void ModeTest::AddEnglishNames(const std::vector<EnglishName>& names) {
  for (const EnglishName& n : names) {
    Exec("insert into MK_EName values (?, ?, ?, ?, '', ?, ?, '', '', ?)",
         {SqlValue::Int(next_english_id_++), SqlValue::Text(n.index), SqlValue::Text(n.index2),
          SqlValue::Text(n.name), SqlValue::Int(n.sex), SqlValue::Text(n.cnword), SqlValue::Text(n.mean)});
  }
}

void ModeTest::SetInputs(const std::string& surname, const std::string& sex, int name_length,
                         const std::string& mode_radio) {
  Main("编辑框_姓氏").text = surname;
  Main("组合框_性别").text = sex;
  Main("组合框_名字个数").text = name_length == 2 ? "二字" : "一字";
  for (const char* radio : kRadios) Main(radio).checked = mode_radio == radio;
}

void ModeTest::Run() { GenerateNames(); }

FakeForms::Control& ModeTest::Main(const std::string& control) { return forms_.At(kMain, control); }

std::vector<std::string> ModeTest::Column(const std::string& list, int column) {
  std::vector<std::string> texts;
  for (const forms::Cells& row : Main(list).rows) texts.push_back(column < static_cast<int>(row.size()) ? row[column] : "");
  return texts;
}

std::vector<std::string> Characters(const std::string& text) {
  TextArray pieces;
  SplitCharacters(text, &pieces);
  return pieces;
}
