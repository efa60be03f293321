// The windows at their form sizes with the fonts the set-up installs: every
// control of the main window fits the window at 883 × 580 unclipped, and
// every label of every window is big enough for its whole text. With
// NAMESMITH_SHOTS_DIR set, the main window's pages are saved there as PNG
// under a few skins, for a look by eye.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

#include <map>
#include <set>

#include "support/main_window_fixture.h"
#include "ui/web/about_window.h"
#include "ui/web/consultation_window.h"
#include "ui/details/character_lookup_window.h"
#include "ui/details/name_detail_window.h"
#include "ui/generation/generation_char_window.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/waiting_window.h"
#include "ui/skins/skins.h"

namespace {

// Why `control` is cut off at its place in `window`: reaches out of the
// window or of a widget holding it; empty when it is not.
std::string Placement(QWidget* control, QWidget* window) {
  const QRect inside(control->mapTo(window, QPoint(0, 0)), control->size());
  std::string why;
  if (!window->rect().contains(inside)) why += " outside the window";
  for (QWidget* parent = control->parentWidget(); parent != window && parent != nullptr;
       parent = parent->parentWidget()) {
    if (!parent->rect().contains(QRect(control->mapTo(parent, QPoint(0, 0)), control->size()))) {
      why += " cut by " + parent->objectName().toStdString() + "(" + parent->metaObject()->className() + ")";
      break;
    }
  }
  return why;
}

// Why `control` does not show whole at its place in `window`; empty when it does.
std::string Clipping(QWidget* control, QWidget* window) {
  std::string why = Placement(control, window);
  const auto* label = qobject_cast<QLabel*>(control);
  // An edit box's hint asks for room to type; its least size shows a line.
  // A wrapping label needs the height of its lines at its width.
  QSize needed = qobject_cast<QLineEdit*>(control) != nullptr ? control->minimumSizeHint() : control->sizeHint();
  if (label != nullptr && label->wordWrap()) needed = QSize(control->width(), label->heightForWidth(control->width()));
  if (control->height() < needed.height()) why += " lower than its text";
  if (control->width() < needed.width()) why += " narrower than its text";
  if (why.empty()) return why;
  return control->metaObject()->className() + std::string(" ") + control->objectName().toStdString() + " \"" +
         (label != nullptr ? label->text().toStdString() : "") + "\" " + std::to_string(control->width()) + "x" +
         std::to_string(control->height()) + " needs " + std::to_string(needed.width()) + "x" +
         std::to_string(needed.height()) + ":" + why;
}

// The visible controls of `window` that show a text or take an input, those
// inside scrolled areas aside (they scroll by design).
std::vector<QWidget*> VisibleControls(QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || widget->window() != window) continue;
    const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                         qobject_cast<QComboBox*>(widget) != nullptr || qobject_cast<QLineEdit*>(widget) != nullptr ||
                         (qobject_cast<QLabel*>(widget) != nullptr && !qobject_cast<QLabel*>(widget)->text().isEmpty());
    if (!control || qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) continue;
    bool scrolled = false;
    for (QWidget* parent = widget->parentWidget(); parent != window; parent = parent->parentWidget()) {
      if (qobject_cast<QAbstractScrollArea*>(parent) != nullptr) scrolled = true;
    }
    if (!scrolled) controls.push_back(widget);
  }
  return controls;
}

// The visible scrolled areas of `window` (pages, lists, text boxes), those
// inside other scrolled areas aside.
std::vector<QWidget*> VisibleViews(QWidget* window) {
  std::vector<QWidget*> views;
  for (QAbstractScrollArea* view : window->findChildren<QAbstractScrollArea*>()) {
    if (!view->isVisibleTo(window) || view->window() != window) continue;
    bool nested = false;
    for (QWidget* parent = view->parentWidget(); parent != window; parent = parent->parentWidget()) {
      if (qobject_cast<QAbstractScrollArea*>(parent) != nullptr) nested = true;
    }
    if (!nested) views.push_back(view);
  }
  return views;
}

void SaveShot(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("NAMESMITH_SHOTS_DIR");
  if (!dir.isEmpty()) window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class WindowFitTest : public MainWindowTest {
 protected:
  // The main window as the program opens it (in the start-up skin, the
  // database loaded), shown; null when it did not open.
  QWidget* StartShownMainWindow() {
    LoadSkinModule();
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    QWidget* main = Window("TalvoRarUzuMain");
    if (main != nullptr) main->show();
    return main;
  }
};

// Sizes depend on the skin's metrics: the test runs without a skin and under
// the start-up skin, the dark one and the red one.
TEST_F(WindowFitTest, MainWindowShowsEveryControlWholeAtItsFormSize) {
  LoadSkinModule();
  LoadStartWindow();
  QWidget* main = Window("TalvoRarUzuMain");
  ASSERT_NE(main, nullptr);
  auto* tabs = widgets::FindControlAs<QTabWidget>(QStringLiteral("TalvoRarUzuMain"), QStringLiteral(u"高级选择夹1"));
  ASSERT_NE(tabs, nullptr);
  const struct {
    const char* name;
    int position;  // 0: no skin
  } skins[] = {{"plain", 0}, {"summer", kSkinSummer}, {"time-travel", kSkinTimeTravel}, {"china-red", kSkinChinaRed}};
  for (const auto& skin : skins) {
    if (skin.position == 0) {
      qApp->setStyleSheet(QString());
    } else {
      ApplySkin(SkinAtPosition(skin.position));
    }
    main->resize(883, 580);
    main->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->size(), QSize(883, 580)) << skin.name;
    for (int page : {0, 1, 2, 3, 4, 5, 9, 10}) {
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
      for (QWidget* control : VisibleControls(main)) {
        EXPECT_EQ(Clipping(control, main), "") << skin.name << " page " << page;
      }
      SaveShot(main, QStringLiteral("main-%1-page%2").arg(QLatin1String(skin.name)).arg(page));
    }
    // The first menu as a run leaves it: 模式选择 disabled.
    auto* menu = main->findChild<QMenu*>(QStringLiteral(u" 菜  单 [&C]"));
    ASSERT_NE(menu, nullptr);
    forms::SetEnabled(Main(), "模式选择", false);
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    SaveShot(menu, QStringLiteral("menu-%1").arg(QLatin1String(skin.name)));
    forms::SetEnabled(Main(), "模式选择", true);
  }
  EXPECT_TRUE(SkinModule.Unload());
  qApp->setStyleSheet(QString());
}

// Every window with labels, opened as the program opens it (in the start-up
// skin), the main window's progress box shown as a run shows it.
TEST_F(WindowFitTest, EveryLabelOfEveryWindowShowsItsWholeText) {
  QWidget* main = StartShownMainWindow();
  ASSERT_NE(main, nullptr);
  forms::SetVisible(Main(), "外形框_运行过程显示", true);
  OnToolbarCommand(2);  // 生辰八字
  OnToolbarCommand(4);  // 姓名评分
  OnToolbarCommand(8);  // 新华字典
  OnGenerationCharLabelReleased();
  LoadAboutWindow();
  LoadWaitingWindow(main)->show();
  QCoreApplication::processEvents();
  std::set<QString> seen;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    seen.insert(window->objectName());
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->isVisibleTo(window)) continue;
      EXPECT_EQ(Clipping(label, window), "") << window->objectName().toStdString();
    }
    SaveShot(window, window->objectName());
  }
  for (const char* name : {"TalvoRarUzuMain", "BirthChartWindow", "NameScoreWindow", "CharacterLookupWindow",
                           "GenerationCharWindow", "AboutUs", "WaitingWindow"}) {
    EXPECT_EQ(seen.count(QString::fromLatin1(name)), 1u) << name;
  }
  EXPECT_TRUE(SkinModule.Unload());
  qApp->setStyleSheet(QString());
}

// Every window that can be resized stops at a least size at which all its
// controls still show as whole inside it as when it opened, and no page,
// list or text box is cut off (in the start-up skin, every window open as
// the program opens it).
TEST_F(WindowFitTest, EveryResizableWindowKeepsItsControlsWholeAtItsLeastSize) {
  QWidget* main = StartShownMainWindow();
  ASSERT_NE(main, nullptr);
  OnToolbarCommand(2);  // 生辰八字
  OnToolbarCommand(4);  // 姓名评分
  OnToolbarCommand(6);  // 备选名字
  OpenNameDetails("", "张", "三");
  LoadConsultationWindow(main);
  OnGenerationCharLabelReleased();
  OnToolbarCommand(8);  // 汉字查询
  forms::SetText("CharacterLookupWindow", "编辑框1", "张");
  OnLookupClicked();
  LoadAboutWindow();
  QCoreApplication::processEvents();
  std::set<QString> seen;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || qobject_cast<QMenu*>(window) != nullptr) continue;
    seen.insert(window->objectName());
    if (window->minimumSize() == window->maximumSize()) continue;  // not resizable
    // As opened, a page window's toolbar buttons are lower than their hint
    // yet show their text: the least size must cut nothing more.
    std::map<QWidget*, std::string> opened;
    for (QWidget* control : VisibleControls(window)) opened[control] = Clipping(control, window);
    window->resize(1, 1);
    QCoreApplication::processEvents();
    const std::string at = " at " + std::to_string(window->width()) + "x" + std::to_string(window->height());
    for (QWidget* control : VisibleControls(window)) {
      EXPECT_EQ(Clipping(control, window), opened[control]) << window->objectName().toStdString() << at;
    }
    for (QWidget* view : VisibleViews(window)) {
      EXPECT_EQ(Placement(view, window), "") << window->objectName().toStdString() << " "
                                             << view->objectName().toStdString() << at;
    }
    SaveShot(window, window->objectName() + QStringLiteral("-least"));
  }
  for (const char* name : {"TalvoRarUzuMain", "BirthChartWindow", "NameScoreWindow", "CandidateNamesWindow",
                           "NameDetailWindow", "ConsultationWindow", "GenerationCharWindow", "CharacterLookupWindow",
                           "WordPageWindow", "AboutUs"}) {
    EXPECT_EQ(seen.count(QString::fromLatin1(name)), 1u) << name;
  }
  EXPECT_TRUE(SkinModule.Unload());
  qApp->setStyleSheet(QString());
}

}  // namespace
