// The name database stuck in the engine (a query that never returns, as a
// load copying an endless view does): the window still answers, and every
// way of ending the program still ends it with its settings saved. The test
// holds the connection inside the engine with an SQL function that waits on
// a gate the test opens at its end.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/generation/generation_thread.h"
#include "platform/qt_text.h"
#include "store/name_database_state.h"
#include "support/main_window_ends.h"
#include "support/main_window_fixture.h"
#include "support/deadline.h"
#include "ui/main_window/exit_state.h"
#include "ui/main_window/main_window_commands.h"

namespace {

using namespace main_controls;

// A stuck engine holds on until the tests' hang deadline: a program that
// waits for it has visibly waited for it.
constexpr std::chrono::seconds kStuckFor = kHangDeadline;

// Holds the thread that runs `select namesmith_hold()` inside the engine
// until Open (or kStuckFor).
class EngineGate {
 public:
  void Open() {
    std::lock_guard<std::mutex> guard(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // True once the gate opened, by the test or because kStuckFor passed.
  bool Opened() {
    std::lock_guard<std::mutex> guard(mutex_);
    return opened_;
  }
  bool Entered() {
    std::lock_guard<std::mutex> guard(mutex_);
    return entered_;
  }

  // The SQL function: holds its caller, and so the connection, at the gate;
  // the UI thread passes (the window must go on answering).
  static void Hold(EngineContext context, int, EngineValue*) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
      NameDatabase.ResultInt(context, 1);
      return;
    }
    auto* gate = static_cast<EngineGate*>(NameDatabase.UserData(context));
    std::unique_lock<std::mutex> lock(gate->mutex_);
    gate->entered_ = true;
    gate->changed_.wait_for(lock, kStuckFor, [gate] { return gate->open_; });
    gate->opened_ = true;
    NameDatabase.ResultInt(context, 1);
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  bool opened_ = false;
  bool entered_ = false;
};

class StuckDatabaseTest : public MainWindowTest {
 protected:
  void TearDown() override {
    gate_.Open();
    databaseLoadThread.WaitProcessingEvents();
    GenerationThread.WaitProcessingEvents();
    MainWindowTest::TearDown();
  }

  // Starts the window over the fixture's database, then sticks the database
  // as a load stuck in the engine does: the load thread, marked as loading,
  // enters the engine and stays there until the gate opens.
  void StartAndStick() {
    WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    ASSERT_TRUE(NameDatabase.CreateFunction("namesmith_hold", 0, &gate_, &EngineGate::Hold, nullptr, nullptr));
    databaseLoadThread.Start([] {
      const NameDatabaseLoadScope loading;
      NameDatabase.Execute("select namesmith_hold()");
    });
    WaitUntilEntered();
  }

  // Starts the window over the fixture's database, its load done, with the
  // character table behind a view that holds a worker's lookup inside the
  // engine at the gate: a run's first lookup never returns.
  void StartWithLookupsStuck() {
    WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    ASSERT_TRUE(NameDatabase.CreateFunction("namesmith_hold", 0, &gate_, &EngineGate::Hold, nullptr, nullptr));
    ASSERT_TRUE(NameDatabase.Execute("alter table MK_CNWord rename to MK_CNWord_rows"));
    ASSERT_TRUE(NameDatabase.Execute("create view MK_CNWord as select * from MK_CNWord_rows where namesmith_hold()"));
  }

  // Processes events until a worker has entered the gate.
  void WaitUntilEntered() {
    QDeadlineTimer deadline(std::chrono::duration_cast<std::chrono::milliseconds>(kStuckFor).count());
    while (!gate_.Entered() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(gate_.Entered());
  }

  // Chooses a mode for a two-character boy's name of `surname` and clicks
  // 按钮_起名.
  static void StartNaming(const std::string& mode, const std::string& surname = "王") {
    forms::SetText(kMainWindow, kSurnameBox, surname);
    forms::SetCurrentIndex(kMainWindow, kSexCombo, 0);
    forms::SetCurrentIndex(kMainWindow, kNameLengthCombo, 1);
    forms::SetChecked(kMainWindow, mode, true);
    auto* start = widgets::FindControlAs<QPushButton>(QStringLiteral("TalvoRarUzuMain"), platform::FromGbk(kStartButton));
    ASSERT_NE(start, nullptr);
    start->click();
  }

  // Processes events until the exit's steps have run.
  static void WaitForTheExit() {
    QDeadlineTimer deadline(std::chrono::duration_cast<std::chrono::milliseconds>(kStuckFor).count());
    while (!(ExitSequenceStarted() && !ExitStepsPending()) && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  }

  EngineGate gate_;
};

// A run that waits for the stuck connection does not hold the exit.
class EndWhileARunWaitsForTheDatabaseTest : public StuckDatabaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndWhileARunWaitsForTheDatabaseTest, ProgramEndsWithItsSettingsSaved) {
  StartAndStick();
  std::vector<int> end_codes;
  platform::SetEndProcessHookForTesting([&end_codes](int code) { end_codes.push_back(code); });
  StartNaming(kHighScoreRadio);
  ASSERT_TRUE(GenerationRunActive());
  // The run looks its characters up right after its start: by now it waits
  // for the connection. (Were it slower, the stop would catch it before its
  // lookups, and the test would show less than it could.)
  QDeadlineTimer settle(1000);
  while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

  kEndCases[GetParam()].end();
  WaitForTheExit();
  EXPECT_FALSE(gate_.Opened()) << "the exit waited for the stuck database";
  EXPECT_FALSE(ExitStepsPending());
  EXPECT_NE(ReadConfig().find("姓氏=王\r\n"), std::string::npos) << ReadConfig();
  EXPECT_EQ(end_codes, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Ends, EndWhileARunWaitsForTheDatabaseTest, ::testing::Values(0, 1, 2),
                         EndCaseName);

// A run that never returns (its lookup stuck inside the engine, holding the
// connection) does not hold the exit either: the exit leaves it running and
// still writes config.dat and ends.
class EndWhileARunIsStuckInTheEngineTest : public StuckDatabaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndWhileARunIsStuckInTheEngineTest, ProgramEndsWithItsSettingsSaved) {
  StartWithLookupsStuck();
  std::vector<int> end_codes;
  platform::SetEndProcessHookForTesting([&end_codes](int code) { end_codes.push_back(code); });
  StartNaming(kHighScoreRadio, "张");  // a character of the table: its lookup reaches the gate
  WaitUntilEntered();

  kEndCases[GetParam()].end();
  WaitForTheExit();
  EXPECT_FALSE(gate_.Opened()) << "the exit waited for the stuck run";
  EXPECT_FALSE(ExitStepsPending());
  EXPECT_TRUE(GenerationRunActive()) << "the run cannot have ended: it is still at the gate";
  EXPECT_NE(ReadConfig().find("姓氏=张\r\n"), std::string::npos) << ReadConfig();
  EXPECT_EQ(end_codes, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Ends, EndWhileARunIsStuckInTheEngineTest, ::testing::Values(0, 1, 2), EndCaseName);

// The poem mode fills its lists from the database on the UI thread: with the
// connection stuck they stay empty, the click returns, and the program still
// ends with its settings saved.
TEST_F(StuckDatabaseTest, PoemPickerGivesUpOnTheStuckDatabase) {
  StartAndStick();
  StartNaming(kPoemRadio);
  EXPECT_FALSE(gate_.Opened()) << "the window waited for the stuck database";
  EXPECT_EQ(forms::ListRowCount(kMainWindow, kPoetList), 0);
  OnExitSelected();
  WaitForTheExit();
  EXPECT_FALSE(gate_.Opened()) << "the exit waited for the stuck database";
  EXPECT_NE(ReadConfig().find("姓氏=王\r\n"), std::string::npos) << ReadConfig();
}

}  // namespace
