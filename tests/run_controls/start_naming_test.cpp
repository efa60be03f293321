// 开始起名 in each mode: which modes start a run, and when the high-score and
// super-auspicious modes end the active run and empty their list.
#include "controls/main_window_controls.h"
#include "controls_fixture.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/generation_thread.h"

namespace {

const std::string& kHighList = main_controls::kHighScoreList;
const std::string& kSuperList = main_controls::kSuperList;
const char* const kElements[] = {"选择框_金", "选择框_木", "选择框_水", "选择框_火", "选择框_土"};

// Pauses the running high-score run once it has listed a row (held there by
// HoldRunBetweenClicks), so that it is certainly still active for what the
// test does next.
void HoldHighScoreRun() {
  ASSERT_TRUE(ControlsTest::WaitForFirstRow(kHighList, "按钮_高分暂停"));
  ControlsTest::Click("按钮_高分暂停");
}

TEST_F(ControlsTest, HighScoreStartsOnlyForANewFamilyName) {
  StartWindow();
  YieldCountingForms yields;
  HoldRunBetweenClicks(yields);
  EXPECT_EQ(rememberedSurname, "");
  Prepare("张", "单选框_高分起名");
  Click("按钮_起名");  // the remembered name is empty: a run starts
  EXPECT_TRUE(GenerationRunActive());
  EXPECT_EQ(rememberedSurname, "张");
  EXPECT_EQ(Page(), 1);
  HoldHighScoreRun();

  // The same family name only shows the page: the list and the run stay.
  forms::SetCurrentIndex(Main(), "高级选择夹1", 0);
  const int rows = Rows(kHighList);
  Click("按钮_起名");
  EXPECT_EQ(Page(), 1);
  EXPECT_GE(Rows(kHighList), rows);
  EXPECT_TRUE(GenerationRunActive());
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "继续");

  // A new family name ends the run, empties the list and starts anew.
  forms::SetText(Main(), "编辑框_姓氏", "李");
  forms::SetCurrentIndex(Main(), "高级选择夹1", 0);
  Click("按钮_起名");
  EXPECT_TRUE(GenerationRunActive());
  EXPECT_EQ(rememberedSurname, "李");
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "暂停");
  ASSERT_TRUE(WaitForFirstRow(kHighList, "按钮_高分暂停"));
  Click("按钮_高分停止");
  const std::vector<std::string> names = Column(kHighList, 1);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) ASSERT_EQ(name.substr(0, 2), "李") << name;
  EXPECT_EQ(BoxesStartingWith("生成名字完成"), 0);  // the run for 张 skipped its end steps
}

TEST_F(ControlsTest, SuperAuspiciousEndsTheRunOnlyForANewFamilyNameAndStartsNone) {
  StartWindow();
  for (const char* element : kElements) {  // row 2 at start: all checked, none enabled
    EXPECT_TRUE(forms::IsChecked(Main(), std::string(element) + "2"));
    EXPECT_FALSE(Enabled(std::string(element) + "2"));
  }
  YieldCountingForms yields;
  HoldRunBetweenClicks(yields);
  Prepare("张", "单选框_高分起名");
  Click("按钮_起名");
  HoldHighScoreRun();

  forms::ListAppendRow(Main(), kSuperList, {"1", "张明"}, false);  // from an earlier run
  forms::SetChecked(Main(), "单选框_超吉起名", true);
  forms::SetChecked(Main(), "选择框_第二个字五行限定", true);
  Click("按钮_起名");
  EXPECT_EQ(Page(), 9);
  EXPECT_TRUE(GenerationRunActive());  // same family name: the high-score run goes on
  EXPECT_EQ(Rows(kSuperList), 1);
  EXPECT_FALSE(forms::IsChecked(Main(), "选择框_第二个字五行限定"));
  for (const char* element : kElements) EXPECT_TRUE(Enabled(std::string(element) + "2"));

  forms::SetText(Main(), "编辑框_姓氏", "李");
  forms::SetText(Main(), "按钮_超吉暂停", "继续");
  forms::SetEnabled(Main(), "按钮_超吉生成", false);
  forms::SetCurrentIndex(Main(), "高级选择夹1", 0);
  Click("按钮_起名");
  EXPECT_FALSE(GenerationRunActive());
  EXPECT_EQ(Rows(kSuperList), 0);
  EXPECT_EQ(rememberedSurname, "李");
  EXPECT_EQ(forms::GetText(Main(), "按钮_超吉暂停"), "暂停");
  EXPECT_TRUE(Enabled("按钮_超吉生成"));
  EXPECT_EQ(Page(), 9);
  QCoreApplication::processEvents();
  EXPECT_EQ(BoxesStartingWith("生成名字完成"), 0);

  // With its master unchecked, row 2 is disabled by the same step.
  forms::SetChecked(Main(), "选择框_所有字必带五行", false);
  Click("按钮_起名");
  for (const char* element : kElements) EXPECT_FALSE(Enabled(std::string(element) + "2"));
  EXPECT_FALSE(GenerationRunActive());
}

TEST_F(ControlsTest, RefusesAnEmptyFamilyNameAndOtherModesWhileAGenerationCharacterIsSet) {
  StartWindow();
  Prepare("", "单选框_高分起名");
  Click("按钮_起名");
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text, "请输入姓氏!");
  EXPECT_EQ(recorder_.Boxes()[0].title, "提示");
  EXPECT_EQ(recorder_.Boxes()[0].flags, static_cast<unsigned>(platform::kMbIconInfo));
  EXPECT_FALSE(GenerationRunActive());
  EXPECT_EQ(rememberedSurname, "");
  EXPECT_EQ(Page(), 0);

  recorder_.Clear();
  GenerationCharSettings.Set({1, 1, "志", 0, ""});
  Prepare("张", "单选框_组合起名");
  forms::ListAppendRow(Main(), "超级列表框_组合列表", {"1", "张强"}, false);
  Click("按钮_起名");
  ASSERT_EQ(recorder_.Boxes().size(), 1u);
  EXPECT_EQ(recorder_.Boxes()[0].text,
            "你设置了指定辈份，只能使用【高分起名】模式，如果要使用其它起名模式，请先取消辈份设置");
  EXPECT_EQ(recorder_.Boxes()[0].title, "信息");
  EXPECT_EQ(recorder_.Boxes()[0].flags, 0u);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Rows("超级列表框_组合列表"), 1);

  // The high-score mode takes the generation character.
  recorder_.Clear();
  forms::SetChecked(Main(), "单选框_高分起名", true);
  Click("按钮_起名");
  EXPECT_TRUE(GenerationRunActive());
  WaitForRunEnd();
  const std::vector<std::string> names = Column(kHighList, 1);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) ASSERT_EQ(name.substr(2, 2), "志") << name;
}

TEST_F(ControlsTest, OtherModesPrepareTheirPageAndOnlyTheClassicModeStartsARun) {
  StartWindow();
  struct Case {
    const char* radio;
    const char* list;  // emptied, or null
    int page;          // shown, or -1: unchanged
    bool starts_run;
  } cases[] = {
      {"单选框_组合起名", "超级列表框_组合列表", 3, false}, {"单选框_起小名", "超级列表框_小名列表", 4, false},
      {"单选框_起英文名", "超级列表框_英文列表", 5, false}, {"单选框_诗词起名", nullptr, 2, false},
      {"单选框_经典起名", nullptr, -1, true},
  };
  for (const Case& c : cases) {
    Prepare("欧阳", c.radio);
    forms::SetCurrentIndex(Main(), "高级选择夹1", 0);
    forms::SetText(Main(), "编辑框_英文姓氏", "");
    if (c.list != nullptr) forms::ListAppendRow(Main(), c.list, {"1", "x"}, false);
    Click("按钮_起名");
    EXPECT_EQ(GenerationRunActive(), c.starts_run) << c.radio;
    WaitForRunEnd();
    if (c.list != nullptr) {
      EXPECT_EQ(Rows(c.list), 0) << c.radio;
    }
    if (c.page >= 0) {
      EXPECT_EQ(Page(), c.page) << c.radio;
    }
    EXPECT_EQ(rememberedSurname, "") << c.radio;
  }
  EXPECT_EQ(forms::GetText(Main(), "编辑框_英文姓氏"), "");  // the last case was not the English one
  Prepare("欧阳", "单选框_起英文名");
  Click("按钮_起名");
  EXPECT_EQ(forms::GetText(Main(), "编辑框_英文姓氏"), "欧阳");
}

}  // namespace
