// The started main window of the window tests over a name database in which
// every boys' pool character is usable and few pairs score 90 or more, so a
// two-character high-score or super-auspicious run for 张 or 李 lasts long
// enough (seconds) to be paused, stopped or ended from the outside while it
// is active; one-character runs list every candidate and end at once.
#pragma once

#include <QPushButton>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt_text.h"
#include "support/main_window_fixture.h"
#include "support/yield_counting_forms.h"

class ControlsTest : public MainWindowTest {
 public:
  void SetUp() override;
  void TearDown() override;

  // Starts the main window and waits for its database load.
  void StartWindow();

  // Fills the family name, the sex 男, the name length and checks `mode`.
  static void Prepare(const std::string& surname, const char* mode, bool two_characters = true);

  // Clicks a button of the main window (by GBK name) as the user would.
  static void Click(const std::string& button);
  static QPushButton* Button(const std::string& button);

  // Waits, processing events, until `list` holds at least `rows` rows or no
  // run is active; returns its row count.
  static int WaitForRows(const std::string& list, int rows);
  // Waits until the run has listed its first row in `list` and enabled
  // `pause_button` for it (the button is enabled before the run as well, so
  // the run's own earlier writes are delivered first). False when the run
  // ended before.
  static bool WaitForFirstRow(const std::string& list, const std::string& pause_button);
  // Waits, processing events, until no run is active.
  static void WaitForRunEnd();

  static int Rows(const std::string& list) { return forms::ListRowCount(Main(), list); }
  static std::vector<std::string> Column(const std::string& list, int column);
  static int Page() { return forms::GetCurrentIndex(Main(), "高级选择夹1"); }
  static bool Enabled(const std::string& control) { return forms::IsEnabled(Main(), control); }
  static bool Visible(const std::string& control) { return forms::IsVisible(Main(), control); }
  static bool ToolbarButtonEnabled(int button);

  // The texts of the boxes recorded so far that `text` starts.
  int BoxesStartingWith(const std::string& text) const;
  using MainWindowTest::ReadConfig;
  using MainWindowTest::Window;
};

// Holds every run started while `yields` lives after its first row whenever
// it is neither paused nor asked to stop, so that it cannot end by itself
// between the test's clicks (a run for 张 ends in about 0.1 s).
void HoldRunBetweenClicks(YieldCountingForms& yields);

// Holds the generation worker inside the message box whose text is `text`
// (answered OK) until Release(); records every box's text meanwhile. Replaces
// the fixture's recorder: from the gate's construction on, boxes are recorded
// by the gate only (and after its end answered OK unrecorded).
class BoxGate {
 public:
  explicit BoxGate(std::string text);
  ~BoxGate();
  bool Reached();
  void Release();
  std::vector<std::string> Texts();

 private:
  std::string text_;
  std::mutex mutex_;
  std::condition_variable released_cv_;
  bool reached_ = false;
  bool released_ = false;
  std::vector<std::string> texts_;
};
