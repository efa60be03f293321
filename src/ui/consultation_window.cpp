/*
 * Opens the online consultation window. It holds one browser view, is modal to its owner when one
 * is given and to the whole application otherwise, and deletes itself when closed. The page is
 * loaded by OnConsultationWindowCreated, which finds the browser through the window's and the
 * control's object names.
 */
#include "ui/consultation_window.h"

#include "platform/qt/browser_view.h"
#include "platform/qt/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/site_paths.h"
#include "ui/web_links.h"

QWidget* LoadConsultationWindow(QWidget* owner) {
  auto* window = new QWidget(owner, Qt::Window);
  window->setObjectName(QStringLiteral("ConsultationWindow"));
  window->setWindowTitle(QStringLiteral(u"在线咨询"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  window->resize(566, 268);

  auto* browser = new platform::BrowserView(window);
  browser->setObjectName(QStringLiteral(u"互联网浏览器1"));
  browser->setGeometry(0, 1, 560, 239);

  // This runs after both object names are set, since the lookup depends on them. It also runs
  // before show(), so the page starts loading before the window appears.
  OnConsultationWindowCreated();
  window->show();
  return window;
}

void OnConsultationWindowCreated() {
  auto* browser = platform::FindControlAs<platform::BrowserView>(QStringLiteral("ConsultationWindow"),
                                                                 QStringLiteral(u"互联网浏览器1"));
  // If the browser is not found, nothing is loaded and the window stays blank.
  if (browser != nullptr) browser->Navigate(platform::FromGbk(SitePageAddress(kContactPagePath)));
}
