/*
 * Builds the about window, a top-level window that is deleted when closed, with the program name
 * and a site label at fixed positions. A left-button press or release on the site label goes to
 * the two hooks below. Only the release acts: it opens the site's download page.
 */
#include "ui/web/about_window.h"

#include <QLabel>
#include <QMouseEvent>

#include "controls/about_window_controls.h"
#include "platform/qt_text.h"
#include "ui/web/web_site.h"
#include "ui/web/site_pages.h"
#include "ui/web/site_paths.h"
#include "ui/widget_factory.h"

using namespace about_controls;

namespace {

// A label that reports the left mouse button's press and release on it.
class LinkLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The hook runs before the label's own handling, for press and release alike.
    if (event->button() == Qt::LeftButton) OnAboutLinkPressed();
    QLabel::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) OnAboutLinkReleased();
    QLabel::mouseReleaseEvent(event);
  }
};

}  // namespace

QWidget* LoadAboutWindow() {
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setObjectName(platform::FromGbk(kAboutWindow));
  window->setWindowTitle(QStringLiteral(u"关于软件"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(435, 112);

  auto* name = new QLabel(QStringLiteral(u"Sarvo宝宝起名软件"), window);
  name->setObjectName(platform::FromGbk(kProgramNameLabel));
  name->setGeometry(8, 8, 256, 30);

  // The label reads 官方网站： followed by the site address with // appended.
  auto* site = new LinkLabel(QStringLiteral(u"官方网站：") + platform::FromGbk(platform::WebSiteAddress() + "//"), window);
  site->setObjectName(platform::FromGbk(kSiteLabel));
  site->setGeometry(10, 40, 358, 32);
  site->setCursor(Qt::PointingHandCursor);
  KeepPlacedControlsWhole(window);

  window->show();
  return window;
}

void OnAboutLinkPressed() {}

void OnAboutLinkReleased() { OpenSitePage(kDownloadPagePath); }
