#include "ui/result_lists.h"

#include <QCursor>
#include <QMenu>

#include <string>

#include "engine/generation/name_list_row.h"
#include "engine/generation/run_inputs.h"
#include "platform/forms.h"
#include "platform/qt/control_lookup.h"
#include "ui/candidate_entry.h"
#include "ui/main_window.h"
#include "ui/texts.h"

namespace {

// The list whose right click opened the menu last ("" before any).
std::string menuSourceList;

void PopUpFor(const char* list) {
  menuSourceList = list;
  auto* main = qobject_cast<MainWindow*>(platform::FindWindowByName(QString::fromLatin1(kMainWindowName)));
  if (main != nullptr) main->ListMenu()->popup(QCursor::pos());
}

}  // namespace

void ResetResultListMenu() { menuSourceList.clear(); }

void OnHighScoreListRightClicked() { PopUpFor("超级列表框_高分起名"); }
void OnSuperAuspiciousListRightClicked() { PopUpFor("超级列表框_超吉起名"); }
void OnCombinationListRightClicked() { PopUpFor("超级列表框_组合列表"); }

void OnAddToCandidatesSelected() {
  // The row comes from the list the user right-clicked, whatever mode the
  // radio buttons name; without a selected row there is nothing to copy.
  if (menuSourceList.empty()) return;
  const int row = forms::ListSelectedRow(kMainWindowName, menuSourceList);
  if (row < 0) return;
  const std::string full_name = forms::ListGetCell(kMainWindowName, menuSourceList, row, name_list_columns::kFullName);
  const std::string surname = ReadSurname();
  AddCandidateFromResultRow(menuSourceList, row, surname, GivenNameAfterFamilyName(full_name, surname));
}
