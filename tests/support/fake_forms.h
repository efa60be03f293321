// An in-memory stand-in for the windows: remembers what the core wrote into
// each control and answers reads from it, so the core can be tested without
// widgets. Thread-safe. Installed as the forms backend while it lives.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"

// Tests call the same backend methods as the core does, so a value one side sets through a
// (window, control) pair is what the other side reads back through that pair.
class FakeForms : public forms::Backend {
 public:
  // One record holds every kind of state any control might have; each setter changes only its own
  // fields, so a text box's record also carries list fields that stay at their defaults.
  struct Control {
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    // Starts at -1 until SetCurrentIndex stores a value.
    int index = -1;
    // Keyed by the part number from SetStatusText; a part that was never set has no entry.
    std::map<int, std::string> status_parts;
    // Keyed by the button number from SetToolbarButtonEnabled; a button that was never set has no
    // entry.
    std::map<int, bool> toolbar_buttons;
    // List rows: cells, image, item data; the selected row.
    std::vector<forms::Cells> rows;
    // The values ListSetItemData stores for rows; ListSortByItemData orders rows by these values
    // with the given comparison.
    std::vector<int64_t> item_data;
    // Starts at -1 until ListSelectRow or a selecting ListAppendRow sets it.
    int selected = -1;
  };

  FakeForms();
  ~FakeForms() override;

  // Direct access for tests (no lock: use while no other thread runs).
  Control& At(const std::string& window, const std::string& control);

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
  int ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool select_and_show) override;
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
  // The fake has no event queue, so it has nothing to pump and returns at once.
  void ProcessEvents() override {}

 private:
  Control& Get(const std::string& w, const std::string& c);  // caller holds mutex_

  std::mutex mutex_;
  // Keyed by the window name and the control name together, so controls with the same name in two
  // windows are separate records.
  std::map<std::pair<std::string, std::string>, Control> controls_;
  forms::Backend* previous_;
};
