/*
 * RunForms intercepts three FakeForms writes to record status-label texts and call the test's
 * hooks, and counts ProcessEvents yields while generationPaused is 1. WaitFor polls a condition
 * every 10 ms up to kHangDeadline. RunFixture fills the main window's inputs before a test starts
 * a run and reads lists back row by row or column by column.
 */
#include "support/run_fixture.h"

#include <chrono>
#include <thread>

#include "controls/main_window_controls.h"
#include "frame/globals.h"
#include "support/deadline.h"

void RunForms::SetText(const std::string& w, const std::string& c, const std::string& text) {
  if (w == main_controls::kMainWindow && c == main_controls::kStatusLabel) {
    // The run's thread writes these texts while the test reads them through LabelTexts, so both
    // take label_mutex_.
    std::lock_guard<std::mutex> guard(label_mutex_);
    label_texts_.push_back(text);
  }
  FakeForms::SetText(w, c, text);
  // The hook runs after FakeForms has stored the text, so it already sees it in the control.
  if (on_label && w == main_controls::kMainWindow && c == main_controls::kStatusLabel) on_label(text);
}

int RunForms::ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool show) {
  int row = FakeForms::ListAppendRow(w, l, cells, show);
  // The appended row's index plus one is the new row count: the first row appended gives index 0
  // and the hook gets 1.
  if (on_append) on_append(l, row + 1);
  return row;
}

void RunForms::ListSetCell(const std::string& w, const std::string& l, int row, int column, const std::string& text) {
  FakeForms::ListSetCell(w, l, row, column, text);
  if (on_set_cell) on_set_cell(l, row);
}

void RunForms::ProcessEvents() {
  // Only counted while the pause flag holds exactly 1; other yields leave the count alone.
  if (generationPaused == 1) ++yields_while_paused_;
}

bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kHangDeadline;
  while (!done()) {
    // After the deadline the condition is checked once more, so a late success still counts.
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool WaitUntilHeldByPause(const RunForms& forms) {
  return WaitFor([&] { return forms.YieldsWhilePaused() >= 3; });
}

std::vector<std::string> RunForms::LabelTexts() {
  std::lock_guard<std::mutex> guard(label_mutex_);
  return label_texts_;
}

const std::vector<std::string> kScoredRunTables = {"MK_CNWord", "MK_八一灵动数", "MK_三才配置"};

RunFixture::RunFixture(const std::vector<std::string>& tables) : db(tables) {
  Control(main_controls::kSurnameBox).text = "张";
  Control(main_controls::kSexCombo).text = "男";
  Control(main_controls::kNameLengthCombo).text = "二字";
  SelectMode(main_controls::kHighScoreRadio);
}

FakeForms::Control& RunFixture::Control(const std::string& name) { return forms.At(main_controls::kMainWindow, name); }

std::vector<std::vector<std::string>> RunFixture::Rows(const std::string& list) { return Control(list).rows; }

std::vector<std::string> RunFixture::Column(const std::string& list, int column) {
  std::vector<std::string> texts;
  // A row shorter than `column` gives an empty text, so the result has exactly one entry per row.
  for (const auto& row : Control(list).rows) texts.push_back(column < static_cast<int>(row.size()) ? row[column] : "");
  return texts;
}

void RunFixture::SelectMode(const std::string& radio) {
  for (const std::string* name : {&main_controls::kHighScoreRadio, &main_controls::kClassicRadio,
                                  &main_controls::kSuperAuspiciousRadio, &main_controls::kPoemRadio,
                                  &main_controls::kCombinationRadio, &main_controls::kNicknameRadio,
                                  &main_controls::kEnglishRadio}) {
    // Every other listed radio button is unchecked, so only one mode is ever selected.
    Control(*name).checked = *name == radio;
  }
}
