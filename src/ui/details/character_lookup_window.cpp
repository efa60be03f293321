/*
 * The character lookup. A small application-modal prompt window has an edit box and a query
 * button, and Return in the box triggers the button too. A WordPageWindow, built on PageWindow,
 * shows the generated explanation page in a browser view. OnLookupClicked writes the page for the
 * trimmed input to temp.html, finds the page window by name or creates it owned by the prompt,
 * then loads the page and brings the window forward. The toolbar and resize handlers look the
 * window up by name again on each call.
 */
#include "ui/details/character_lookup_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>

#include "controls/lookup_window_controls.h"
#include "engine/page_file.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"
#include "widgets/browser_view.h"
#include "widgets/control_lookup.h"
#include "widgets/owned_window.h"
#include "platform/qt_text.h"
#include "ui/details/page_print.h"
#include "ui/details/page_window.h"
#include "ui/details/pages/character_page.h"
#include "ui/widget_factory.h"

using namespace lookup_controls;

namespace {


class WordPageWindow : public PageWindow {
 public:
  // PageWindow gets the window and form names, the toolbar and resize handlers, and the
  // separator's name. Only the browser and the status bar are added here.
  explicit WordPageWindow(QWidget* owner)
      : PageWindow(owner, kWordPageWindow, kWordPageForm, &OnWordPageToolbarClicked, kWordPageSeparator,
                   &OnWordPageWindowResized) {
    browser_ = new widgets::BrowserView(this);
    browser_->setObjectName(platform::FromGbk(kWordPageBrowser));
    browser_->setGeometry(0, 40, 864, 440);
    AddStatusBar(kWordPageStatusBar);
    KeepWhole(browser_);
  }

  widgets::BrowserView* Browser() const { return browser_; }

  void FitToClientArea() {
    const int w = width();
    const int h = height();
    // The browser takes the client area minus 1 pixel of width and 70 pixels of height. FitChrome
    // arranges the rest of the window.
    browser_->resize(w - 1, h - 70);
    FitChrome();
  }

 private:
  widgets::BrowserView* browser_;
};

WordPageWindow* FindWordPageWindow() {
  // The result is null if no window has this name or if the window found is not a WordPageWindow.
  return dynamic_cast<WordPageWindow*>(widgets::FindWindowByName(platform::FromGbk(kWordPageWindow)));
}

}  // namespace

void LoadCharacterLookupWindow(QWidget* owner) {
  auto* window = new QWidget(owner, widgets::OwnedWindowFlags());
  window->setObjectName(platform::FromGbk(kLookupWindow));
  window->setProperty(widgets::kFormNameProperty, platform::FromGbk(kLookupForm));
  window->setWindowTitle(QStringLiteral(u"汉字查询"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->resize(267, 69);
  PlaceLabel(NamedLabel(kPromptLabel, QStringLiteral(u"请输入要查询的汉字:")), window, 16, 8, 136, 16);
  auto* box = Place(new QLineEdit, window, 160, 6, 32, 20);
  box->setObjectName(platform::FromGbk(kCharacterBox));
  QPushButton* lookup =
      Place(NamedButton(kLookupButton, QStringLiteral(u"查询"), &OnLookupClicked), window, 208, 3, 48, 30);
  PressOnReturn(box, lookup);  // Return in the box looks its text up, as the button does
  KeepPlacedControlsWhole(window);
  window->show();
}

void OnLookupClicked() {
  const std::string text = TrimName(forms::GetText(kLookupWindow, kCharacterBox));
  // Each lookup rewrites the same page file, so the browser always shows the latest character.
  WritePageFile("temp.html", CharacterPage(text));

  WordPageWindow* window = FindWordPageWindow();
  if (window == nullptr) {
    // The new window is owned by the prompt window, which is found by its own name.
    window = new WordPageWindow(widgets::FindWindowByName(platform::FromGbk(kLookupWindow)));
  }
  window->Browser()->Navigate(platform::FromPath(DataFilePath("temp.html")));
  window->setWindowTitle(platform::FromGbk(" 汉字[ " + text + " ]的详细解释"));
  // A minimized window needs showNormal() to come back; show() alone would leave it minimized.
  if (window->isMinimized()) window->showNormal();
  else window->show();
  window->raise();
  window->activateWindow();
}

void OnWordPageToolbarClicked(int button) {
  WordPageWindow* window = FindWordPageWindow();
  if (window == nullptr) return;
  // Button 8 prints the shown page and button 10 closes the window. Any other index does nothing.
  if (button == 8) PrintBrowserPage(window->Browser());
  else if (button == 10) window->close();
}

void OnWordPageWindowResized() {
  if (WordPageWindow* window = FindWordPageWindow()) window->FitToClientArea();
}
