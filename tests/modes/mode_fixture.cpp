#include "mode_fixture.h"

#include "engine/generation/generate_names.h"
#include "engine/generation/main_window_controls.h"
#include "frame/globals.h"
#include "frame/split_characters.h"

namespace {

const std::string kMain = "TalvoRarUzuMain";
const char* const kRadios[] = {"单选框_高分起名", "单选框_经典起名", "单选框_超吉起名", "单选框_诗词起名",
                               "单选框_组合起名", "单选框_起小名",   "单选框_起英文名"};

void Exec(const std::string& sql, const std::vector<SqlValue>& values = {}) {
  Statement stmt = NameDatabase.Query(sql, values);
  ASSERT_NE(stmt, nullptr) << sql;
  NameDatabase.Finalize(stmt);
}

ColumnDef Int(const std::string& name) { return ColumnDef{name, 3, 10, 0, ""}; }
ColumnDef Text(const std::string& name, int32_t size) { return ColumnDef{name, 10, size, 0, ""}; }

}  // namespace

void ModeTest::SetUp() {
  CreateGlobals();
  ASSERT_TRUE(NameDatabase.OpenDatabase("", "", false, NAMESMITH_TEST_ENGINE));
  ASSERT_TRUE(NameDatabase.CreateTable(
      "MK_CNWord", {Int("Id"), Int("code"), Text("汉字", 2), Text("简体", 2), Text("繁体", 2), Int("简体笔画数"),
                    Int("繁体笔画数"), Text("拼音1", 20), Text("拼音2", 20), Text("声母", 1), Text("韵母", 3),
                    Text("部首", 1), Text("五行属性", 2), Text("五笔", 4), Text("基本解释", 700),
                    Text("详细解释", 700)}));
  ASSERT_TRUE(NameDatabase.CreateTable(
      "MK_八一灵动数", {Int("Id"), Text("吉凶", 4), Text("解释一", 100), Text("解释二", 100), Text("解释三", 1000),
                        Text("基业", 1000), Text("家庭", 1000), Text("健康", 1000), Text("含义", 1000),
                        Text("数理暗示", 1000)}));
  ASSERT_TRUE(NameDatabase.CreateTable("MK_三才配置", {Int("Id"), Text("三才", 6), Text("吉凶", 4)}));
  ASSERT_TRUE(NameDatabase.CreateTable(
      "MK_EName", {Int("Id"), Text("EIndex", 1), Text("EIndex2", 2), Text("Name", 20), Text("NameLength", 10),
                   Int("Sex"), Text("Cnword", 50), Text("Morphology", 20), Text("Languag", 20), Text("Mean", 20)}));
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
