// The control-access layer: how the core (engine, store, frame) reads and
// writes the controls of the windows without knowing any widget toolkit.
//
// A control is addressed by the name of its window and its own name, both GBK
// texts, e.g. ("TalvoRarUzuMain", "编辑框_姓氏"). Texts are GBK. Every call may
// be made from any thread: off the UI thread it is carried out on the UI
// thread while the caller waits (or, for writes whose result nobody reads, in
// order without waiting), so a worker sees the effects of its own calls in the
// order it made them. A call that names no existing control does nothing and
// returns the type's empty value ("" / false / 0 / -1 for indexes).
//
// The windows install the real backend at start-up; tests may install a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace forms {

using Cells = std::vector<std::string>;

// Compare routine for ListSortByItemData: true when the row with item data
// `a` must come before the row with item data `b`.
using ItemDataLess = std::function<bool(int64_t a, int64_t b)>;

class Backend {
 public:
  virtual ~Backend() = default;

  // Edit boxes, labels, buttons, check boxes, radio buttons, group boxes and
  // windows: their text or caption. Combo boxes: the selected item's text.
  virtual std::string GetText(const std::string& window, const std::string& control) = 0;
  virtual void SetText(const std::string& window, const std::string& control, const std::string& text) = 0;

  // Check boxes and radio buttons.
  virtual bool IsChecked(const std::string& window, const std::string& control) = 0;
  virtual void SetChecked(const std::string& window, const std::string& control, bool checked) = 0;

  // Any control (also a menu item, by its name) or a whole window (control
  // name "": the window itself).
  virtual void SetEnabled(const std::string& window, const std::string& control, bool enabled) = 0;
  virtual bool IsEnabled(const std::string& window, const std::string& control) = 0;
  virtual void SetVisible(const std::string& window, const std::string& control, bool visible) = 0;
  virtual bool IsVisible(const std::string& window, const std::string& control) = 0;

  // Combo boxes (selected item, -1 none) and tab controls (current page).
  virtual int GetCurrentIndex(const std::string& window, const std::string& control) = 0;
  virtual void SetCurrentIndex(const std::string& window, const std::string& control, int index) = 0;

  // Status bar part `part`, toolbar button `button` (0-based).
  virtual void SetStatusText(const std::string& window, const std::string& statusbar, int part,
                             const std::string& text) = 0;
  virtual void SetToolbarButtonEnabled(const std::string& window, const std::string& toolbar,
                                       int button, bool enabled) = 0;

  // Report-mode lists. Rows and columns count from 0.
  virtual int ListRowCount(const std::string& window, const std::string& list) = 0;
  // Appends a row with these cells (missing cells stay "") and image index 0;
  // when `select_and_show` is set the row is also selected and scrolled into
  // view. Returns the new row's index.
  virtual int ListAppendRow(const std::string& window, const std::string& list, const Cells& cells,
                            bool select_and_show) = 0;
  // Inserts an empty row before `row` (at the end when row >= count).
  virtual int ListInsertRow(const std::string& window, const std::string& list, int row) = 0;
  virtual void ListDeleteRow(const std::string& window, const std::string& list, int row) = 0;
  virtual void ListClear(const std::string& window, const std::string& list) = 0;
  virtual std::string ListGetCell(const std::string& window, const std::string& list, int row, int column) = 0;
  virtual void ListSetCell(const std::string& window, const std::string& list, int row, int column,
                           const std::string& text) = 0;
  virtual void ListSetImage(const std::string& window, const std::string& list, int row, int image) = 0;
  virtual int ListSelectedRow(const std::string& window, const std::string& list) = 0;
  virtual void ListSelectRow(const std::string& window, const std::string& list, int row) = 0;
  virtual void ListEnsureVisible(const std::string& window, const std::string& list, int row) = 0;
  virtual void ListSetItemData(const std::string& window, const std::string& list, int row, int64_t data) = 0;
  // Reorders the rows (cells, image, item data move together) so that `less`
  // holds between neighbours.
  virtual void ListSortByItemData(const std::string& window, const std::string& list, const ItemDataLess& less) = 0;

  // Lets the UI thread process its pending events (on a worker: a no-op).
  virtual void ProcessEvents() = 0;

  // Cheap forms for work that touches a control at every one of millions of
  // steps (a generation run). Each keeps the meaning of the call it stands
  // for; the defaults are exactly those calls, so a backend overrides them
  // only to be faster.

  // The text GetText would return, read without a round trip to the UI
  // thread (a backend may answer from a copy that the UI thread keeps current
  // as the text changes).
  virtual std::string PeekText(const std::string& window, const std::string& control) {
    return GetText(window, control);
  }
  // SetText for texts that change faster than anyone can read them (progress
  // counts): the backend may skip a value that a later PostText or SetText to
  // the same control replaces before it was shown; the last text written is
  // always the one that stays, in order with the caller's other calls.
  virtual void PostText(const std::string& window, const std::string& control, const std::string& text) {
    SetText(window, control, text);
  }
  // PostText of a text that only counts while `wanted` returns true: the
  // backend asks it on the UI thread when the text is due to be shown (it
  // must touch no control) and drops the text when it returns false. A UI
  // handler that turns `wanted` false and then sets the control's text thus
  // keeps that text however late the worker's last post comes.
  virtual void PostTextWhile(const std::string& window, const std::string& control, const std::string& text,
                             const std::function<bool()>& wanted) {
    if (wanted()) SetText(window, control, text);
  }
  // SetStatusText for texts that change faster than anyone can read them, in
  // the same sense as PostText.
  virtual void PostStatusText(const std::string& window, const std::string& statusbar, int part,
                              const std::string& text) {
    SetStatusText(window, statusbar, part, text);
  }
  // The texts of `column` of every row of a list, top to bottom, in one access.
  virtual std::vector<std::string> ListGetColumn(const std::string& window, const std::string& list, int column) {
    std::vector<std::string> texts;
    int count = ListRowCount(window, list);
    texts.reserve(count > 0 ? count : 0);
    for (int row = 0; row < count; ++row) texts.push_back(ListGetCell(window, list, row, column));
    return texts;
  }
  // The texts of columns 0 to `columns` - 1 of `row` ("" for a column, or a
  // row, that does not exist), in one access.
  virtual Cells ListGetRow(const std::string& window, const std::string& list, int row, int columns) {
    Cells cells;
    for (int column = 0; column < columns; ++column) cells.push_back(ListGetCell(window, list, row, column));
    return cells;
  }
  // Sets column `column` of rows 0, 1, ... to `texts` (rows beyond the list's
  // end are left out), in one access.
  virtual void ListSetColumn(const std::string& window, const std::string& list, int column,
                             const std::vector<std::string>& texts) {
    int count = ListRowCount(window, list);
    for (int row = 0; row < count && row < static_cast<int>(texts.size()); ++row) {
      ListSetCell(window, list, row, column, texts[row]);
    }
  }
  // Sets the item data of rows 0, 1, ... to `data` (rows beyond the list's end
  // are left out), in one access.
  virtual void ListSetAllItemData(const std::string& window, const std::string& list,
                                  const std::vector<int64_t>& data) {
    int count = ListRowCount(window, list);
    for (int row = 0; row < count && row < static_cast<int>(data.size()); ++row) {
      ListSetItemData(window, list, row, data[row]);
    }
  }
};

// Installs the backend that every call below goes to (null: none; every call
// then does nothing). The caller keeps ownership.
void SetBackend(Backend* backend);
Backend* CurrentBackend();

// Convenience forwarders to the installed backend, with the empty values when
// none is installed.
std::string GetText(const std::string& window, const std::string& control);
void SetText(const std::string& window, const std::string& control, const std::string& text);
bool IsChecked(const std::string& window, const std::string& control);
void SetChecked(const std::string& window, const std::string& control, bool checked);
void SetEnabled(const std::string& window, const std::string& control, bool enabled);
bool IsEnabled(const std::string& window, const std::string& control);
void SetVisible(const std::string& window, const std::string& control, bool visible);
bool IsVisible(const std::string& window, const std::string& control);
int GetCurrentIndex(const std::string& window, const std::string& control);
void SetCurrentIndex(const std::string& window, const std::string& control, int index);
void SetStatusText(const std::string& window, const std::string& statusbar, int part, const std::string& text);
void SetToolbarButtonEnabled(const std::string& window, const std::string& toolbar, int button, bool enabled);
int ListRowCount(const std::string& window, const std::string& list);
int ListAppendRow(const std::string& window, const std::string& list, const Cells& cells, bool select_and_show);
int ListInsertRow(const std::string& window, const std::string& list, int row);
void ListDeleteRow(const std::string& window, const std::string& list, int row);
void ListClear(const std::string& window, const std::string& list);
std::string ListGetCell(const std::string& window, const std::string& list, int row, int column);
void ListSetCell(const std::string& window, const std::string& list, int row, int column, const std::string& text);
void ListSetImage(const std::string& window, const std::string& list, int row, int image);
int ListSelectedRow(const std::string& window, const std::string& list);
void ListSelectRow(const std::string& window, const std::string& list, int row);
void ListEnsureVisible(const std::string& window, const std::string& list, int row);
void ListSetItemData(const std::string& window, const std::string& list, int row, int64_t data);
void ListSortByItemData(const std::string& window, const std::string& list, const ItemDataLess& less);
void ProcessEvents();
std::string PeekText(const std::string& window, const std::string& control);
void PostText(const std::string& window, const std::string& control, const std::string& text);
void PostTextWhile(const std::string& window, const std::string& control, const std::string& text,
                   const std::function<bool()>& wanted);
void PostStatusText(const std::string& window, const std::string& statusbar, int part, const std::string& text);
std::vector<std::string> ListGetColumn(const std::string& window, const std::string& list, int column);
Cells ListGetRow(const std::string& window, const std::string& list, int row, int columns);
void ListSetColumn(const std::string& window, const std::string& list, int column,
                   const std::vector<std::string>& texts);
void ListSetAllItemData(const std::string& window, const std::string& list, const std::vector<int64_t>& data);

}  // namespace forms
