// The save at an end of the process that the exit sequence does not run (the
// display went away and Qt called exit): called here in the test's own
// process, with no event processed meanwhile, as it runs inside exit().
#include <QCoreApplication>

#include <string>
#include <vector>

#include "engine/generation/generation_thread.h"
#include "frame/globals.h"
#include "support/main_window_ends.h"
#include "support/main_window_fixture.h"
#include "support/deadline.h"
#include "support/yield_counting_forms.h"
#include "ui/generation/generation_start.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/unplanned_end.h"

namespace {

const char kStoredSettings[] = "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n";
const char kSavedCandidates[] = "名字记录=王 明;1;2;3;4;5;6|李 四;1;2;3;4;5;6|\r\n";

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

TEST_F(UnplannedEndTest, ActiveRunWaitingForTheUiThreadIsStoppedAndTheSettingsAreSaved) {
  Start();
  // Some 90,000 candidates, held after the first row until a stop is asked
  // for: the run never ends by itself. From its start on no event is
  // processed, so it soon waits for the UI thread to carry out one of its
  // control accesses.
  YieldCountingForms yields;
  yields.HoldWorkersAfterTheirRowsUntil([] { return generationStopRequested != 0; });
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
  EXPECT_NE(ReadConfig().find(kSavedCandidates), std::string::npos) << ReadConfig();
  EXPECT_NE(ReadConfig().find("组合的字=" + typed + "\r\n"), std::string::npos);
}

TEST_F(UnplannedEndTest, LoadThatNeverEndsIsLeftAndTheProcessEndsWithCodeOneAfterTheSave) {
  Start();
  HeldLoad load;

  ArmUnplannedEndSave();
  SaveAtUnplannedEnd();
  EXPECT_EQ(end_codes_, std::vector<int>{1});
  EXPECT_TRUE(databaseLoadThread.Running());
  EXPECT_NE(ReadConfig().find(kSavedCandidates), std::string::npos) << ReadConfig();
  load.LetGo();
}

// Where the exit sequence has the settings in hand, or nothing armed the
// save, the handler writes nothing.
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
