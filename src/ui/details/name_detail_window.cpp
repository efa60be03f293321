/*
 * Builds and drives the name detail window: a PageWindow holding a tab widget with six tabs, each
 * with one browser. Each event finds the window again by object name instead of keeping a pointer.
 * OpenNameDetails runs the analysis and presents the window. It then writes one page file per
 * character plus the family-name page and reveals the matching tabs. Tabs 1 to 5 load their files
 * only when they become current, so files written after the window opened still show. Closing
 * clears the object name, so DetailWindow returns null afterwards and the next request builds a
 * new window.
 */
#include "ui/details/name_detail_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <array>

#include "controls/detail_window_controls.h"
#include "controls/main_window_controls.h"
#include "engine/analyze_name.h"
#include "engine/page_file.h"
#include "frame/split_characters.h"
#include "widgets/browser_view.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/details/page_print.h"
#include "ui/details/page_window.h"
#include "ui/details/pages/character_page.h"
#include "ui/details/pages/surname_page.h"
#include "ui/texts.h"

using namespace detail_controls;

namespace {

// One tab and one browser per index 0 to 5; Browser and OnDetailTabChanged treat any index outside
// that range as no tab.
constexpr int kTabCount = 6;
// The last tab: the family-name page.
constexpr int kSurnameTab = 5;

// The path DataFilePath gives for `file`, as a QString for BrowserView::Navigate; e.g.
// "temp3.html" gives the path of data/temp3.html.
QString DataFile(const std::string& file) { return platform::FromPath(DataFilePath(file)); }

// The shared page frame plus a tab widget whose six tabs each hold a plain page widget with one
// browser; the tab widget's current-tab signal goes to OnDetailTabChanged.
class NameDetailWindow : public PageWindow {
 public:
  explicit NameDetailWindow(QWidget* owner)
      : PageWindow(owner, kDetailWindow, kDetailForm, &OnDetailToolbarClicked, kDetailSeparator,
                   &OnDetailWindowResized) {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(platform::FromGbk(kDetailTabs));
    tabs_->setGeometry(3, 42, 864, 440);
    // Browsers are named with kDetailBrowserPrefix and tab + 1, so tab 0's browser takes suffix 1
    // and tab 5's suffix 6.
    for (int tab = 0; tab < kTabCount; ++tab) {
      auto* page = new QWidget;
      browsers_[tab] = new widgets::BrowserView(page);
      browsers_[tab]->setObjectName(platform::FromGbk(kDetailBrowserPrefix) + QString::number(tab + 1));
      browsers_[tab]->setGeometry(0, 0, 849, 403);
      tabs_->addTab(page, QString());
    }
    // Added after the tabs and browsers exist, as AddStatusBar requires.
    AddStatusBar(kDetailStatusBar);
    ResetToOpeningState();
    // KeepWhole reads the tab widget's minimum size hint, so it must run after the tabs and
    // browsers are built.
    KeepWhole(tabs_);
    // Connected last, so the current-tab change from adding the first tab calls no handler;
    // OnDetailTabChanged would ignore tab 0 anyway.
    connect(tabs_, &QTabWidget::currentChanged, this, [](int tab) { OnDetailTabChanged(tab); });
  }

  // Caption 姓名详细解释, tab 0 current and the only tab shown, tabs 1 to 5
  // captioned "1" to "5" and empty.
  void ResetToOpeningState() {
    setWindowTitle(QStringLiteral(u"姓名详细解释"));
    tabs_->setCurrentIndex(0);  // before hiding, so no hidden tab becomes current
    tabs_->setTabText(0, QStringLiteral(u"姓名详细解释"));
    for (int tab = 1; tab < kTabCount; ++tab) {
      tabs_->setTabVisible(tab, false);
      tabs_->setTabText(tab, QString::number(tab));
      // A reused window thus shows none of the previous name's character pages until a tab becomes
      // current again and reloads its file.
      browsers_[tab]->clear();
    }
  }

  // Only reveals and captions the tab; its page is loaded when the tab becomes current, in
  // OnDetailTabChanged.
  void ShowTab(int tab, const QString& caption) {
    tabs_->setTabVisible(tab, true);
    tabs_->setTabText(tab, caption);
  }

  // Null for an index outside 0 to 5, so a caller passing CurrentTab or an event's index never
  // reads past browsers_.
  widgets::BrowserView* Browser(int tab) const { return tab >= 0 && tab < kTabCount ? browsers_[tab] : nullptr; }
  int CurrentTab() const { return tabs_->currentIndex(); }

  // Keeps the tab widget 1 x 70 smaller than the window, matching KeepPageWindowWhole's least
  // size, and each browser a further 7 x 34 smaller; e.g. an 876 x 534 window gives tabs of 875 x
  // 464 and browsers of 868 x 430.
  void FitToClientArea() {
    const int w = width();
    const int h = height();
    tabs_->resize(w - 1, h - 70);
    for (widgets::BrowserView* browser : browsers_) browser->resize(w - 8, h - 104);
    FitChrome();
  }

 private:
  QTabWidget* tabs_;
  // The constructor fills all six entries, so the loop in FitToClientArea meets no null.
  std::array<widgets::BrowserView*, kTabCount> browsers_{};
};

// Null when no window exists or a closed one has already dropped its name; the cast also rejects
// any other widget found under that name.
NameDetailWindow* DetailWindow() {
  return dynamic_cast<NameDetailWindow*>(widgets::FindWindowByName(platform::FromGbk(kDetailWindow)));
}

// The window in its opening state, in front, owned by the main window. While
// a modal window is open (the candidate window is shown modal) the detail
// window belongs to that one instead, or the modal window would block it.
NameDetailWindow* PresentDetailWindow() {
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = widgets::FindWindowByName(platform::FromGbk(main_controls::kMainWindow));
  NameDetailWindow* window = DetailWindow();
  // A new window loads the score page through OnDetailWindowCreated, while a reused one is reset
  // and navigated here.
  if (window == nullptr) {
    window = new NameDetailWindow(owner);
    OnDetailWindowCreated();
  } else {
    // Passing the current flags keeps it a separate window instead of a child widget; it moves
    // under a modal window opened since, or back under the main window.
    if (window->parentWidget() != owner) window->setParent(owner, window->windowFlags());
    window->ResetToOpeningState();
    window->Browser(0)->Navigate(DataFile("temp.html"));  // the new score page
  }
  // A minimized window is restored, since show alone would leave it minimized.
  if (window->isMinimized()) window->showNormal();
  else window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace

void OpenNameDetails(const std::string& caption, const std::string& family_name, const std::string& given_name) {
  if (family_name.empty() || given_name.empty()) return;
  NameAnalysis record;
  AnalyzeName(family_name, given_name, &record);
  TextArray characters;
  // k counts from 1 so that tab k and temp<k>.html match; e.g. a three-character full name gives
  // temp1 to temp3.html and tabs 1 to 3.
  SplitCharacters(family_name + given_name, &characters);

  // Presented before the character pages are written; this works because tabs 1 to 5 read their
  // files only when they become current.
  NameDetailWindow* window = PresentDetailWindow();
  window->setWindowTitle(platform::FromGbk(caption + "姓名详细解释"));
  for (size_t i = 0; i < characters.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    WriteCharacterPage(characters[i], k);
    if (k < kTabCount) window->ShowTab(k, platform::FromGbk(characters[i]));
  }
  window->ShowTab(kSurnameTab, QStringLiteral(u"姓氏起源"));
  // Written after any fifth character's page, so temp5.html ends up holding the family-name page
  // that tab 5 loads.
  WriteSurnamePage(family_name);
}

// Tab 0 is loaded only here and when PresentDetailWindow reuses the window, never on a tab change.
void OnDetailWindowCreated() {
  if (NameDetailWindow* window = DetailWindow()) window->Browser(0)->Navigate(DataFile("temp.html"));
}

void OnDetailTabChanged(int tab) {
  NameDetailWindow* window = DetailWindow();
  // Only tabs 1 to 5 have their own page files; e.g. tab 3 loads data/temp3.html.
  if (window == nullptr || tab < 1 || tab >= kTabCount) return;
  window->Browser(tab)->Navigate(DataFile("temp" + std::to_string(tab) + ".html"));
}

void OnDetailToolbarClicked(int button) {
  NameDetailWindow* window = DetailWindow();
  if (window == nullptr) return;
  // Indexes count the toolbar's separators, so 8 is 打印 and 10 退出; close() runs closeEvent, which
  // drops the window's name before the deferred delete.
  if (button == 8) PrintBrowserPage(window->Browser(window->CurrentTab()));
  else if (button == 10) window->close();
}

void OnDetailWindowResized() {
  if (NameDetailWindow* window = DetailWindow()) window->FitToClientArea();
}
