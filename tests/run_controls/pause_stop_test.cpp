// Pause, resume and stop of the high-score and super-auspicious runs, the
// generate button of the super-auspicious page, and which controls a run
// enables and disables at its start and end.
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "controls/main_window_controls.h"
#include "controls_fixture.h"
#include "engine/generation/generation_thread.h"
#include "support/deadline.h"

namespace {

const std::string& kHighList = main_controls::kHighScoreList;
const std::string& kSuperList = main_controls::kSuperList;
const char* const kElements[] = {"选择框_金", "选择框_木", "选择框_水", "选择框_火", "选择框_土"};

// Clicks 按钮_超吉停止 once the run has enabled it, as a user can.
void StopSuperAuspiciousRun() {
  platform::WaitProcessingEvents([] { return forms::IsEnabled("TalvoRarUzuMain", "按钮_超吉停止") || !GenerationRunActive(); });
  ControlsTest::Click("按钮_超吉停止");
  EXPECT_FALSE(GenerationRunActive());
}

// Starts a super-auspicious run for 张 whose narrow filter keeps it short:
// 金 first characters, 木 second ones.
void StartNarrowSuperAuspiciousRun() {
  ControlsTest::Prepare("张", "单选框_超吉起名");
  ControlsTest::Click("按钮_起名");
  const std::string main = "TalvoRarUzuMain";
  forms::SetChecked(main, "选择框_所有字必带五行", false);
  forms::SetChecked(main, "选择框_第二个字五行限定", true);
  forms::SetChecked(main, "选择框_第三个字五行限定", true);
  forms::SetChecked(main, "选择框_金0", true);
  forms::SetChecked(main, "选择框_木1", true);
  ControlsTest::Click("按钮_超吉生成");
}

void ExpectSortedAndNumbered(const std::vector<std::string>& scores, const std::vector<std::string>& numbers) {
  ASSERT_EQ(scores.size(), numbers.size());
  for (size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], std::to_string(i + 1));
    if (i > 0) {
      EXPECT_GE(std::stoi(scores[i - 1]), std::stoi(scores[i])) << i;
    }
  }
}

TEST_F(ControlsTest, PauseThenStopEndsTheHighScoreRunSortedAndRenumbered) {
  StartWindow();
  YieldCountingForms yields;
  HoldRunBetweenClicks(yields);
  Prepare("张", "单选框_高分起名");
  Click("按钮_起名");
  ASSERT_TRUE(WaitForFirstRow(kHighList, "按钮_高分暂停"));

  Click("按钮_高分暂停");
  // As the label shows it now, before anything else: a read through the
  // control layer would first show a progress text that the candidate being
  // scored at the click may have posted since.
  EXPECT_EQ(widgets::FindControlAs<QLabel>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"透明标签_状态"))->text(),
            QStringLiteral(u"已暂停生成名字!"));
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "继续");
  EXPECT_EQ(generationPaused, 1);
  EXPECT_TRUE(ToolbarButtonEnabled(0));
  EXPECT_TRUE(Enabled("按钮_高分导出"));

  Click("按钮_高分暂停");  // resume
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "暂停");
  EXPECT_EQ(generationPaused, 0);
  EXPECT_FALSE(Enabled("按钮_高分导出"));

  Click("按钮_高分暂停");
  // The candidate being scored when the pause came may still add its row.
  const int rows_at_pause = Rows(kHighList);
  const std::vector<std::string> names_at_pause = Column(kHighList, 1);
  Click("按钮_高分停止");
  EXPECT_FALSE(GenerationRunActive());
  const int rows = Rows(kHighList);
  EXPECT_GE(rows, rows_at_pause);
  EXPECT_LE(rows, rows_at_pause + 1);
  EXPECT_LT(rows, 10000);
  ExpectSortedAndNumbered(Column(kHighList, 7), Column(kHighList, 0));
  std::vector<std::string> names = Column(kHighList, 1);
  for (const std::string& name : names_at_pause) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }

  QCoreApplication::processEvents();
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "暂停");
  EXPECT_FALSE(Enabled("按钮_高分暂停"));
  EXPECT_FALSE(Enabled("按钮_高分停止"));
  EXPECT_TRUE(Enabled("按钮_再生成一次"));
  EXPECT_TRUE(Enabled("按钮_高分导出"));
  EXPECT_TRUE(ToolbarButtonEnabled(0));
  EXPECT_TRUE(Enabled("模式选择"));
  EXPECT_FALSE(Visible("外形框_运行过程显示"));
  EXPECT_EQ(generationPaused, 0);
  EXPECT_EQ(BoxesStartingWith("生成名字完成"), 0);  // the run's end steps were skipped
}

// The candidate being scored at the click may still write its progress text;
// the pause text stays all the same, for as long as the run is paused.
TEST_F(ControlsTest, ThePauseTextStaysWhileTheRunIsPaused) {
  struct Case {
    const char* mode;
    const char* start;
    const char* list;
    const char* pause;
    const char* stop;
  };
  StartWindow();
  for (const Case& c : {Case{"单选框_高分起名", "按钮_起名", "超级列表框_高分起名", "按钮_高分暂停", "按钮_高分停止"},
                        Case{"单选框_超吉起名", "按钮_超吉生成", "超级列表框_超吉起名", "按钮_超吉暂停", "按钮_超吉停止"}}) {
    SCOPED_TRACE(c.mode);
    YieldCountingForms yields;
    HoldRunBetweenClicks(yields);
    Prepare("张", c.mode);
    Click("按钮_起名");
    if (std::string(c.start) != "按钮_起名") Click(c.start);
    ASSERT_TRUE(WaitForFirstRow(c.list, c.pause));
    Click(c.pause);
    // The worker's first yield after the click is its next check point; the
    // ones after it come from the wait there.
    const int yields_at_pause = yields.WorkerYields();
    ASSERT_TRUE(QTest::qWaitFor([&] { return yields.WorkerYields() >= yields_at_pause + 3; }, kHangDeadlineMs));
    EXPECT_EQ(forms::GetText(Main(), "透明标签_状态"), "已暂停生成名字!");
    Click(c.stop);
    EXPECT_FALSE(GenerationRunActive());
  }
}

TEST_F(ControlsTest, StoppingASuperAuspiciousRunKeepsTheOrderFound) {
  StartWindow();
  YieldCountingForms yields;
  HoldRunBetweenClicks(yields);
  Prepare("张", "单选框_超吉起名");
  Click("按钮_起名");  // prepares the page only
  EXPECT_FALSE(GenerationRunActive());
  Click("按钮_超吉生成");
  ASSERT_TRUE(WaitForFirstRow(kSuperList, "按钮_超吉暂停"));
  EXPECT_FALSE(Enabled("按钮_超吉生成"));  // during the run
  EXPECT_FALSE(Enabled("分组框_五行筛选条件设置"));

  Click("按钮_超吉暂停");
  EXPECT_EQ(forms::GetText(Main(), "按钮_超吉暂停"), "继续");
  EXPECT_TRUE(Enabled("按钮_超吉导出"));
  const std::vector<std::string> names_at_pause = Column(kSuperList, 1);
  Click("按钮_超吉停止");
  EXPECT_FALSE(GenerationRunActive());
  const std::vector<std::string> names = Column(kSuperList, 1);
  ASSERT_GE(names.size(), names_at_pause.size());
  EXPECT_LE(names.size(), names_at_pause.size() + 1);
  EXPECT_TRUE(std::equal(names_at_pause.begin(), names_at_pause.end(), names.begin()));
  const std::vector<std::string> numbers = Column(kSuperList, 0);
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], std::to_string(i + 1));

  QCoreApplication::processEvents();
  EXPECT_TRUE(Enabled("分组框_五行筛选条件设置"));
  EXPECT_FALSE(Enabled("按钮_超吉停止"));
  EXPECT_FALSE(Enabled("按钮_超吉暂停"));
  EXPECT_EQ(forms::GetText(Main(), "按钮_超吉暂停"), "暂停");
  EXPECT_TRUE(Enabled("按钮_超吉生成"));
  EXPECT_TRUE(Enabled("按钮_超吉导出"));
  EXPECT_TRUE(ToolbarButtonEnabled(0));
  EXPECT_FALSE(Visible("外形框_运行过程显示"));
  EXPECT_EQ(generationPaused, 0);
  EXPECT_EQ(BoxesStartingWith("[超吉起名]生成名字完成"), 0);
}

TEST_F(ControlsTest, SuperAuspiciousGenerateChecksTheMustHaveMasterWhenNoneIsChecked) {
  StartWindow();
  Prepare("张", "单选框_超吉起名");
  for (const char* master : {"选择框_第二个字五行限定", "选择框_第三个字五行限定", "选择框_所有字必带五行",
                             "选择框_所有字不能带五行"}) {
    forms::SetChecked(Main(), master, false);
  }
  forms::SetChecked(Main(), "选择框_金2", false);
  Click("按钮_超吉生成");
  EXPECT_TRUE(GenerationRunActive());
  EXPECT_TRUE(forms::IsChecked(Main(), "选择框_所有字必带五行"));
  EXPECT_FALSE(forms::IsChecked(Main(), "选择框_金2"));  // its row stays as it was
  for (const char* element : kElements) EXPECT_FALSE(Enabled(std::string(element) + "2"));
  StopSuperAuspiciousRun();

  // With a master checked, nothing is added.
  forms::SetChecked(Main(), "选择框_所有字必带五行", false);
  forms::SetChecked(Main(), "选择框_所有字不能带五行", true);
  Click("按钮_超吉生成");
  EXPECT_FALSE(forms::IsChecked(Main(), "选择框_所有字必带五行"));
  StopSuperAuspiciousRun();
}

TEST_F(ControlsTest, PauseWhileIdleIsClearedByTheNextRunButKeepsItsCaption) {
  StartWindow();
  Click("按钮_高分暂停");
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "继续");
  EXPECT_EQ(generationPaused, 1);
  Prepare("张", "单选框_高分起名", false);  // one-character names: every candidate is listed
  Click("按钮_再生成一次");
  WaitForRunEnd();  // not held by the earlier pause
  EXPECT_EQ(generationPaused, 0);
  EXPECT_GT(Rows(kHighList), 1000);
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "继续");
}

TEST_F(ControlsTest, HighScoreRunEnablingAtStartAndEnd) {
  StartWindow();
  // As the window was created.
  for (const char* off : {"按钮_高分停止", "按钮_超吉停止", "按钮_超吉暂停"}) EXPECT_FALSE(Enabled(off)) << off;
  for (const char* on : {"按钮_高分暂停", "按钮_组合起名_停止", "按钮_起名", "按钮_再生成一次", "按钮_超吉生成",
                         "按钮_组合起名", "按钮_起小名", "按钮_经典生成", "按钮_英文起名", "按钮_诗词起名",
                         "按钮_高分导出", "按钮_超吉导出"}) {
    EXPECT_TRUE(Enabled(on)) << on;
  }
  EXPECT_FALSE(Visible("外形框_运行过程显示"));
  EXPECT_TRUE(ToolbarButtonEnabled(0));

  // During the run: held at the one-character message, before any row.
  BoxGate gate("一字名数理得分较低并且只能生成一千多个名字,所以软件自动降低评分标准!");
  Prepare("张", "单选框_高分起名", false);
  Click("按钮_起名");
  platform::WaitProcessingEvents([&] { return gate.Reached() || !GenerationRunActive(); });
  ASSERT_TRUE(gate.Reached());
  QCoreApplication::processEvents();
  EXPECT_TRUE(Visible("外形框_运行过程显示"));
  EXPECT_TRUE(Enabled("按钮_高分停止"));
  EXPECT_TRUE(Enabled("按钮_超吉停止"));
  EXPECT_FALSE(ToolbarButtonEnabled(0));
  EXPECT_FALSE(Enabled("模式选择"));
  for (const char* off : {"按钮_高分暂停", "按钮_再生成一次", "按钮_高分导出"}) EXPECT_FALSE(Enabled(off)) << off;
  EXPECT_FALSE(Window("CandidateNamesWindow")->isVisible());

  gate.Release();
  WaitForRunEnd();
  EXPECT_TRUE(ToolbarButtonEnabled(0));
  EXPECT_TRUE(Enabled("模式选择"));
  EXPECT_FALSE(Visible("外形框_运行过程显示"));
  for (const char* on : {"按钮_再生成一次", "按钮_高分导出", "按钮_高分暂停", "按钮_起小名", "按钮_组合起名",
                         "按钮_超吉生成"}) {
    EXPECT_TRUE(Enabled(on)) << on;
  }
  EXPECT_FALSE(Enabled("按钮_高分停止"));
  ExpectSortedAndNumbered(Column(kHighList, 7), Column(kHighList, 0));
  const std::vector<std::string> boxes = gate.Texts();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "生成名字完成，你可以双击姓名查看详细解释");
}

TEST_F(ControlsTest, SuperAuspiciousRunEnablingAtItsEnd) {
  StartWindow();
  StartNarrowSuperAuspiciousRun();
  ASSERT_TRUE(GenerationRunActive());
  WaitForRunEnd();
  EXPECT_GT(Rows(kSuperList), 0);
  EXPECT_FALSE(Enabled("按钮_超吉停止"));
  EXPECT_FALSE(Enabled("按钮_超吉暂停"));
  EXPECT_TRUE(Enabled("按钮_超吉生成"));
  EXPECT_TRUE(Enabled("按钮_超吉导出"));
  EXPECT_TRUE(Enabled("分组框_五行筛选条件设置"));
  EXPECT_TRUE(ToolbarButtonEnabled(0));
  EXPECT_FALSE(Visible("外形框_运行过程显示"));
  EXPECT_EQ(BoxesStartingWith("[超吉起名]生成名字完成"), 1);
}

// After the sort at the end of a run the best names, now at the top, are in
// view (the run had scrolled to its last row).
TEST_F(ControlsTest, TheSortedListShowsItsFirstRow) {
  StartWindow();
  Window("TalvoRarUzuMain")->show();
  Prepare("张", "单选框_高分起名", false);  // one-character names: every candidate is listed
  Click("按钮_起名");
  WaitForRunEnd();

  StartNarrowSuperAuspiciousRun();
  WaitForRunEnd();

  for (const std::string& list : {kHighList, kSuperList}) {
    SCOPED_TRACE(list);
    widgets::ReportListView* view = widgets::FindList(QStringLiteral("TalvoRarUzuMain"), platform::FromGbk(list));
    ASSERT_NE(view, nullptr);
    forms::SetCurrentIndex(Main(), "高级选择夹1", list == kHighList ? 1 : 9);
    QCoreApplication::processEvents();
    ASSERT_GT(view->verticalScrollBar()->maximum(), 0);  // more rows than the view shows
    // The run's list requests reach the view (within the list's commit
    // interval, on a machine that is not busy).
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->verticalScrollBar()->value() == 0; }, kHangDeadlineMs))
        << view->verticalScrollBar()->value();
    EXPECT_EQ(view->rowAt(0), 0);
  }
}

}  // namespace
