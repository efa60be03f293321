/*
 * Takes the given name out of a result-list full name by byte count, and copies a result row into
 * the candidate list, skipping an entry that is already listed.
 */
#include "ui/lists/candidate_entry.h"

#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "engine/generation/name_list_row.h"
#include "platform/forms.h"
#include "ui/texts.h"

using namespace candidate_controls;

std::string GivenNameAfterFamilyName(const std::string& full_name, const std::string& family_name) {
  // For example, a 2-byte family name on a 6-byte full name keeps the last 4 bytes; any family
  // name above 2 bytes cuts 4.
  const size_t family_bytes = family_name.size() <= 2 ? 2 : 4;
  return full_name.size() > family_bytes ? full_name.substr(family_bytes) : std::string();
}

void AddCandidateFromResultRow(const std::string& list, int row, const std::string& family_name,
                               const std::string& given_name) {
  const std::string entry = family_name + "\r\n" + given_name;
  const int count = forms::ListRowCount(kCandidateWindow, kCandidateList);
  // The whole entry is compared, so the same given name under another family name is still added.
  for (int i = 0; i < count; ++i) {
    if (forms::ListGetCell(kCandidateWindow, kCandidateList, i, name_list_columns::kFullName) == entry) return;
  }
  // The new row goes last, so 3 rows give number 4.
  forms::Cells cells = {std::to_string(count + 1), entry};
  for (int column = name_list_columns::kFullName + 1; column <= name_list_columns::kScore; ++column) {
    cells.push_back(forms::ListGetCell(main_controls::kMainWindow, list, row, column));
  }
  forms::ListAppendRow(kCandidateWindow, kCandidateList, cells, false);
}
