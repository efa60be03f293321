// Ending a run: clicks that arrive while a handler waits for the run to end,
// and closing the main window during a run.
#include <QTimer>

#include <algorithm>
#include <QWidget>

#include "controls/main_window_controls.h"
#include "controls_fixture.h"
#include "engine/generation/generation_thread.h"
#include "frame/globals.h"
#include "support/yield_counting_forms.h"

namespace {

const std::string& kHighList = main_controls::kHighScoreList;

const char kDoneBox[] = "生成名字完成，你可以双击姓名查看详细解释";

// A high-score run for 张 (one-character names, so it is short) held inside
// the gate's box: it is active and cannot end until the gate opens, so
// whatever the test posts is delivered while a handler waits for its end.
void StartHeldHighScoreRun(BoxGate& gate) {
  ControlsTest::Prepare("张", "单选框_高分起名", false);
  ControlsTest::Click("按钮_起名");
  platform::WaitProcessingEvents([&] { return gate.Reached() || !GenerationRunActive(); });
  ASSERT_TRUE(gate.Reached());
  QCoreApplication::processEvents();
}

bool AllStartWith(const std::vector<std::string>& names, const std::string& surname) {
  for (const std::string& name : names) {
    if (name.rfind(surname, 0) != 0) return false;
  }
  return !names.empty();
}

int Count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_F(ControlsTest, ClicksArrivingWhileAStopWaitsAreDropped) {
  StartWindow();
  // Held at the one-character message, before it builds anything; the stop
  // button is enabled then. Two rows stand for what was found so far.
  BoxGate gate("一字名数理得分较低并且只能生成一千多个名字,所以软件自动降低评分标准!");
  StartHeldHighScoreRun(gate);
  forms::ListAppendRow(Main(), kHighList, {"1", "张一", "", "", "", "", "", "95"}, false);
  forms::ListAppendRow(Main(), kHighList, {"2", "张二", "", "", "", "", "", "99"}, false);

  // Delivered by the stop's wait, which processes events: a start on a new
  // family name and a second stop. The gate opens after them, so that a wait
  // one of them began would end as well.
  bool during_wait = false;
  QTimer::singleShot(0, [&] {
    during_wait = GenerationRunActive();
    QTimer::singleShot(0, [&] { gate.Release(); });
    forms::SetText(Main(), "编辑框_姓氏", "李");
    Click("按钮_起名");
    Click("按钮_高分停止");
  });
  Click("按钮_高分停止");
  EXPECT_TRUE(during_wait);
  EXPECT_FALSE(GenerationRunActive());  // no second run
  EXPECT_EQ(rememberedSurname, "张");
  EXPECT_EQ(Column(kHighList, 1), (std::vector<std::string>{"张二", "张一"}));  // kept, sorted
  EXPECT_EQ(Column(kHighList, 0), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(forms::GetText(Main(), "按钮_高分暂停"), "暂停");
  QCoreApplication::processEvents();
  EXPECT_FALSE(Enabled("按钮_高分停止"));
  EXPECT_TRUE(Enabled("按钮_再生成一次"));

  // Once the wait is over the controls take clicks again.
  Click("按钮_起名");
  EXPECT_TRUE(GenerationRunActive());
  EXPECT_EQ(rememberedSurname, "李");
  WaitForRunEnd();  // one-character names: short
  EXPECT_TRUE(AllStartWith(Column(kHighList, 1), "李"));
}

TEST_F(ControlsTest, AStartClickedWhileAnotherStartWaitsIsDropped) {
  StartWindow();
  BoxGate gate(kDoneBox);  // held with its rows listed
  StartHeldHighScoreRun(gate);
  forms::ListAppendRow(Main(), "超级列表框_超吉起名", {"1", "张明"}, false);
  for (const char* master : {"选择框_第二个字五行限定", "选择框_第三个字五行限定", "选择框_所有字必带五行",
                             "选择框_所有字不能带五行"}) {
    forms::SetChecked(Main(), master, false);
  }
  forms::SetText(Main(), "编辑框_姓氏", "李");
  bool during_wait = false;
  QTimer::singleShot(0, [&] {
    during_wait = GenerationRunActive();
    QTimer::singleShot(0, [&] { gate.Release(); });
    Click("按钮_超吉生成");  // another start button, enabled during a high-score run
  });
  Click("按钮_起名");
  EXPECT_TRUE(during_wait);
  EXPECT_EQ(Rows("超级列表框_超吉起名"), 1);  // neither emptied
  EXPECT_FALSE(forms::IsChecked(Main(), "选择框_所有字必带五行"));  // nor prepared
  EXPECT_TRUE(GenerationRunActive());  // the one run of the first start
  EXPECT_EQ(rememberedSurname, "李");
  WaitForRunEnd();
  EXPECT_TRUE(AllStartWith(Column(kHighList, 1), "李"));
  EXPECT_EQ(Count(gate.Texts(), kDoneBox), 2);  // 张's, held, and 李's
}

TEST_F(ControlsTest, ClosingTheWindowDuringTheWaitOfAStartStartsNothing) {
  StartWindow();
  BoxGate gate(kDoneBox);
  StartHeldHighScoreRun(gate);
  const int rows = Rows(kHighList);
  forms::SetText(Main(), "编辑框_姓氏", "李");
  bool during_wait = false;
  QTimer::singleShot(0, [&] {
    during_wait = GenerationRunActive();
    gate.Release();
    Window("TalvoRarUzuMain")->close();
  });
  Click("按钮_起名");
  EXPECT_TRUE(during_wait);
  EXPECT_FALSE(GenerationRunActive());
  EXPECT_EQ(rememberedSurname, "张");  // the start did not go on after the exit
  EXPECT_EQ(Rows(kHighList), rows);
  EXPECT_NE(ReadConfig().find("姓氏=李\r\n"), std::string::npos);
  EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
}

// Closes the main window while a high-score run is active (paused or not):
// the teardown ends the run before it closes the name database and writes
// config.dat. The run is held after its first row until the stop request,
// so that it cannot end by itself before the close.
void CloseDuringRun(ControlsTest* test, bool paused) {
  test->StartWindow();
  YieldCountingForms yields;
  yields.HoldWorkersAfterTheirRowsUntil([] { return generationStopRequested != 0; });
  test->Prepare("张", "单选框_高分起名");
  forms::ListAppendRow("CandidateNamesWindow", "超级列表框_记录列表", {"1", "张\r\n明", "15"}, false);
  ControlsTest::Click("按钮_起名");
  ASSERT_TRUE(ControlsTest::WaitForFirstRow(kHighList, "按钮_高分暂停"));
  if (paused) ControlsTest::Click("按钮_高分暂停");
  ControlsTest::Window("TalvoRarUzuMain")->close();
  EXPECT_FALSE(GenerationRunActive());
  EXPECT_EQ(NameDatabase.GetHandle(), nullptr);
  EXPECT_EQ(test->BoxesStartingWith("生成名字完成"), 0);
  const std::string config = test->ReadConfig();
  EXPECT_NE(config.find("姓氏=张\r\n"), std::string::npos);
  EXPECT_NE(config.find("名字记录=张 明;15;;;;;|\r\n"), std::string::npos);
  QCoreApplication::processEvents();  // the run's last posted writes reach live windows
}

TEST_F(ControlsTest, ClosingTheWindowDuringARunEndsItAndWritesTheSettings) { CloseDuringRun(this, false); }

TEST_F(ControlsTest, ClosingTheWindowDuringAPausedRunEndsItAndWritesTheSettings) { CloseDuringRun(this, true); }

}  // namespace
