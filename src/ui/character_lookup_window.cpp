/*
 * The character lookup. A small application-modal prompt window has an edit box and a query
 * button. A WordPageWindow shows the generated explanation page in a browser view. OnLookupClicked
 * writes the page for the trimmed input to temp.html, finds the page window by its object name or
 * creates it owned by the prompt, then loads the page and brings the window forward. The toolbar
 * and resize handlers also look the window up by name each time, so the object name is their only
 * link to it.
 */
#include "ui/character_lookup_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>

#include "engine/page_file.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"
#include "platform/qt/browser_view.h"
#include "platform/qt/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/page_print.h"
#include "ui/page_toolbar.h"
#include "ui/pages/character_page.h"
#include "ui/widget_factory.h"

namespace {

constexpr char kLookupWindowName[] = "CharacterLookupWindow";
constexpr char kWordPageWindowName[] = "WordPageWindow";

class WordPageWindow : public QWidget {
 public:
  explicit WordPageWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QString::fromLatin1(kWordPageWindowName));
    setProperty(platform::kFormNameProperty, QStringLiteral("TalvoRarUzuConten"));
    // Closing frees the window, and the next lookup builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(876, 534);
    toolbar_ = BuildPageToolbar(this, &OnWordPageToolbarClicked);
    toolbar_->setGeometry(0, 0, 870, 28);
    separator_ = new QGroupBox(this);
    separator_->setObjectName(QStringLiteral(u"分组框4"));
    separator_->setGeometry(-8, 32, 888, 4);
    browser_ = new platform::BrowserView(this);
    browser_->setObjectName(QStringLiteral(u"网页浏览框1"));
    browser_->setGeometry(0, 40, 864, 440);
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral(u"状态条1"));
    status_->setSizeGripEnabled(false);
  }

  platform::BrowserView* Browser() const { return browser_; }

  // The browser takes the client area minus 1 pixel of width and 70 pixels of height. For example,
  // 876 by 534 gives 875 by 464. FitPageChrome arranges the toolbar, separator and status bar.
  void FitToClientArea() {
    const int w = width();
    const int h = height();
    browser_->resize(w - 1, h - 70);
    FitPageChrome(this, toolbar_, separator_, status_);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // The handler finds this window again by name before fitting it.
    OnWordPageWindowResized();
  }

  void closeEvent(QCloseEvent* event) override {
    // The name is cleared before the close is accepted, so FindWordPageWindow returns null while
    // the window is being deleted.
    setObjectName(QString());  // gone for every lookup from now on
    event->accept();
  }

 private:
  QToolBar* toolbar_;
  QGroupBox* separator_;
  platform::BrowserView* browser_;
  QStatusBar* status_;
};

WordPageWindow* FindWordPageWindow() {
  // dynamic_cast gives null if no window has this name or if the window found is of another type.
  return dynamic_cast<WordPageWindow*>(platform::FindWindowByName(QString::fromLatin1(kWordPageWindowName)));
}

}  // namespace

void LoadCharacterLookupWindow(QWidget* owner) {
  auto* window = new QWidget(owner, Qt::Window);
  window->setObjectName(QString::fromLatin1(kLookupWindowName));
  window->setProperty(platform::kFormNameProperty, QStringLiteral("TalvoRarUzuWord"));
  window->setWindowTitle(QStringLiteral(u"汉字查询"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->resize(267, 69);
  PlaceLabel(NamedLabel(QStringLiteral(u"透明标签1"), QStringLiteral(u"请输入要查询的汉字:")), window, 16, 8, 136, 16);
  Place(new QLineEdit, window, 160, 6, 32, 20)->setObjectName(QStringLiteral(u"编辑框1"));
  Place(NamedButton(QStringLiteral(u"按钮_查询"), QStringLiteral(u"查询"), &OnLookupClicked), window, 208, 3, 48, 30);
  window->show();
}

void OnLookupClicked() {
  const std::string text = TrimName(forms::GetText(kLookupWindowName, "编辑框1"));
  // Each lookup rewrites the same page file, so the browser always loads the latest character.
  WritePageFile("temp.html", CharacterPage(text));

  WordPageWindow* window = FindWordPageWindow();
  if (window == nullptr) {
    // The new window is owned by the prompt window, which is found by its own name.
    window = new WordPageWindow(platform::FindWindowByName(QString::fromLatin1(kLookupWindowName)));
  }
  window->Browser()->Navigate(platform::FromPath(DataFilePath("temp.html")));
  window->setWindowTitle(platform::FromGbk(" 汉字[ " + text + " ]的详细解释"));
  // show() alone does not restore a minimized window, so showNormal() is used in that case.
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
