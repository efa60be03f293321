// Sorting the scored result lists by score, highest first, and numbering
// their rows from 1. Callable from the worker and from the UI thread.
#pragma once

#include <cstdint>
#include <string>

// The integer value of a cell text as the lists read it: leading blanks, an
// optional sign, then the leading decimal digits; 0 when there are none.
int32_t CellTextToInteger(const std::string& text);

// The compare routine of the list sort, given the item data of two rows:
// 1 when value2 is greater than value1 (signed 32-bit), else 0. The sort
// parameter (the sorted column) is not looked at.
int32_t CompareRowValues(int64_t value1, int64_t value2, int64_t sort_parameter);
// What the list control's sort calls: CompareRowValues with the same arguments.
int32_t CompareRowsCallback(int64_t value1, int64_t value2, int64_t sort_parameter);

// Gives every row of `list` the integer value of its text in `column` as item
// data and sorts the rows by it, a greater value before a smaller one. The
// order of rows with equal values is the list's own (the lists keep it).
void SortListByScore(const std::string& window, const std::string& list, int column);

// Column 0 of row i-1 := the decimal text of i, for every row.
void RenumberList(const std::string& window, const std::string& list);

// SortListByScore on column 7 (the score), then RenumberList, then scrolls
// the first row into view, for 超级列表框_高分起名, 超级列表框_超吉起名 and
// 超级列表框_组合列表 of the main window.
void SortHighScoreList();
void SortSuperAuspiciousList();
void SortCombinationList();
