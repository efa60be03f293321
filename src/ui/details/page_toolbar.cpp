/*
 * Builds the page windows' shared toolbar and keeps their frame sized. BuildPageToolbar reports
 * each click as an action index, and KeepPageWindowWhole sets a window's minimum size from its
 * toolbar and page. FitPageChrome refits the toolbar, separator and status bar on each resize.
 */
#include "ui/details/page_toolbar.h"


#include "controls/detail_window_controls.h"
#include "platform/qt_text.h"
#include <QGroupBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

using namespace detail_controls;

QToolBar* BuildPageToolbar(QWidget* parent, std::function<void(int)> clicked) {
  auto* toolbar = new QToolBar(parent);
  toolbar->setObjectName(platform::FromGbk(kPageToolbar));
  toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  const struct {
    QStyle::StandardPixmap image;
    const char16_t* caption;
  } buttons[] = {{QStyle::SP_DirHomeIcon, u"首页"},          {QStyle::SP_ArrowBack, u"后退"},
                 {QStyle::SP_ArrowForward, u"前进"},         {QStyle::SP_DialogSaveButton, u"导出"},
                 {QStyle::SP_FileDialogContentsView, u"打印"}, {QStyle::SP_DialogCloseButton, u"退出"}};
  // A separator goes only between buttons, so the six buttons land at action indexes 0, 2, 4, 6, 8
  // and 10.
  bool first = true;
  for (const auto& button : buttons) {
    if (!first) toolbar->addSeparator();
    first = false;
    toolbar->addAction(toolbar->style()->standardIcon(button.image), QString::fromUtf16(button.caption));
  }
  QObject::connect(toolbar, &QToolBar::actionTriggered, toolbar, [toolbar, clicked](QAction* action) {
    // indexOf over actions() counts separators too, which is what gives 打印 index 8 and 退出 index
    // 10; the lambda holds its own copy of `clicked`.
    clicked(static_cast<int>(toolbar->actions().indexOf(action)));
  });
  return toolbar;
}

void KeepPageWindowWhole(QWidget* window, QToolBar* toolbar, QWidget* page) {
  // The page is laid out 1 pixel narrower and 70 pixels lower than the window.
  const QSize least = page->minimumSizeHint();
  // E.g. a page whose least size is 600 x 300 makes the window at least 601 x 370, or wider when
  // the toolbar's size hint is wider.
  window->setMinimumSize(std::max(toolbar->sizeHint().width(), least.width() + 1), least.height() + 70);
}

void FitPageChrome(QWidget* window, QToolBar* toolbar, QGroupBox* separator, QStatusBar* status) {
  const int w = window->width();
  const int h = window->height();
  // The separator starts at x = -8, so width w + 10 reaches 2 pixels past the right edge as well
  // as past the left.
  separator->resize(w + 10, separator->height());
  // A toolbar and a status bar keep to the window's top and bottom edge.
  toolbar->resize(w, toolbar->height());
  status->setGeometry(0, h - 20, w, 20);
}
