/*
 * A forms::Backend that takes the place of the current backend for its lifetime and passes every
 * call through to it. Appends from threads other than the constructing owner are counted in a
 * thread-local record, and their ProcessEvents yields are counted too. Once such a worker has
 * appended at least the number of rows set by HoldWorkersAfterTheirRowsUntil, each of its yields
 * waits until the release predicate holds. The owner thread is never counted or held.
 */
#include "support/yield_counting_forms.h"

#include <chrono>

namespace {
// The rows that the calling thread has appended through `backend` (a new
// thread starts with none, whatever thread ran before it).
struct ThreadRows {
  // Names the object the count belongs to, so rows appended through another YieldCountingForms
  // never count here.
  const YieldCountingForms* backend = nullptr;
  int rows = 0;
};
// thread_local, so every worker counts only its own rows.
thread_local ThreadRows threadRows;
}  // namespace

// The previous backend is captured before this one is installed, and the destructor restores it,
// so nested objects must end in reverse order.
YieldCountingForms::YieldCountingForms() : inner_(forms::CurrentBackend()), owner_(std::this_thread::get_id()) {
  forms::SetBackend(this);
}

// Anything still using this object after this point, such as a worker held during a test, still
// forwards to the restored backend.
YieldCountingForms::~YieldCountingForms() { forms::SetBackend(inner_); }

std::string YieldCountingForms::GetText(const std::string& w, const std::string& c) { return inner_->GetText(w, c); }
void YieldCountingForms::SetText(const std::string& w, const std::string& c, const std::string& text) {
  inner_->SetText(w, c, text);
}
bool YieldCountingForms::IsChecked(const std::string& w, const std::string& c) { return inner_->IsChecked(w, c); }
void YieldCountingForms::SetChecked(const std::string& w, const std::string& c, bool checked) {
  inner_->SetChecked(w, c, checked);
}
void YieldCountingForms::SetEnabled(const std::string& w, const std::string& c, bool enabled) {
  inner_->SetEnabled(w, c, enabled);
}
bool YieldCountingForms::IsEnabled(const std::string& w, const std::string& c) { return inner_->IsEnabled(w, c); }
void YieldCountingForms::SetVisible(const std::string& w, const std::string& c, bool visible) {
  inner_->SetVisible(w, c, visible);
}
bool YieldCountingForms::IsVisible(const std::string& w, const std::string& c) { return inner_->IsVisible(w, c); }
int YieldCountingForms::GetCurrentIndex(const std::string& w, const std::string& c) {
  return inner_->GetCurrentIndex(w, c);
}
void YieldCountingForms::SetCurrentIndex(const std::string& w, const std::string& c, int index) {
  inner_->SetCurrentIndex(w, c, index);
}
void YieldCountingForms::SetStatusText(const std::string& w, const std::string& c, int part, const std::string& text) {
  inner_->SetStatusText(w, c, part, text);
}
void YieldCountingForms::SetToolbarButtonEnabled(const std::string& w, const std::string& c, int button, bool enabled) {
  inner_->SetToolbarButtonEnabled(w, c, button, enabled);
}
int YieldCountingForms::ListRowCount(const std::string& w, const std::string& l) { return inner_->ListRowCount(w, l); }
int YieldCountingForms::ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells,
                                      bool show) {
  // The owner's appends are left out, so the owner is never held.
  if (std::this_thread::get_id() != owner_) {
    // The first append through this object starts a fresh count: a thread that appended 5 rows
    // through another backend counts 1 here, not 6.
    if (threadRows.backend != this) threadRows = {this, 0};
    ++threadRows.rows;
  }
  return inner_->ListAppendRow(w, l, cells, show);
}
int YieldCountingForms::ListInsertRow(const std::string& w, const std::string& l, int row) {
  return inner_->ListInsertRow(w, l, row);
}
void YieldCountingForms::ListDeleteRow(const std::string& w, const std::string& l, int row) {
  inner_->ListDeleteRow(w, l, row);
}
void YieldCountingForms::ListClear(const std::string& w, const std::string& l) { inner_->ListClear(w, l); }
std::string YieldCountingForms::ListGetCell(const std::string& w, const std::string& l, int row, int column) {
  return inner_->ListGetCell(w, l, row, column);
}
void YieldCountingForms::ListSetCell(const std::string& w, const std::string& l, int row, int column,
                                     const std::string& text) {
  inner_->ListSetCell(w, l, row, column, text);
}
void YieldCountingForms::ListSetImage(const std::string& w, const std::string& l, int row, int image) {
  inner_->ListSetImage(w, l, row, image);
}
int YieldCountingForms::ListSelectedRow(const std::string& w, const std::string& l) {
  return inner_->ListSelectedRow(w, l);
}
void YieldCountingForms::ListSelectRow(const std::string& w, const std::string& l, int row) {
  inner_->ListSelectRow(w, l, row);
}
void YieldCountingForms::ListEnsureVisible(const std::string& w, const std::string& l, int row) {
  inner_->ListEnsureVisible(w, l, row);
}
void YieldCountingForms::ListSetItemData(const std::string& w, const std::string& l, int row, int64_t data) {
  inner_->ListSetItemData(w, l, row, data);
}
void YieldCountingForms::ListSortByItemData(const std::string& w, const std::string& l,
                                            const forms::ItemDataLess& less) {
  inner_->ListSortByItemData(w, l, less);
}

void YieldCountingForms::ProcessEvents() {
  // Read before a hold: a test that ends while a worker is held leaves this
  // object behind, and the worker goes on once its run is stopped.
  forms::Backend* const inner = inner_;
  if (std::this_thread::get_id() != owner_) {
    ++worker_yields_;
    // A worker that never appended through this object is never held, whatever the row threshold.
    if (threadRows.backend == this) {
      std::function<bool()> release;
      {
        std::lock_guard<std::mutex> guard(hold_mutex_);
        // The predicate is copied under the lock and polled outside it, so a new hold can be set
        // while a worker waits; that worker keeps polling its own copy.
        if (threadRows.rows >= hold_after_rows_) release = release_;
      }
      while (release && !release()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Uses the inner pointer read before the hold.
  inner->ProcessEvents();
}

// A later call replaces both values; an empty predicate means later yields are not held.
void YieldCountingForms::HoldWorkersAfterTheirRowsUntil(std::function<bool()> release, int rows) {
  std::lock_guard<std::mutex> guard(hold_mutex_);
  release_ = std::move(release);
  hold_after_rows_ = rows;
}

std::string YieldCountingForms::PeekText(const std::string& w, const std::string& c) { return inner_->PeekText(w, c); }
void YieldCountingForms::PostText(const std::string& w, const std::string& c, const std::string& text) {
  inner_->PostText(w, c, text);
}
void YieldCountingForms::PostTextWhile(const std::string& w, const std::string& c, const std::string& text,
                                       const std::function<bool()>& wanted) {
  inner_->PostTextWhile(w, c, text, wanted);
}
void YieldCountingForms::PostStatusText(const std::string& w, const std::string& c, int part,
                                        const std::string& text) {
  inner_->PostStatusText(w, c, part, text);
}
std::vector<std::string> YieldCountingForms::ListGetColumn(const std::string& w, const std::string& l, int column) {
  return inner_->ListGetColumn(w, l, column);
}
forms::Cells YieldCountingForms::ListGetRow(const std::string& w, const std::string& l, int row, int columns) {
  return inner_->ListGetRow(w, l, row, columns);
}
void YieldCountingForms::ListSetColumn(const std::string& w, const std::string& l, int column,
                                       const std::vector<std::string>& texts) {
  inner_->ListSetColumn(w, l, column, texts);
}
void YieldCountingForms::ListSetAllItemData(const std::string& w, const std::string& l,
                                            const std::vector<int64_t>& data) {
  inner_->ListSetAllItemData(w, l, data);
}
