/*
 * Builds the consultation window around one browser control and points it at the site's contact
 * page. LoadConsultationWindow creates the window and its control and fixes the window's least
 * size. It then runs the created handler before showing the window. The handler finds the browser
 * again by window and control name, not through the pointer at hand.
 */
#include "ui/web/consultation_window.h"

#include "controls/consultation_window_controls.h"
#include "widgets/browser_view.h"
#include "widgets/control_lookup.h"
#include "widgets/owned_window.h"
#include "platform/qt_text.h"
#include "ui/web/site_pages.h"
#include "ui/web/site_paths.h"
#include "ui/widget_factory.h"

using namespace consultation_controls;

QWidget* LoadConsultationWindow(QWidget* owner) {
  auto* window = new QWidget(owner, owner != nullptr ? widgets::OwnedWindowFlags() : Qt::Window);
  window->setObjectName(platform::FromGbk(kConsultationWindow));
  window->setWindowTitle(QStringLiteral(u"在线咨询"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  window->resize(566, 268);

  auto* browser = new widgets::BrowserView(window);
  browser->setObjectName(platform::FromGbk(kConsultationBrowser));
  browser->setGeometry(0, 1, 560, 239);
  // The browser covers (0,1) to (559,239), so the margin is min(0,1) = 0 and the least size is
  // 560×240.
  KeepPlacedControlsWhole(window);

  OnConsultationWindowCreated();
  window->show();
  return window;
}

void OnConsultationWindowCreated() {
  auto* browser = widgets::FindControlAs<widgets::BrowserView>(platform::FromGbk(kConsultationWindow),
                                                                 platform::FromGbk(kConsultationBrowser));
  // If the lookup finds no browser, nothing is loaded and the window stays empty.
  if (browser != nullptr) browser->Navigate(platform::FromGbk(SitePageAddress(kContactPagePath)));
}
