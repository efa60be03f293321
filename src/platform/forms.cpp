/*
 * Forwards each control call to the Backend last installed, which is held in one atomic pointer.
 * Every forwarder loads that pointer once into a local. It then either calls the matching virtual
 * or returns an empty value: "" for texts, false for states, 0 for the row count, -1 for indexes,
 * and nothing for writes. The null check and the call use the same loaded pointer, so a concurrent
 * SetBackend cannot put a null between them. The atomic guards only the pointer, so an installed
 * backend has to outlive every call that may have loaded it.
 */
#include "platform/forms.h"

#include <atomic>

namespace forms {
namespace {

// Null until SetBackend runs, so calls made before a backend is installed all fall through to the
// empty values.
std::atomic<Backend*> installed{nullptr};

}  // namespace

// Replaces the previous pointer without deleting or notifying it; installing null turns every
// forwarder into a no-op.
void SetBackend(Backend* backend) { installed.store(backend); }
// Gives direct access to the Backend's virtuals without the forwarders' null fallbacks, so a
// caller has to check the result for null itself.
Backend* CurrentBackend() { return installed.load(); }

std::string GetText(const std::string& window, const std::string& control) {
  Backend* b = installed.load();
  return b != nullptr ? b->GetText(window, control) : std::string();
}

void SetText(const std::string& window, const std::string& control, const std::string& text) {
  Backend* b = installed.load();
  // Writes are dropped silently without a backend; the void return gives the caller no way to
  // notice.
  if (b != nullptr) b->SetText(window, control, text);
}

bool IsChecked(const std::string& window, const std::string& control) {
  Backend* b = installed.load();
  return b != nullptr ? b->IsChecked(window, control) : false;
}

void SetChecked(const std::string& window, const std::string& control, bool checked) {
  Backend* b = installed.load();
  if (b != nullptr) b->SetChecked(window, control, checked);
}

void SetEnabled(const std::string& window, const std::string& control, bool enabled) {
  Backend* b = installed.load();
  if (b != nullptr) b->SetEnabled(window, control, enabled);
}

bool IsEnabled(const std::string& window, const std::string& control) {
  Backend* b = installed.load();
  return b != nullptr ? b->IsEnabled(window, control) : false;
}

void SetVisible(const std::string& window, const std::string& control, bool visible) {
  Backend* b = installed.load();
  if (b != nullptr) b->SetVisible(window, control, visible);
}

bool IsVisible(const std::string& window, const std::string& control) {
  Backend* b = installed.load();
  return b != nullptr ? b->IsVisible(window, control) : false;
}

int GetCurrentIndex(const std::string& window, const std::string& control) {
  Backend* b = installed.load();
  // -1 here matches the combo box's "no selected item", so having no backend reads as having no
  // selection.
  return b != nullptr ? b->GetCurrentIndex(window, control) : -1;
}

void SetCurrentIndex(const std::string& window, const std::string& control, int index) {
  Backend* b = installed.load();
  if (b != nullptr) b->SetCurrentIndex(window, control, index);
}

void SetStatusText(const std::string& window, const std::string& statusbar, int part, const std::string& text) {
  Backend* b = installed.load();
  if (b != nullptr) b->SetStatusText(window, statusbar, part, text);
}

void SetToolbarButtonEnabled(const std::string& window, const std::string& toolbar, int button, bool enabled) {
  Backend* b = installed.load();
  if (b != nullptr) b->SetToolbarButtonEnabled(window, toolbar, button, enabled);
}

int ListRowCount(const std::string& window, const std::string& list) {
  Backend* b = installed.load();
  // 0 rows rather than -1, so loops over the rows run zero times.
  return b != nullptr ? b->ListRowCount(window, list) : 0;
}

int ListAppendRow(const std::string& window, const std::string& list, const Cells& cells, bool select_and_show) {
  Backend* b = installed.load();
  // -1 is never a valid row, so a caller can tell that no row was appended.
  return b != nullptr ? b->ListAppendRow(window, list, cells, select_and_show) : -1;
}

int ListInsertRow(const std::string& window, const std::string& list, int row) {
  Backend* b = installed.load();
  return b != nullptr ? b->ListInsertRow(window, list, row) : -1;
}

void ListDeleteRow(const std::string& window, const std::string& list, int row) {
  Backend* b = installed.load();
  if (b != nullptr) b->ListDeleteRow(window, list, row);
}

void ListClear(const std::string& window, const std::string& list) {
  Backend* b = installed.load();
  if (b != nullptr) b->ListClear(window, list);
}

std::string ListGetCell(const std::string& window, const std::string& list, int row, int column) {
  Backend* b = installed.load();
  return b != nullptr ? b->ListGetCell(window, list, row, column) : std::string();
}

void ListSetCell(const std::string& window, const std::string& list, int row, int column, const std::string& text) {
  Backend* b = installed.load();
  if (b != nullptr) b->ListSetCell(window, list, row, column, text);
}

void ListSetImage(const std::string& window, const std::string& list, int row, int image) {
  Backend* b = installed.load();
  if (b != nullptr) b->ListSetImage(window, list, row, image);
}

int ListSelectedRow(const std::string& window, const std::string& list) {
  Backend* b = installed.load();
  return b != nullptr ? b->ListSelectedRow(window, list) : -1;
}

void ListSelectRow(const std::string& window, const std::string& list, int row) {
  Backend* b = installed.load();
  if (b != nullptr) b->ListSelectRow(window, list, row);
}

void ListEnsureVisible(const std::string& window, const std::string& list, int row) {
  Backend* b = installed.load();
  if (b != nullptr) b->ListEnsureVisible(window, list, row);
}

void ListSetItemData(const std::string& window, const std::string& list, int row, int64_t data) {
  Backend* b = installed.load();
  if (b != nullptr) b->ListSetItemData(window, list, row, data);
}

void ListSortByItemData(const std::string& window, const std::string& list, const ItemDataLess& less) {
  Backend* b = installed.load();
  // Without a backend, `less` is never invoked.
  if (b != nullptr) b->ListSortByItemData(window, list, less);
}

void ProcessEvents() {
  Backend* b = installed.load();
  // Without a backend there is no UI thread to pump, so this just returns.
  if (b != nullptr) b->ProcessEvents();
}

std::string PeekText(const std::string& window, const std::string& control) {
  Backend* b = installed.load();
  return b != nullptr ? b->PeekText(window, control) : std::string();
}

void PostText(const std::string& window, const std::string& control, const std::string& text) {
  Backend* b = installed.load();
  if (b != nullptr) b->PostText(window, control, text);
}

void PostTextWhile(const std::string& window, const std::string& control, const std::string& text,
                   const std::function<bool()>& wanted) {
  Backend* b = installed.load();
  // Without a backend, `wanted` is never called, so none of its effects happen and the text is
  // dropped.
  if (b != nullptr) b->PostTextWhile(window, control, text, wanted);
}

void PostStatusText(const std::string& window, const std::string& statusbar, int part, const std::string& text) {
  Backend* b = installed.load();
  if (b != nullptr) b->PostStatusText(window, statusbar, part, text);
}

std::vector<std::string> ListGetColumn(const std::string& window, const std::string& list, int column) {
  Backend* b = installed.load();
  // An empty vector, the same as the default ListGetColumn gives for a list with zero rows.
  return b != nullptr ? b->ListGetColumn(window, list, column) : std::vector<std::string>();
}

Cells ListGetRow(const std::string& window, const std::string& list, int row, int columns) {
  Backend* b = installed.load();
  // Keeps the shape of the default ListGetRow, one "" per requested column: 3 columns give {"",
  // "", ""}. A negative count is clamped to 0 because the int would otherwise become a huge size_t
  // in the vector constructor.
  return b != nullptr ? b->ListGetRow(window, list, row, columns) : Cells(columns > 0 ? columns : 0);
}

void ListSetColumn(const std::string& window, const std::string& list, int column,
                   const std::vector<std::string>& texts) {
  Backend* b = installed.load();
  // Nothing is written without a backend; with one, the default leaves out rows past the list's
  // end or past texts.size().
  if (b != nullptr) b->ListSetColumn(window, list, column, texts);
}

void ListSetAllItemData(const std::string& window, const std::string& list, const std::vector<int64_t>& data) {
  Backend* b = installed.load();
  // Like ListSetColumn, this is dropped silently when no backend is installed.
  if (b != nullptr) b->ListSetAllItemData(window, list, data);
}

}  // namespace forms
