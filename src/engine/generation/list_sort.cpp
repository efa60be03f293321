/*
 * Sorts a result list in place. It reads one column's texts, turns them into integers stored as
 * each row's item data, and lets the list sort on that data. Renumbering then rewrites column 0
 * from 1 in the new order.
 */
#include "engine/generation/list_sort.h"

#include <limits>
#include <vector>

#include "controls/main_window_controls.h"
#include "engine/generation/name_list_row.h"
#include "platform/forms.h"

namespace {

void SortAndRenumber(const std::string& list) {
  SortListByScore(main_controls::kMainWindow, list, name_list_columns::kScore);
  RenumberList(main_controls::kMainWindow, list);
  // The run kept its last row in view; the best names are now at the top.
  forms::ListEnsureVisible(main_controls::kMainWindow, list, 0);
}

}  // namespace

// Lenient parse: "  -42abc" gives -42, and "x" gives 0. Past the int32 range the value clamps to
// 2147483647, or to 2147483648 when negative, so that the negation yields -2147483648.
int32_t CellTextToInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > std::numeric_limits<int32_t>::max()) {
      value = std::numeric_limits<int32_t>::max() + static_cast<int64_t>(negative);
      break;
    }
  }
  return static_cast<int32_t>(negative ? -value : value);
}

int32_t CompareRowValues(int64_t value1, int64_t value2, int64_t /*sort_parameter*/) {
  // Answers only 1 or 0, never a negative value, so it tells "value2 first" from "not";
  // SortListByScore turns that into a strict greater-before-smaller order.
  return static_cast<int32_t>(value2) > static_cast<int32_t>(value1) ? 1 : 0;
}

int32_t CompareRowsCallback(int64_t value1, int64_t value2, int64_t sort_parameter) {
  return CompareRowValues(value1, value2, sort_parameter);
}

void SortListByScore(const std::string& window, const std::string& list, int column) {
  std::vector<std::string> texts = forms::ListGetColumn(window, list, column);
  std::vector<int64_t> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) values.push_back(CellTextToInteger(text));
  forms::ListSetAllItemData(window, list, values);
  // CompareRowsCallback(value1, value2) = 1 says that the row of value2 comes
  // first; so row a goes before row b exactly when the callback, asked about
  // (b, a), answers 1.
  forms::ListSortByItemData(window, list, [column](int64_t a, int64_t b) {
    return CompareRowsCallback(b, a, column) == 1;
  });
}

void RenumberList(const std::string& window, const std::string& list) {
  const int count = forms::ListRowCount(window, list);
  std::vector<std::string> numbers;
  // Keeps reserve from receiving a negative count.
  numbers.reserve(count > 0 ? count : 0);
  for (int i = 1; i <= count; ++i) numbers.push_back(std::to_string(i));
  forms::ListSetColumn(window, list, 0, numbers);
  // Lets the window handle pending events after the bulk rewrite of the column.
  forms::ProcessEvents();
}

void SortHighScoreList() { SortAndRenumber(main_controls::kHighScoreList); }
void SortSuperAuspiciousList() { SortAndRenumber(main_controls::kSuperList); }
void SortCombinationList() { SortAndRenumber(main_controls::kCombinationList); }
