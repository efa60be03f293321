/*
 * Carries out the main window's toolbar and menu commands and sets the mode buttons' hints. The
 * five window menu entries all go through OnToolbarCommand with an even position. It first refuses
 * while a generation run holds a generate button disabled, then fills and shows the window that
 * the position picks. Windows are looked up by object name on every call.
 */
#include "ui/main_window_commands.h"

#include <QComboBox>

#include "frame/globals.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "platform/ini_file.h"
#include "platform/qt/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/character_lookup_window.h"
#include "ui/date_lists.h"
#include "ui/main_window.h"
#include "ui/name_score_window.h"
#include "ui/startup_exit.h"
#include "ui/texts.h"
#include "ui/widget_factory.h"

namespace {

// Null when no window has that object name or when that window is not a MainWindow, so every
// caller checks it.
MainWindow* Main() { return qobject_cast<MainWindow*>(platform::FindWindowByName(QStringLiteral("TalvoRarUzuMain"))); }

QComboBox* Combo(const char* window, const char16_t* name) {
  return platform::FindControlAs<QComboBox>(QString::fromLatin1(window), QString::fromUtf16(name));
}

// A window that lives hidden for the whole run, shown now without modality
// or with it, owned by the main window.
void ShowOwnedBy(QWidget* window, QWidget* owner, Qt::WindowModality modality) {
  if (window == nullptr) return;
  // Reparenting resets the window flags, so Qt::Window is passed again; the window stays top-level
  // over its owner instead of becoming a child widget inside it.
  if (owner != nullptr && window->parentWidget() != owner) window->setParent(owner, window->windowFlags() | Qt::Window);
  window->setWindowModality(modality);
  window->show();
  window->raise();
  window->activateWindow();
}

void ShowBirthChartWindow() {
  QWidget* window = platform::FindWindowByName(QString::fromLatin1(kBirthChartWindowName));
  ShowOwnedBy(window, Main(), Qt::NonModal);
  // Joins the main window's four date combos with their unit characters; for example, texts A, B,
  // C and D give A年B月C日D时.
  const std::string date = forms::GetText(kMainWindowName, "组合框_年份") + "年" +
                           forms::GetText(kMainWindowName, "组合框_月份") + "月" +
                           forms::GetText(kMainWindowName, "组合框_日子") + "日" +
                           forms::GetText(kMainWindowName, "组合框_时间") + "时";
  forms::SetText(kBirthChartWindowName, "透明标签_起名日期", date);
  // Only the year list starts at kDefaultYearIndex; month, day and hour start at their first item.
  FillCombo(Combo(kBirthChartWindowName, u"组合框_八字年份"), YearItems(), kDefaultYearIndex);
  FillCombo(Combo(kBirthChartWindowName, u"组合框_八字月份"), MonthItems(), 0);
  FillCombo(Combo(kBirthChartWindowName, u"组合框_八字日子"), DayItems(), 0);
  FillCombo(Combo(kBirthChartWindowName, u"组合框_八字时间"), HourItems(), 0);
}

void OpenNameScoreWindow() {
  LoadNameScoreWindow();
  forms::SetText(kNameScoreWindowName, "编辑框_评分名字",
                 platform::ReadIniValue(configFilePath, kSettingsSection, "评分名字"));
  forms::SetText(kNameScoreWindowName, "编辑框_评分姓氏", forms::GetText(kMainWindowName, "编辑框_姓氏"));
  // Appended: a window opened anew has empty lists.
  const std::pair<const char16_t*, QStringList> lists[] = {
      {u"组合框_评分年份", YearItems()}, {u"组合框_评分月份", MonthItems()}, {u"组合框_评分日子", DayItems()},
      {u"组合框_评分时间", HourItems()}, {u"组合框_评分分钟", MinuteItems()}};
  for (const auto& [name, items] : lists) {
    if (QComboBox* combo = Combo(kNameScoreWindowName, name)) {
      combo->addItems(items);
      // The year list is picked out by comparing its items with a fresh YearItems(), not by its
      // name; a combo that is not found is skipped.
      combo->setCurrentIndex(items == YearItems() ? kDefaultYearIndex : 0);
    }
  }
}

void SetHint(int icon, const char16_t* hint) {
  // Does nothing when the main window is not found; the icon numbers run from 0 for classic to 6
  // for super-auspicious.
  if (MainWindow* main = Main()) main->SetModeHint(icon, QString::fromUtf16(hint));
}

}  // namespace

void OnToolbarCommand(int position) {
  // A high-score, super-auspicious or combination run (paused or not) keeps
  // its generate button disabled until it ends.
  if (!forms::IsEnabled(kMainWindowName, "按钮_再生成一次") || !forms::IsEnabled(kMainWindowName, "按钮_超吉生成") ||
      !forms::IsEnabled(kMainWindowName, "按钮_组合起名")) {
    // One disabled button is enough to refuse, whatever position was asked for.
    ShowMessage(kRunActiveRefusal);
    return;
  }
  // Only positions 0, 2, 4, 6 and 8 act; any other value falls to default and does nothing once
  // the check above has passed.
  switch (position) {
    case 0:
      // Position 0 opens no window; it switches 高级选择夹1 to its first page.
      forms::SetCurrentIndex(kMainWindowName, "高级选择夹1", 0);
      break;
    case 2:
      ShowBirthChartWindow();
      break;
    case 4:
      OpenNameScoreWindow();
      break;
    case 6:
      // The candidate window is shown application-modal, while the birth chart window stays
      // non-modal.
      ShowOwnedBy(platform::FindWindowByName(QString::fromLatin1(kCandidateWindowName)), Main(),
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
// Exit from the menu runs the same routine as the main window's destruction.
void OnExitSelected() { OnMainWindowDestroying(); }

void OnClassicModeClicked() { SetHint(0, u"高速生成,以好听为主,不考虑名字的五行数理等因素"); }
void OnHighScoreModeClicked() {
  SetHint(1, u"取二字名能生成10000个90分以上的高分姓名,取单字名或指定辈份的最多只能生成一千多个名字并且分数可能不高");
}
void OnPoemModeClicked() { SetHint(2, u"使用近3000位诗人的数十万诗词进行组合起名"); }
void OnCombinationModeClicked() { SetHint(3, u"使用您自定义的字进行组合起名"); }
void OnNicknameModeClicked() { SetHint(4, u"小名即为乳名,以好听为主,侧重好记好听顺口,评分不用考虑"); }
void OnEnglishModeClicked() { SetHint(5, u"有了中文名之后,还应该给宝宝起个英文名字,向国际化接轨"); }
void OnSuperAuspiciousModeClicked() {
  SetHint(6, u"系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名");
}

void OnMainTabEvent() {}
void OnSuperMenuEvent() {}
void OnModeGroupPressed() {}
