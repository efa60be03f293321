// A main window for generation runs over a small in-memory name database:
// a FakeForms main window showing the family name 张, a boy, two-character
// names and the high-score mode, and NameDatabase holding the tables a run
// reads, filled by the test through `db`.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "support/fake_forms.h"
#include "support/fixture_db.h"
#include "support/message_recorder.h"

// FakeForms that also keeps every text written to 透明标签_状态 and calls
// hooks on those texts, after each appended row and after each set cell;
// counts the yields made while the run is paused.
class RunForms : public FakeForms {
 public:
  void SetText(const std::string& w, const std::string& c, const std::string& text) override;
  int ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool show) override;
  void ListSetCell(const std::string& w, const std::string& l, int row, int column, const std::string& text) override;
  void ProcessEvents() override;

  std::vector<std::string> LabelTexts();
  // How often the run has yielded while generationPaused was set.
  int YieldsWhilePaused() const { return yields_while_paused_.load(); }
  // Called on the run's thread with the list and its new row count.
  std::function<void(const std::string& list, int rows)> on_append;
  // Called on the run's thread with every text written to 透明标签_状态.
  std::function<void(const std::string& text)> on_label;
  // Called on the run's thread with the list and row of every cell set (to
  // request a stop in the middle of a run, for instance).
  std::function<void(const std::string& list, int row)> on_set_cell;

 private:
  std::mutex label_mutex_;
  std::vector<std::string> label_texts_;
  std::atomic<int> yields_while_paused_{0};
};

// Waits until `done` holds, at most until the hang deadline
// (support/deadline.h); returns whether it did.
bool WaitFor(const std::function<bool()>& done);

// Waits until a run that was paused is held at its check point: the first
// yield after the pause is the next check point, the ones after it come from
// the check point's wait. False when the run never got there.
bool WaitUntilHeldByPause(const RunForms& forms);

// The tables a scored run reads.
extern const std::vector<std::string> kScoredRunTables;

class RunFixture {
 public:
  explicit RunFixture(const std::vector<std::string>& tables = kScoredRunTables);

  // Main-window access.
  FakeForms::Control& Control(const std::string& name);
  std::vector<std::vector<std::string>> Rows(const std::string& list);
  // Column `column` of every row of `list`.
  std::vector<std::string> Column(const std::string& list, int column);
  // Ticks exactly this mode's radio button.
  void SelectMode(const std::string& radio);

  RunForms forms;
  MessageRecorder messages;
  // Made after the window and the recorder, closed before them.
  MemoryNameDatabase db;
};
