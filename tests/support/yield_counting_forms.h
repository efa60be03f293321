// A forms backend that passes every call on to the backend installed before
// it and counts the yields (ProcessEvents) made on other threads than the one
// that created it, so that a test can wait until a worker has reached a point
// at which it yields; it can also hold a worker at its yields. Installed while
// it lives.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/forms.h"

class YieldCountingForms : public forms::Backend {
 public:
  YieldCountingForms();
  ~YieldCountingForms() override;

  // The yields made so far off the creating thread.
  int WorkerYields() const { return worker_yields_.load(); }

  // From now on, a worker thread that has appended `rows` rows (through this
  // back end) waits at each later yield until `release` holds (asked every
  // millisecond on the worker), so that its run is still going whatever the
  // test does meanwhile. The rows are counted per thread: a run started after
  // an earlier one (each run has a thread of its own) goes until its own rows.
  void HoldWorkersAfterTheirRowsUntil(std::function<bool()> release, int rows = 1);

  std::string GetText(const std::string& w, const std::string& c) override;
  void SetText(const std::string& w, const std::string& c, const std::string& text) override;
  bool IsChecked(const std::string& w, const std::string& c) override;
  void SetChecked(const std::string& w, const std::string& c, bool checked) override;
  void SetEnabled(const std::string& w, const std::string& c, bool enabled) override;
  bool IsEnabled(const std::string& w, const std::string& c) override;
  void SetVisible(const std::string& w, const std::string& c, bool visible) override;
  bool IsVisible(const std::string& w, const std::string& c) override;
  int GetCurrentIndex(const std::string& w, const std::string& c) override;
  void SetCurrentIndex(const std::string& w, const std::string& c, int index) override;
  void SetStatusText(const std::string& w, const std::string& c, int part, const std::string& text) override;
  void SetToolbarButtonEnabled(const std::string& w, const std::string& c, int button, bool enabled) override;
  int ListRowCount(const std::string& w, const std::string& l) override;
  int ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool show) override;
  int ListInsertRow(const std::string& w, const std::string& l, int row) override;
  void ListDeleteRow(const std::string& w, const std::string& l, int row) override;
  void ListClear(const std::string& w, const std::string& l) override;
  std::string ListGetCell(const std::string& w, const std::string& l, int row, int column) override;
  void ListSetCell(const std::string& w, const std::string& l, int row, int column, const std::string& text) override;
  void ListSetImage(const std::string& w, const std::string& l, int row, int image) override;
  int ListSelectedRow(const std::string& w, const std::string& l) override;
  void ListSelectRow(const std::string& w, const std::string& l, int row) override;
  void ListEnsureVisible(const std::string& w, const std::string& l, int row) override;
  void ListSetItemData(const std::string& w, const std::string& l, int row, int64_t data) override;
  void ListSortByItemData(const std::string& w, const std::string& l, const forms::ItemDataLess& less) override;
  void ProcessEvents() override;
  std::string PeekText(const std::string& w, const std::string& c) override;
  void PostText(const std::string& w, const std::string& c, const std::string& text) override;
  void PostTextWhile(const std::string& w, const std::string& c, const std::string& text,
                     const std::function<bool()>& wanted) override;
  void PostStatusText(const std::string& w, const std::string& c, int part, const std::string& text) override;
  std::vector<std::string> ListGetColumn(const std::string& w, const std::string& l, int column) override;
  forms::Cells ListGetRow(const std::string& w, const std::string& l, int row, int columns) override;
  void ListSetColumn(const std::string& w, const std::string& l, int column,
                     const std::vector<std::string>& texts) override;
  void ListSetAllItemData(const std::string& w, const std::string& l, const std::vector<int64_t>& data) override;

 private:
  forms::Backend* inner_;
  std::thread::id owner_;
  std::atomic<int> worker_yields_{0};
  std::mutex hold_mutex_;
  std::function<bool()> release_;
  int hold_after_rows_ = 1;
};
