/*
 * Tests the main window's generate buttons by calling their click handlers directly. Before each
 * click, the fixture's Inputs sets the surname, name-count index 1 and the mode radio. Runs go to
 * GenerationThread, and each test waits on it before reading the lists. The tests cover the
 * English button's prompts for missing names, each button emptying its own list, a new start
 * ending a running combination run, and the combination stop leaving a renumbered list sorted by
 * score with the buttons set back. YieldCountingForms holds worker threads after their rows until
 * generationStopRequested is set, which keeps a long run alive while the test acts.
 */
#include "engine/generation/generation_thread.h"
#include "frame/globals.h"
#include "modes_window_fixture.h"
#include "platform/worker_thread.h"
#include "support/yield_counting_forms.h"
#include "ui/generation/generation_controls.h"
#include "ui/generation/generation_start.h"

namespace {

class GenerateButtonsTest : public ModesWindowTest {
 protected:
  void Inputs(const char* mode_radio) {
    forms::SetText(Main(), "编辑框_姓氏", "张");
    forms::SetCurrentIndex(Main(), "组合框_名字个数", 1);  // 二字
    forms::SetChecked(Main(), mode_radio, true);
  }
  void WaitForRun() { GenerationThread.WaitProcessingEvents(); }
};

TEST_F(GenerateButtonsTest, EnglishButtonAsksForBothNamesFirst) {
  NameDataContent content;
  // One row under index m, the initial of 明, so the successful run lists exactly Mark.
  content.Add("MK_EName", {{"Id", 2}, {"EIndex", "m"}, {"Name", "Mark"}, {"Sex", 1}, {"Cnword", "马克"}, {"Mean", "战神"}});
  ASSERT_TRUE(WriteNameData(content));
  Start();
  Inputs("单选框_起英文名");
  // A stale row shows whether a run started: the prompts must leave it in place.
  forms::ListAppendRow(Main(), "超级列表框_英文列表", {"1", "old"}, false);

  // Blanks alone count as nothing typed.
  forms::SetText(Main(), "编辑框_英文姓氏", " \t　");
  OnEnglishGenerateClicked();
  forms::SetText(Main(), "编辑框_英文姓氏", "张");
  forms::SetText(Main(), "编辑框_英文名字", "　");
  OnEnglishGenerateClicked();
  // Each missing name gets its own prompt, and the handler returns before any run starts.
  EXPECT_EQ(recorder_.Texts(), (std::vector<std::string>{"请输入姓氏", "请输入名字"}));
  for (const auto& box : recorder_.Boxes()) {
    EXPECT_EQ(box.title, "提示");
    EXPECT_EQ(box.flags, 0u);
  }
  EXPECT_FALSE(GenerationRunActive());
  EXPECT_EQ(forms::ListRowCount(Main(), "超级列表框_英文列表"), 1);  // no run: untouched

  forms::SetText(Main(), "编辑框_英文名字", " 明");  // 声母 m; the blank does not count
  OnEnglishGenerateClicked();
  WaitForRun();
  ASSERT_EQ(forms::ListRowCount(Main(), "超级列表框_英文列表"), 1);
  EXPECT_EQ(forms::ListGetCell(Main(), "超级列表框_英文列表", 0, 1), "Mark");
  // The successful run adds no message box to the two prompts.
  EXPECT_EQ(recorder_.Boxes().size(), 2u);
}

TEST_F(GenerateButtonsTest, EachButtonEmptiesItsListAndRunsItsMode) {
  Start();
  struct Case {
    const char* radio;
    void (*click)();
    const char* list;
  } cases[] = {
      {"单选框_组合起名", &OnCombinationGenerateClicked, "超级列表框_组合列表"},
      {"单选框_起小名", &OnNicknameGenerateClicked, "超级列表框_小名列表"},
      {"单选框_诗词起名", &OnPoemGenerateClicked, "超级列表框_诗名列表"},
  };
  forms::SetText(Main(), "编辑框_组合的字", "明");
  for (const Case& c : cases) {
    Inputs(c.radio);
    forms::ListAppendRow(Main(), c.list, {"1", "old"}, false);
    c.click();
    WaitForRun();
    // Every row differs from "old", because each handler empties its own list before its run fills
    // it.
    for (const std::string& name : forms::ListGetColumn(Main(), c.list, 1)) EXPECT_NE(name, "old") << c.list;
  }
  // Of the pool 明 张 only 明明 lacks the family name.
  EXPECT_EQ(forms::ListGetColumn(Main(), "超级列表框_组合列表", 1), std::vector<std::string>{"张明明"});

  Inputs("单选框_经典起名");
  OnClassicGenerateClicked();
  WaitForRun();
  const std::string classic = forms::GetText(Main(), "编辑框_经典名字");
  // The classic text starts with the surname, one character of two bytes.
  EXPECT_EQ(classic.substr(0, 2), "张");
  EXPECT_EQ(forms::GetCurrentIndex(Main(), "高级选择夹1"), 10);
  EXPECT_TRUE(recorder_.Boxes().empty());
}

TEST_F(GenerateButtonsTest, AStartEndsTheActiveRunFirst) {
  Start();
  // 300 typed characters: some 90,000 candidates, held after the first row
  // until the stop, so that the run is still going at the second start.
  YieldCountingForms yields;
  // The predicate frees the held workers only once a stop is requested, so the combination run can
  // end only through the classic start.
  yields.HoldWorkersAfterTheirRowsUntil([] { return generationStopRequested != 0; });
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += "明";
  forms::SetText(Main(), "编辑框_组合的字", typed);
  Inputs("单选框_组合起名");
  OnCombinationGenerateClicked();
  ASSERT_TRUE(GenerationRunActive());

  Inputs("单选框_经典起名");
  OnClassicGenerateClicked();  // stops the combination run, then starts its own
  WaitForRun();
  EXPECT_FALSE(GenerationRunActive());
  // Fewer rows than the full 300 × 300 combinations shows that the run was cut short.
  EXPECT_LT(forms::ListRowCount(Main(), "超级列表框_组合列表"), 300 * 300);
  EXPECT_FALSE(forms::GetText(Main(), "编辑框_经典名字").empty());
}

TEST_F(GenerateButtonsTest, CombinationStopEndsTheRunSortedAndGivesTheButtonsBack) {
  Start();
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += i % 2 ? "明" : "三";
  forms::SetText(Main(), "编辑框_组合的字", typed);
  Inputs("单选框_组合起名");
  // Held after 11 rows until the stop, so that the run cannot end first.
  YieldCountingForms yields;
  // Workers are held after 11 rows, and the wait below needs more than 10 rows before the stop is
  // clicked.
  yields.HoldWorkersAfterTheirRowsUntil([] { return generationStopRequested != 0; }, 11);
  OnCombinationGenerateClicked();
  ASSERT_TRUE(GenerationRunActive());
  platform::WaitProcessingEvents([] { return forms::ListRowCount("TalvoRarUzuMain", "超级列表框_组合列表") > 10; });

  // The stop ends the run at once: the run is no longer active, generate is enabled again, stop is
  // disabled, export is enabled and the progress frame is hidden.
  OnCombinationStopClicked();
  EXPECT_FALSE(GenerationRunActive());
  EXPECT_TRUE(forms::IsEnabled(Main(), "按钮_组合起名"));
  EXPECT_FALSE(forms::IsEnabled(Main(), "按钮_组合起名_停止"));
  EXPECT_TRUE(forms::IsEnabled(Main(), "按钮_组合起名_导出列表"));
  EXPECT_FALSE(forms::IsVisible(Main(), "外形框_运行过程显示"));
  // Column 0 holds the row numbers and column 7 the scores.
  const std::vector<std::string> numbers = forms::ListGetColumn(Main(), "超级列表框_组合列表", 0);
  const std::vector<std::string> scores = forms::ListGetColumn(Main(), "超级列表框_组合列表", 7);
  ASSERT_FALSE(numbers.empty());
  ASSERT_LT(numbers.size(), 300u * 300u);
  // After the stop, rows are numbered 1..n in display order, and each score is at most the one
  // above it.
  for (size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], std::to_string(i + 1));
    if (i > 0) {
      EXPECT_GE(std::stoi(scores[i - 1]), std::stoi(scores[i])) << i;
    }
  }
}

}  // namespace
