#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/analyze_name.h"
#include "engine/page_file.h"
#include "engine/page_template.h"
#include "engine/score_page.h"
#include "engine/score_template.h"
#include "platform/whole_file.h"
#include "support/fixture_db.h"

namespace {

// The placeholders of a page: a curly-bracket name without blanks, colons or
// semicolons (which tells them from the style sheet's rules).
std::vector<std::string> Placeholders(const std::string& page) {
  std::vector<std::string> found;
  for (size_t open = page.find('{'); open != std::string::npos; open = page.find('{', open + 1)) {
    size_t close = page.find('}', open);
    if (close == std::string::npos) break;
    std::string name = page.substr(open, close - open + 1);
    if (name.find_first_of(" :;\r\n{", 1) == std::string::npos) found.push_back(name);
  }
  return found;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(ScoreTemplate, HoldsSixtyFourPlaceholdersInSeventyFourPlaces) {
  const std::string& page = ScoreTemplate();
  std::vector<std::string> all = Placeholders(page);
  EXPECT_EQ(all.size(), 74u);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 64u);
  for (const char* grid : {"{天格}", "{人格}", "{地格}", "{总格}", "{外格}"}) EXPECT_EQ(Count(page, grid), 3u) << grid;
  EXPECT_NE(page.find("charset=gb2312"), std::string::npos);
  EXPECT_NE(page.find("<title>名字评分</title>"), std::string::npos);
  EXPECT_EQ(Count(page, "\n"), Count(page, "\r\n"));
}

// Every placeholder gets a value, empty or not: none survives, whatever the
// record holds (here an empty one).
TEST(FillScoreTemplate, ReplacesEveryPlaceholder) {
  NameAnalysis record;
  std::string filled = FillScoreTemplate(ScoreTemplate(), record);
  EXPECT_TRUE(Placeholders(filled).empty());
  record.surnameChars = {"张"};
  record.givenChars = {"明", "浩"};
  record.grids[kHeavenGrid].number = 8;
  record.score = 99.25f;
  filled = FillScoreTemplate(ScoreTemplate(), record);
  EXPECT_TRUE(Placeholders(filled).empty());
  EXPECT_EQ(Count(filled, "天格8"), 2u);
  EXPECT_NE(filled.find(">99</span>分"), std::string::npos);
}

TEST(FillScoreTemplate, ValuesAndOrder) {
  NameAnalysis record;
  record.surnameChars = {"张"};
  record.givenChars = {"<", "b"};
  record.charSimplifiedStrokes = {11, 0, 1, 2};
  record.charKangxiStrokes = {7, 0, 3, 4};
  record.charTraditional = {"張", "", "", ""};
  record.grids[kHeavenGrid].number = 8;
  // Database texts go in as they are; a later placeholder inside a value is
  // filled in turn, an earlier one stays text.
  record.grids[kHeavenGrid].explanation = "a<BR>{评分总分}{简体姓氏1}";
  record.score = 100;
  const struct {
    const char* page;
    const char* filled;
  } cases[] = {
      {"[{简体姓氏1}|{繁体姓氏1}|{简体姓氏1笔划}|{繁体姓氏1笔划}]", "[张|張|11|7]"},
      // A one-character family name leaves the second position empty, counts too.
      {"[{简体姓氏2}|{繁体姓氏2}|{简体姓氏2笔划}|{繁体姓氏2笔划}|{姓氏2五行}|{姓氏2拼音}]", "[|||||]"},
      // Typed text is escaped.
      {"[{简体名字1}{简体名字2}|{简体名字2笔划}|{繁体名字2笔划}]", "[&lt;b|2|4]"},
      {"{天格释义}", "a<BR>100{简体姓氏1}"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillScoreTemplate(c.page, record), c.filled) << c.page;
}

TEST(PageTemplate, ReplaceAllMatchesAtCharacterBoundariesOnly) {
  const struct {
    std::string text, from, to, result;
  } cases[] = {
      {"a|b|c", "|", "<BR>", "a<BR>b<BR>c"},
      {"abc", "|", "<BR>", "abc"},
      {"||", "|", "||", "||||"},  // inserted text is not searched again
      {"\x81|x|", "|", "-", "\x81|x-"},  // 0x81 0x7C is one GBK character
      {"", "|", "-", ""},
      {"abc", "", "-", "abc"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    ReplaceAll(&text, c.from, c.to);
    EXPECT_EQ(text, c.result) << c.text;
  }
  EXPECT_EQ(HtmlEscape("<a href=\"x\">&'</a>张"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;张");
}

// A dictionary to fill, and a program folder for the page.
class AnalyzeNameTest : public ::testing::Test {
 protected:
  static std::string Page() {
    std::string bytes;
    platform::ReadWholeFile(DataFilePath("temp.html"), &bytes);
    return bytes;
  }

  MemoryNameDatabase db_{{"MK_CNWord", "MK_三才配置", "MK_八一灵动数", "MK_百家姓"}};
  FixtureProgramDir dir_;
};

// The texts of the grids and the three talents, with and without their rows.
TEST_F(AnalyzeNameTest, GathersTheTextsOfTheRows) {
  db_.AddCharacter({.info = {"张", 11, 7, "火"}, .tonedPinyin = "zhāng", .traditional = "張"});
  db_.AddCharacter({.info = {"明", 8, 8, "火"}, .tonedPinyin = "míng", .traditional = "明"});
  db_.SetNumberLuck(8, "吉", {"一", "二", "三", "基", "家", "七", "八", "甲|乙|丙"});
  NameAnalysis record;
  AnalyzeName("张", "明", &record);  // grids 8, 15, 9, 15, 2; 三才 金土水, no row
  const GridReading& heaven = record.grids[kHeavenGrid];
  EXPECT_EQ(heaven.luck, "吉");
  EXPECT_EQ(heaven.summary, "一(三)");
  EXPECT_EQ(heaven.explanation, "二<BR>基业:基<BR>家庭:家<BR>健康:八<BR>含义:七");
  EXPECT_EQ(heaven.hints, "甲<BR>乙<BR>丙");
  EXPECT_EQ(heaven.gridElement, "金");
  const GridReading& person = record.grids[kPersonGrid];
  EXPECT_EQ(person.luck, "");
  EXPECT_EQ(person.summary, "()");
  EXPECT_EQ(person.explanation, "<BR>基业:<BR>家庭:<BR>健康:<BR>含义:");
  EXPECT_EQ(person.hints, "");
  EXPECT_EQ(record.charPinyin[kSurname1], "zhāng");
  EXPECT_EQ(record.charTraditional[kSurname1], "張");
  EXPECT_EQ(record.threeTalents, "金土水");
  EXPECT_EQ(record.threeTalentsExplanation,
            "1、总论:<BR>2、性格:<BR>3、意志:<BR>4、事业:<BR>5、家庭:<BR>6、婚姻:<BR>7、子女:<BR>8、社交:"
            "<BR>9、精神:<BR>10、财运:<BR>11、健康:<BR>12、老运:");

  db_.SetTalentsLuck("金土金", "中", {"总", "不用", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "基础",
                              "成功", "人际", "性格"});
  AnalyzeName("张", "明浩", &record);  // 浩 unknown: grids 8, 15, 8, 15, 1
  EXPECT_EQ(record.threeTalents, "金土金");
  EXPECT_EQ(record.threeTalentsLuck, "中");
  EXPECT_EQ(record.threeTalentsSummary, "总");
  EXPECT_EQ(record.threeTalentsExplanation,
            "1、总论:a<BR>2、性格:b<BR>3、意志:c<BR>4、事业:d<BR>5、家庭:e<BR>6、婚姻:f<BR>7、子女:g<BR>8、社交:h"
            "<BR>9、精神:i<BR>10、财运:j<BR>11、健康:k<BR>12、老运:l");
  EXPECT_EQ(record.baseLuckInfluence, "基础");
  EXPECT_EQ(record.successLuckInfluence, "成功");
  EXPECT_EQ(record.relationsInfluence, "人际");
  EXPECT_EQ(record.characterInfluence, "性格");
}

// The page: written whole as GBK, only the last analysis in it, the score
// after 姓名五格评分：, an unknown character shown as typed with 0 counts.
TEST_F(AnalyzeNameTest, WritesTheScorePage) {
  db_.AddCharacter({.info = {"张", 11, 7, "火"}, .tonedPinyin = "zhāng", .traditional = "張"});
  db_.AddCharacter({.info = {"明", 8, 8, "火"}, .tonedPinyin = "míng", .traditional = "明"});
  db_.AddCharacter({.info = {"浩", 10, 14, "水"}, .tonedPinyin = "hào", .traditional = "浩"});
  db_.SetNumbersLuck(1, 81, "吉");
  db_.SetAllTalentsLuck("吉");
  NameAnalysis record;
  EXPECT_EQ(AnalyzeName("张", "浩", &record), 100);
  std::string first = Page();
  EXPECT_NE(first.find("张"), std::string::npos);
  EXPECT_EQ(AnalyzeName("张", "明<", &record), 100);  // "<" unknown: grids 8, 15, 8, 15, 1
  std::string page = Page();
  EXPECT_EQ(page, FillScoreTemplate(ScoreTemplate(), record));
  EXPECT_EQ(page.find("浩"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"char\">&lt;</td><td class=\"grey\"></td><td class=\"grey\"></td>"
                      "<td>0</td><td>0</td><td></td>"),
            std::string::npos);
  EXPECT_NE(page.find("你的名字取得非常棒"), std::string::npos);
  EXPECT_NE(page.find("姓名五格评分：<span class=\"total\">100</span>分"), std::string::npos);
  EXPECT_NE(page.find("Dovel宝宝取名软件"), std::string::npos);
}

// A page that cannot be written is not reported; the score still comes back.
TEST_F(AnalyzeNameTest, MissingDataFolderStillGivesTheScore) {
  db_.AddCharacter({{"张", 11, 7, "火"}});
  db_.AddCharacter({{"明", 8, 8, "火"}});
  db_.SetNumbersLuck(1, 81, "吉");
  std::filesystem::remove_all(dir_.Path() + "/data");
  NameAnalysis record;
  EXPECT_EQ(AnalyzeName("张", "明", &record), 85);
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() + "/data"));
}

}  // namespace
