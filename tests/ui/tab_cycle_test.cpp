// Tab walks the main window as a keyboard user meets it: from the first
// control of the page shown through every control of that page and back to
// the first; Shift+Tab takes the same stops the other way round.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "controls/main_window_controls.h"
#include "platform/qt_text.h"
#include "support/deadline.h"
#include "support/main_window_fixture.h"
#include "widgets/report_list_view.h"

namespace {

using namespace main_controls;

std::string Describe(const QWidget* widget) {
  if (widget == nullptr) return "(none)";
  return widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString();
}

std::string Describe(const std::vector<QWidget*>& widgets) {
  std::string text;
  for (const QWidget* widget : widgets) text += "\n  " + Describe(widget);
  return text;
}

// An exclusive radio button that is not checked while another of its group
// is: Tab stops only at the checked one, the arrow keys move inside the group.
bool UncheckedInCheckedGroup(QWidget* widget) {
  auto* radio = qobject_cast<QRadioButton*>(widget);
  if (radio == nullptr || radio->isChecked()) return false;
  QButtonGroup* group = radio->group();
  return group != nullptr && group->exclusive() && group->checkedButton() != nullptr;
}

// The controls of `area` that Tab stops at, in the window's focus order:
// shown, enabled, taking the focus by Tab, no part that a control passes its
// focus to.
std::vector<QWidget*> TabStops(QWidget* window, QWidget* area) {
  std::vector<QWidget*> stops;
  for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
    if (!area->isAncestorOf(widget) || !widget->isVisibleTo(window) || !widget->isEnabled()) continue;
    if ((widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr) continue;
    if (UncheckedInCheckedGroup(widget)) continue;
    stops.push_back(widget);
  }
  return stops;
}

// The widgets that hold the focus after each Tab (Shift+Tab when
// `backward`) from `start`, until the focus is back at `start` or after
// `most` keys.
std::vector<QWidget*> Walk(QWidget* start, bool backward, size_t most) {
  start->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  std::vector<QWidget*> visited;
  while (visited.size() < most) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) break;
    QTest::keyClick(focused, Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::processEvents();
    visited.push_back(QApplication::focusWidget());
    if (visited.back() == start) break;
  }
  return visited;
}

class TabCycleTest : public MainWindowTest {};

TEST_F(TabCycleTest, TabGoesThroughEveryControlOfThePageShownAndBack) {
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  QWidget* main = Window(kMainWindow.c_str());
  ASSERT_NE(main, nullptr);
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main, kHangDeadlineMs));
  auto* tabs = widgets::FindControlAs<QTabWidget>(main->objectName(), platform::FromGbk(kMainTabs));
  ASSERT_NE(tabs, nullptr);

  // The first stop of every page a user sees (the mode page's is the family
  // name box); pages 6 to 8 are never shown.
  for (int page : {0, kHighScorePage, kPoemPage, kCombinationPage, kNicknamePage, kEnglishPage,
                   kSuperAuspiciousPage, kClassicPage}) {
    tabs->setCurrentIndex(page);
    // Lists with rows, as a run leaves them.
    for (auto* list : tabs->widget(page)->findChildren<widgets::ReportListView*>()) {
      for (const char* name : {"张三", "张明"}) list->Model()->AppendRow({"1", name});
      list->Model()->Commit();
    }
    QCoreApplication::processEvents();
    const std::vector<QWidget*> stops = TabStops(main, tabs->widget(page));
    ASSERT_GE(stops.size(), 2u) << "page " << page;
    if (page == 0) {
      ASSERT_EQ(stops.front()->objectName(), platform::FromGbk(kSurnameBox));
    }

    const std::vector<QWidget*> forward = Walk(stops.front(), false, stops.size() + 3);
    std::vector<QWidget*> expected(stops.begin() + 1, stops.end());
    expected.push_back(stops.front());
    EXPECT_EQ(forward, expected) << "page " << page << ", Tab went:" << Describe(forward) << "\nexpected:"
                                 << Describe(expected);

    const std::vector<QWidget*> backward = Walk(stops.front(), true, stops.size() + 3);
    std::reverse(expected.begin(), expected.end() - 1);
    EXPECT_EQ(backward, expected) << "page " << page << ", Shift+Tab went:" << Describe(backward)
                                  << "\nexpected:" << Describe(expected);
  }
}

}  // namespace
