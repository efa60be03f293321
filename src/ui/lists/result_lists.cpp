#include "ui/lists/result_lists.h"

#include <QCursor>
#include <QMenu>

#include <string>

#include "controls/main_window_controls.h"
#include "engine/generation/name_list_row.h"
#include "engine/generation/run_inputs.h"
#include "platform/forms.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/lists/candidate_entry.h"
#include "ui/main_window/main_window.h"
#include "ui/texts.h"

using namespace main_controls;

namespace {

// The list whose right click opened the menu last ("" before any).
std::string menuSourceList;

void PopUpFor(const std::string& list) {
  menuSourceList = list;
  auto* main = qobject_cast<MainWindow*>(widgets::FindWindowByName(platform::FromGbk(kMainWindow)));
  if (main != nullptr) main->ListMenu()->popup(QCursor::pos());
}

}  // namespace

void ResetResultListMenu() { menuSourceList.clear(); }

void OnHighScoreListRightClicked() { PopUpFor(kHighScoreList); }
void OnSuperAuspiciousListRightClicked() { PopUpFor(kSuperList); }
void OnCombinationListRightClicked() { PopUpFor(kCombinationList); }

void OnAddToCandidatesSelected() {
  // The row comes from the list the user right-clicked, whatever mode the
  // radio buttons name; without a selected row there is nothing to copy.
  if (menuSourceList.empty()) return;
  const int row = forms::ListSelectedRow(kMainWindow, menuSourceList);
  if (row < 0) return;
  const std::string full_name = forms::ListGetCell(kMainWindow, menuSourceList, row, name_list_columns::kFullName);
  const std::string surname = ReadSurname();
  AddCandidateFromResultRow(menuSourceList, row, surname, GivenNameAfterFamilyName(full_name, surname));
}
