/*
 * Each master click runs one routine on its row index, which also picks the master from kMasters
 * and ends the names of that row's element boxes. When the master is checked, the routine first
 * unchecks the masters it excludes. It then enables or disables its own row's boxes to match the
 * master's new state.
 */
#include "ui/generation/element_filter_masters.h"

#include <string>

#include "controls/main_window_controls.h"
#include "platform/forms.h"

namespace {

using namespace main_controls;

const std::string* const kMasters[4] = {&kSecondCharMaster, &kThirdCharMaster, &kMustHaveMaster,
                                        &kMustNotHaveMaster};

bool IsPositionRow(int row) { return row < 2; }

// Whether the master of `row` excludes the master of `other`.
bool Excludes(int row, int other) {
  if (other == row) return false;
  // For example, row 0 excludes rows 2 and 3 but not row 1, while row 2 excludes rows 0, 1 and 3.
  return IsPositionRow(row) ? !IsPositionRow(other) : true;
}

void ApplyMasterLogic(int row) {
  const bool checked = forms::IsChecked(kMainWindow, *kMasters[row]);
  if (checked) {
    for (int other = 0; other < 4; ++other) {
      // Only the excluded master boxes are unchecked here; their rows keep whatever enabling they
      // had.
      if (Excludes(row, other)) forms::SetChecked(kMainWindow, *kMasters[other], false);
    }
  }
  for (const char* prefix : kElementBoxPrefixes) {
    forms::SetEnabled(kMainWindow, prefix + std::to_string(row), checked);
  }
}

}  // namespace

void OnSecondCharElementClicked() { ApplyMasterLogic(0); }
void OnThirdCharElementClicked() { ApplyMasterLogic(1); }
void OnAllMustHaveElementClicked() { ApplyMasterLogic(2); }
void OnAllMustNotHaveElementClicked() { ApplyMasterLogic(3); }
