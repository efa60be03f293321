// The save at an end of the process that the exit sequence does not run (the
// display went away and Qt called exit): called here in the test's own
// process, with no event processed meanwhile, as it runs inside exit().
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/generation/generation_thread.h"
#include "frame/globals.h"
#include "support/main_window_ends.h"
#include "support/main_window_fixture.h"
#include "support/deadline.h"
#include "support/stored_settings.h"
#include "support/thread_deadline.h"
#include "support/yield_counting_forms.h"
#include "ui/generation/active_run.h"
#include "ui/generation/generation_start.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/unplanned_end.h"

namespace {

const char kSavedCandidates[] = "名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n";

// A run whose steps change what config.dat stores: each control a worker
// enables or disables also adds a candidate (as a click could). Were the
// run still going after the save, the list would end up holding candidates
// that the file lacks.
class CandidatePerWorkerSwitch : public YieldCountingForms {
 public:
  void SetEnabled(const std::string& w, const std::string& c, bool enabled) override {
    YieldCountingForms::SetEnabled(w, c, enabled);
    if (std::this_thread::get_id() == owner_) return;
    YieldCountingForms::ListAppendRow("CandidateNamesWindow", "超级列表框_记录列表",
                                      {"", "赵 一", "1", "2", "3", "4", "5", "6"}, false);
  }

 private:
  const std::thread::id owner_ = std::this_thread::get_id();
};

// Holds every worker at its first text it sets (a run's first step) until
// LetGo, or until the tests' hang deadline: a run that never ends.
class RunHeldAtItsFirstStep : public YieldCountingForms {
 public:
  void SetText(const std::string& w, const std::string& c, const std::string& text) override {
    if (std::this_thread::get_id() != owner_) {
      std::unique_lock<std::mutex> lock(mutex_);
      open_changed_.wait_for(lock, kHangDeadline, [this] { return open_; });
    }
    YieldCountingForms::SetText(w, c, text);
  }
  void LetGo() {
    std::lock_guard<std::mutex> guard(mutex_);
    open_ = true;
    open_changed_.notify_all();
  }

 private:
  const std::thread::id owner_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable open_changed_;
  bool open_ = false;
};

// The records of 名字记录 in `config`.
int StoredRecords(const std::string& config) {
  const size_t start = config.find("名字记录=");
  if (start == std::string::npos) return 0;
  const std::string value = config.substr(start, config.find("\r\n", start) - start);
  return static_cast<int>(std::count(value.begin(), value.end(), '|'));
}

class UnplannedEndTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    platform::SetEndProcessHookForTesting([this](int code) { end_codes_.push_back(code); });
  }
  void TearDown() override {
    DisarmUnplannedEndSave();
    MainWindowTest::TearDown();
  }

  // The started main window with a candidate of this session, the load done.
  void Start() {
    WriteConfig(kStoredSettings);
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    forms::ListAppendRow(Candidates(), CandidateList(), {"2", "李\r\n四", "1", "2", "3", "4", "5", "6"}, false);
  }

  std::vector<int> end_codes_;
};

TEST_F(UnplannedEndTest, ActiveRunWaitingForTheUiThreadIsStoppedAndTheSettingsAreSavedAfterIt) {
  Start();
  // Some 90,000 candidates, held after the first row until a stop is asked
  // for: the run never ends by itself. From its start on no event is
  // processed, so it soon waits for the UI thread to carry out one of its
  // control accesses.
  CandidatePerWorkerSwitch forms;
  forms.HoldWorkersAfterTheirRowsUntil([] { return generationStopRequested != 0; });
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += "明";
  forms::SetText(Main(), "编辑框_姓氏", "张");
  forms::SetText(Main(), "编辑框_组合的字", typed);
  forms::SetChecked(Main(), "单选框_组合起名", true);
  OnCombinationGenerateClicked();
  ASSERT_TRUE(GenerationRunActive());

  ArmUnplannedEndSave();
  SaveAtUnplannedEnd();
  EXPECT_FALSE(GenerationRunActive());
  EXPECT_TRUE(end_codes_.empty());  // everything ended: the process ends its own way
  const std::string config = ReadConfig();
  EXPECT_NE(config.find("名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|"), std::string::npos) << config;
  EXPECT_NE(config.find("组合的字=" + typed + "\r\n"), std::string::npos);
  // The file holds the list as the run left it: the save came after the run.
  const int rows = forms::ListRowCount(Candidates(), CandidateList());
  EXPECT_GT(rows, 2) << "the run added no candidate";
  EXPECT_EQ(StoredRecords(config), rows) << config;
}

// A worker that never ends, the database load or a run: the save does not
// wait for it beyond its bound, leaves the database open under it, and the
// process ends with code 1 right after the save.
enum class Worker { kLoad, kRun };

class WorkerThatNeverEndsTest : public UnplannedEndTest, public ::testing::WithParamInterface<Worker> {};

TEST_P(WorkerThatNeverEndsTest, IsLeftWithTheDatabaseOpenAndTheProcessEndsWithCodeOneAfterTheSave) {
  Start();
  RunHeldAtItsFirstStep forms;
  std::optional<HeldLoad> load;
  if (GetParam() == Worker::kLoad) {
    load.emplace();
  } else {
    StartGenerationRun();
    ASSERT_TRUE(GenerationRunActive());
  }

  ArmUnplannedEndSave();
  SaveAtUnplannedEnd();
  EXPECT_EQ(end_codes_, std::vector<int>{1});
  EXPECT_TRUE(databaseLoadThread.Running() || GenerationRunActive());
  EXPECT_NE(NameDatabase.GetHandle(), nullptr) << "the database was closed under a worker still going";
  EXPECT_NE(ReadConfig().find(kSavedCandidates), std::string::npos) << ReadConfig();

  if (load) load->LetGo();
  forms.LetGo();
  if (!databaseLoadThread.WaitProcessingEventsFor(kHangDeadline)) FailAndLeave("the held load never ends");
  if (!GenerationThread.WaitProcessingEventsFor(kHangDeadline)) FailAndLeave("the held run never ends");
}

INSTANTIATE_TEST_SUITE_P(Workers, WorkerThatNeverEndsTest, ::testing::Values(Worker::kLoad, Worker::kRun),
                         [](const ::testing::TestParamInfo<Worker>& info) {
                           return std::string(info.param == Worker::kLoad ? "Load" : "Run");
                         });

TEST_F(UnplannedEndTest, WritesNothingUnlessArmedOrOnceTheExitHasReachedItsSave) {
  Start();
  SaveAtUnplannedEnd();  // not armed
  EXPECT_EQ(ReadConfig(), kStoredSettings);

  ArmUnplannedEndSave();
  OnExitSelected();  // the exit runs its steps and writes the file
  ASSERT_NE(ReadConfig().find(kSavedCandidates), std::string::npos);
  WriteConfig("[设置]\r\n");  // changed by another program afterwards
  SaveAtUnplannedEnd();
  EXPECT_EQ(ReadConfig(), "[设置]\r\n");
  EXPECT_TRUE(end_codes_.empty());
}

}  // namespace
