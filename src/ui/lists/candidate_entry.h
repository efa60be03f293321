// A name of one of the main window's result lists as a candidate: the lists
// hold the full name only, so the family name is the one in 编辑框_姓氏 and
// the candidate list keeps family name, CR LF, given name.
#pragma once

#include <string>

// The given name in `full_name` for the family name `family_name`: the full
// name without its first 2 bytes when the family name holds at most 2 bytes
// (one character), else without its first 4; "" when nothing is left.
std::string GivenNameAfterFamilyName(const std::string& full_name, const std::string& family_name);

// Appends family name, CR LF, given name to 超级列表框_记录列表, numbered with
// the row count plus 1 and with columns 2 to 7 of row `row` of the main
// window's list `list`, unless a row with that column 1 is listed already.
void AddCandidateFromResultRow(const std::string& list, int row, const std::string& family_name,
                               const std::string& given_name);
