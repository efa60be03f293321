/*
 * Routes the toolbar buttons and the first menu's items to the mode page and the secondary
 * windows. OnToolbarCommand is the one dispatcher: each menu handler calls it with the toolbar
 * position of the same command, so its refusal during a run covers both paths. Windows are looked
 * up by objectName, put under the main window and shown. The birth-chart and name-score windows
 * also take the main page's date or surname, and their date combos get the lists from date_lists.
 */
#include "ui/main_window/main_window_commands.h"

#include <QComboBox>

#include "controls/birth_chart_window_controls.h"
#include "controls/candidate_window_controls.h"
#include "controls/main_window_controls.h"
#include "controls/name_score_window_controls.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "widgets/control_lookup.h"
#include "widgets/owned_window.h"
#include "platform/qt_text.h"
#include "ui/details/character_lookup_window.h"
#include "ui/main_window/date_lists.h"
#include "ui/main_window/settings_file.h"
#include "ui/details/name_score_window.h"
#include "ui/main_window/startup_exit.h"
#include "ui/texts.h"
#include "ui/widget_factory.h"

using namespace main_controls;
namespace chart = birth_chart_controls;
namespace score = name_score_controls;

namespace {

// Looked up by objectName on each call, so it is null whenever no window carries that name;
// ShowOwnedBy then leaves the window's parent as it is.
QWidget* Main() { return widgets::FindWindowByName(platform::FromGbk(kMainWindow)); }

QComboBox* Combo(const std::string& window, const std::string& name) {
  return widgets::FindControlAs<QComboBox>(platform::FromGbk(window), platform::FromGbk(name));
}

// A window that lives hidden for the whole run, shown now without modality
// or with it, owned by the main window.
void ShowOwnedBy(QWidget* window, QWidget* owner, Qt::WindowModality modality) {
  if (window == nullptr) return;
  // Reparented only when the owner differs; setParent hides a widget, which is why show() comes
  // after it.
  if (owner != nullptr && window->parentWidget() != owner) window->setParent(owner, widgets::OwnedWindowFlags());
  window->setWindowModality(modality);
  window->show();
  window->raise();
  // Raising and activating bring a window that is already open to the front and give it focus.
  window->activateWindow();
}

void ShowBirthChartWindow() {
  QWidget* window = widgets::FindWindowByName(platform::FromGbk(chart::kBirthChartWindow));
  ShowOwnedBy(window, Main(), Qt::NonModal);
  // Only year to hour are carried over: for example 2014, 1, 1 and 0 give 2014年1月1日0时.
  const std::string date = forms::GetText(kMainWindow, kYearCombo) + "年" +
                           forms::GetText(kMainWindow, kMonthCombo) + "月" +
                           forms::GetText(kMainWindow, kDayCombo) + "日" +
                           forms::GetText(kMainWindow, kHourCombo) + "时";
  forms::SetText(chart::kBirthChartWindow, chart::kNamingDateLabel, date);
  // The chart's own date combos get the same lists, with index 43 passed for the year and 0 for
  // the others.
  FillCombo(Combo(chart::kBirthChartWindow, chart::kChartYearCombo), YearItems(), kDefaultYearIndex);
  FillCombo(Combo(chart::kBirthChartWindow, chart::kChartMonthCombo), MonthItems(), 0);
  FillCombo(Combo(chart::kBirthChartWindow, chart::kChartDayCombo), DayItems(), 0);
  FillCombo(Combo(chart::kBirthChartWindow, chart::kChartHourCombo), HourItems(), 0);
}

void OpenNameScoreWindow() {
  LoadNameScoreWindow();
  // The given name comes from the stored setting 评分名字, the surname from the main page's surname
  // box.
  forms::SetText(score::kNameScoreWindow, score::kScoreGivenNameBox, StoredSetting("评分名字"));
  forms::SetText(score::kNameScoreWindow, score::kScoreSurnameBox, forms::GetText(kMainWindow, kSurnameBox));
  // Appended: a window opened anew has empty lists.
  const std::pair<const std::string&, QStringList> lists[] = {
      {score::kScoreYearCombo, YearItems()}, {score::kScoreMonthCombo, MonthItems()},
      {score::kScoreDayCombo, DayItems()},   {score::kScoreHourCombo, HourItems()},
      {score::kScoreMinuteCombo, MinuteItems()}};
  for (const auto& [name, items] : lists) {
    if (QComboBox* combo = Combo(score::kNameScoreWindow, name)) {
      combo->addItems(items);
      // Comparing with a freshly built year list singles out the year combo: it starts at 2014
      // (index 43), every other combo at its first entry.
      combo->setCurrentIndex(items == YearItems() ? kDefaultYearIndex : 0);
    }
  }
}

}  // namespace

void OnToolbarCommand(int position) {
  // A high-score, super-auspicious or combination run (paused or not) keeps
  // its generate button disabled until it ends.
  if (!forms::IsEnabled(kMainWindow, kHighScoreAgain) || !forms::IsEnabled(kMainWindow, kSuperGenerate) ||
      !forms::IsEnabled(kMainWindow, kCombinationGenerate)) {
    // One disabled button is enough to refuse every position, including 0, which only switches
    // back to the mode page.
    ShowMessage(kRunActiveRefusal);
    return;
  }
  // Positions are even because BuildToolbar puts a separator action at each odd index between the
  // buttons.
  switch (position) {
    case 0:
      forms::SetCurrentIndex(kMainWindow, kMainTabs, 0);
      break;
    case 2:
      ShowBirthChartWindow();
      break;
    case 4:
      OpenNameScoreWindow();
      break;
    case 6:
      // Only the candidate window is application-modal: the main window takes no input while it is
      // open.
      ShowOwnedBy(widgets::FindWindowByName(platform::FromGbk(candidate_controls::kCandidateWindow)), Main(),
                  Qt::ApplicationModal);
      break;
    case 8:
      LoadCharacterLookupWindow(Main());
      break;
    default:
      break;
  }
}

void OnModeMenuSelected() { OnToolbarCommand(0); }
void OnBirthChartMenuSelected() { OnToolbarCommand(2); }
void OnNameScoreMenuSelected() { OnToolbarCommand(4); }
void OnNameRecordsMenuSelected() { OnToolbarCommand(6); }
void OnDictionaryMenuSelected() { OnToolbarCommand(8); }
// Same path as closing the window, whose closeEvent also calls OnMainWindowDestroying.
void OnExitSelected() { OnMainWindowDestroying(); }

// Connected to the tab control's page change, the menu bar's hover and the mode group's press; all
// three do nothing.
void OnMainTabEvent() {}
void OnSuperMenuEvent() {}
void OnModeGroupPressed() {}
