/*
 * Replaces the forms backend with an in-memory fake for a test's lifetime: the constructor
 * installs this object and remembers the previous backend, and the destructor puts that one back.
 * Each control is a Control record keyed by window and control name, created empty on first
 * access. Every public method takes the one mutex before touching a control, so the fake can be
 * driven from several threads. A list control keeps rows of cells, a parallel item_data vector and
 * a selected row, and the row methods keep the two vectors the same length. Image and scrolling
 * calls do nothing.
 */
#include "support/fake_forms.h"

#include <algorithm>
#include <numeric>

// Each fake restores whatever was installed before it, so nested fakes unwind correctly only when
// destroyed in reverse order of creation.
FakeForms::FakeForms() : previous_(forms::CurrentBackend()) { forms::SetBackend(this); }
FakeForms::~FakeForms() { forms::SetBackend(previous_); }

// operator[] creates a default Control for an unknown window and control pair, so every read
// succeeds. Callers must hold mutex_.
FakeForms::Control& FakeForms::Get(const std::string& w, const std::string& c) { return controls_[{w, c}]; }
FakeForms::Control& FakeForms::At(const std::string& w, const std::string& c) { return controls_[{w, c}]; }

// Declares a guard over mutex_ that lasts to the end of the enclosing function.
#define LOCKED std::lock_guard<std::mutex> guard(mutex_)

std::string FakeForms::GetText(const std::string& w, const std::string& c) { LOCKED; return Get(w, c).text; }
void FakeForms::SetText(const std::string& w, const std::string& c, const std::string& t) { LOCKED; Get(w, c).text = t; }
bool FakeForms::IsChecked(const std::string& w, const std::string& c) { LOCKED; return Get(w, c).checked; }
void FakeForms::SetChecked(const std::string& w, const std::string& c, bool v) { LOCKED; Get(w, c).checked = v; }
void FakeForms::SetEnabled(const std::string& w, const std::string& c, bool v) { LOCKED; Get(w, c).enabled = v; }
bool FakeForms::IsEnabled(const std::string& w, const std::string& c) { LOCKED; return Get(w, c).enabled; }
void FakeForms::SetVisible(const std::string& w, const std::string& c, bool v) { LOCKED; Get(w, c).visible = v; }
bool FakeForms::IsVisible(const std::string& w, const std::string& c) { LOCKED; return Get(w, c).visible; }
int FakeForms::GetCurrentIndex(const std::string& w, const std::string& c) { LOCKED; return Get(w, c).index; }
void FakeForms::SetCurrentIndex(const std::string& w, const std::string& c, int i) { LOCKED; Get(w, c).index = i; }
void FakeForms::SetStatusText(const std::string& w, const std::string& c, int part, const std::string& t) {
  LOCKED;
  Get(w, c).status_parts[part] = t;
}
void FakeForms::SetToolbarButtonEnabled(const std::string& w, const std::string& c, int b, bool v) {
  LOCKED;
  Get(w, c).toolbar_buttons[b] = v;
}
int FakeForms::ListRowCount(const std::string& w, const std::string& l) {
  LOCKED;
  return static_cast<int>(Get(w, l).rows.size());
}
int FakeForms::ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool show) {
  LOCKED;
  Control& list = Get(w, l);
  list.rows.push_back(cells);
  // New rows get item data 0. Passing show selects the appended row, whose index is returned.
  list.item_data.push_back(0);
  int row = static_cast<int>(list.rows.size()) - 1;
  if (show) list.selected = row;
  return row;
}
int FakeForms::ListInsertRow(const std::string& w, const std::string& l, int row) {
  LOCKED;
  Control& list = Get(w, l);
  // Out-of-range positions are clamped. For example, with 3 rows, -1 inserts at 0 and 10 inserts
  // at 3, i.e. appends; the actual index is returned.
  int at = std::clamp(row, 0, static_cast<int>(list.rows.size()));
  list.rows.insert(list.rows.begin() + at, forms::Cells());
  list.item_data.insert(list.item_data.begin() + at, 0);
  return at;
}
void FakeForms::ListDeleteRow(const std::string& w, const std::string& l, int row) {
  LOCKED;
  Control& list = Get(w, l);
  // Out-of-range deletions are ignored.
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return;
  list.rows.erase(list.rows.begin() + row);
  list.item_data.erase(list.item_data.begin() + row);
  // The selection is cleared only when it now points past the end. For example, with 3 rows and
  // row 2 selected, deleting row 0 leaves 2 rows, so the selection becomes -1; otherwise the index
  // is not shifted.
  if (list.selected >= static_cast<int>(list.rows.size())) list.selected = -1;
}
void FakeForms::ListClear(const std::string& w, const std::string& l) {
  LOCKED;
  Control& list = Get(w, l);
  list.rows.clear();
  list.item_data.clear();
  list.selected = -1;
}
std::string FakeForms::ListGetCell(const std::string& w, const std::string& l, int row, int column) {
  LOCKED;
  Control& list = Get(w, l);
  // Reading outside the rows, or past a row's cells, gives "".
  if (row < 0 || row >= static_cast<int>(list.rows.size()) || column < 0) return std::string();
  const forms::Cells& cells = list.rows[row];
  return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}
void FakeForms::ListSetCell(const std::string& w, const std::string& l, int row, int column, const std::string& t) {
  LOCKED;
  Control& list = Get(w, l);
  if (row < 0 || row >= static_cast<int>(list.rows.size()) || column < 0) return;
  forms::Cells& cells = list.rows[row];
  // Setting a cell past a row's end widens that row with empty cells.
  if (column >= static_cast<int>(cells.size())) cells.resize(column + 1);
  cells[column] = t;
}
void FakeForms::ListSetImage(const std::string&, const std::string&, int, int) {}
int FakeForms::ListSelectedRow(const std::string& w, const std::string& l) { LOCKED; return Get(w, l).selected; }
// Any index is stored as it is, without a range check.
void FakeForms::ListSelectRow(const std::string& w, const std::string& l, int row) { LOCKED; Get(w, l).selected = row; }
void FakeForms::ListEnsureVisible(const std::string&, const std::string&, int) {}
void FakeForms::ListSetItemData(const std::string& w, const std::string& l, int row, int64_t data) {
  LOCKED;
  Control& list = Get(w, l);
  // Item data for a row outside the list is ignored.
  if (row >= 0 && row < static_cast<int>(list.item_data.size())) list.item_data[row] = data;
}
void FakeForms::ListSortByItemData(const std::string& w, const std::string& l, const forms::ItemDataLess& less) {
  LOCKED;
  Control& list = Get(w, l);
  // Stable-sorts a permutation of row indexes by item data and rebuilds rows and data in that
  // order, so the two stay aligned and rows with equal data keep their order. The selected index
  // is not remapped.
  std::vector<size_t> order(list.rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return less(list.item_data[a], list.item_data[b]); });
  std::vector<forms::Cells> rows;
  std::vector<int64_t> data;
  for (size_t i : order) {
    rows.push_back(std::move(list.rows[i]));
    data.push_back(list.item_data[i]);
  }
  list.rows = std::move(rows);
  list.item_data = std::move(data);
}
