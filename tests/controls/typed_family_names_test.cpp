// Family names as the user types them, through the start of a high-score run
// (开始起名) and through the name-score window: blanks around the name go, an
// empty name is asked for, and a name the dictionary cannot score is refused
// with the character named before anything starts.
#include <QPushButton>

#include "controls_fixture.h"
#include "engine/generation/generation_thread.h"
#include "ui/main_window/main_window_commands.h"

namespace {

const std::string kHighList = "超级列表框_高分起名";
const char* const kScoreWindow = "NameScoreWindow";
const char* const kScoreList = "超级列表框_评分列表";

std::string Unscorable(const std::string& character) {
  return "姓氏中的“" + character + "”不是字库中的汉字，无法按笔画评分。";
}

// The row of `list` in `window` whose column 1 is `name`, or -1.
int RowNamed(const std::string& window, const std::string& list, const std::string& name) {
  const int rows = forms::ListRowCount(window, list);
  for (int row = 0; row < rows; ++row) {
    if (forms::ListGetCell(window, list, row, 1) == name) return row;
  }
  return -1;
}

TEST_F(ControlsTest, TypedFamilyNamesAreTrimmedAskedForOrRefused) {
  // The default dictionary (张 11 and 明 8 Kangxi strokes) and 欧阳.
  NameDataContent content;
  content.Add("MK_CNWord", {{"汉字", "欧"}, {"简体笔画数", 8}, {"繁体笔画数", 15}, {"五行属性", "土"}});
  content.Add("MK_CNWord", {{"汉字", "阳"}, {"简体笔画数", 6}, {"繁体笔画数", 17}, {"五行属性", "火"}});
  ASSERT_TRUE(WriteNameData(content));
  StartWindow();
  OnToolbarCommand(4);  // opens the name-score window
  ASSERT_NE(Window(kScoreWindow), nullptr);

  struct Case {
    std::string typed;
    std::string family;  // the name scored; "" when refused
    std::string grids;   // of family + 明
    std::string start_box = {}, score_box = {};  // the messages when refused
  } cases[] = {
      {"张", "张", "12,19,9,19,2"},
      {" 张 ", "张", "12,19,9,19,2"},
      {"张　", "张", "12,19,9,19,2"},
      {"\t张", "张", "12,19,9,19,2"},
      {"欧阳", "欧阳", "32,25,9,40,16"},
      {"Smith", "", "", Unscorable("S"), Unscorable("S")},
      {"张1", "", "", Unscorable("1"), Unscorable("1")},
      {"", "", "", "请输入姓氏!", "请输入姓氏"},
      {"　", "", "", "请输入姓氏!", "请输入姓氏"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    // One-character names: every candidate is listed and the run ends soon.
    rememberedSurname.clear();
    forms::ListClear(Main(), kHighList);
    recorder_.Clear();
    Prepare(c.typed, "单选框_高分起名", /*two_characters=*/false);
    Click("按钮_起名");
    WaitForRunEnd();
    if (c.family.empty()) {
      EXPECT_EQ(recorder_.Texts(), std::vector<std::string>{c.start_box});
      EXPECT_EQ(Rows(kHighList), 0);
      EXPECT_EQ(rememberedSurname, "");
    } else {
      const int row = RowNamed(Main(), kHighList, c.family + "明");
      ASSERT_GE(row, 0);
      EXPECT_EQ(forms::ListGetCell(Main(), kHighList, row, 5), c.grids);
      EXPECT_EQ(rememberedSurname, c.family);
    }

    forms::ListClear(kScoreWindow, kScoreList);
    recorder_.Clear();
    forms::SetText(kScoreWindow, "编辑框_评分姓氏", c.typed);
    forms::SetText(kScoreWindow, "编辑框_评分名字", " 明\t");
    auto* score = platform::FindControlAs<QPushButton>(QString::fromLatin1(kScoreWindow), QStringLiteral(u"按钮_评分"));
    ASSERT_NE(score, nullptr);
    score->click();
    if (c.family.empty()) {
      EXPECT_EQ(recorder_.Texts(), std::vector<std::string>{c.score_box});
      EXPECT_EQ(forms::ListRowCount(kScoreWindow, kScoreList), 0);
    } else {
      EXPECT_TRUE(recorder_.Texts().empty());
      ASSERT_EQ(forms::ListRowCount(kScoreWindow, kScoreList), 1);
      EXPECT_EQ(forms::ListGetCell(kScoreWindow, kScoreList, 0, 1), c.family + "\r\n明");
      EXPECT_EQ(forms::ListGetCell(kScoreWindow, kScoreList, 0, 5), c.grids);
    }
  }
}

}  // namespace
