// The web-browser control: shows the GBK pages that the program writes into
// its data folder, and pages of web addresses fetched in the background.
// Nothing it does blocks the window: a web page shows a short local notice at
// once and is replaced by the answer when it comes (or by a failure notice);
// the page's images are then fetched in the background too and appear as
// they arrive (one that cannot be fetched stays away).
#pragma once

#include <QPointer>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace widgets {

class BrowserView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit BrowserView(QWidget* parent = nullptr);

  // Shows `address`: an "http:" or "https:" address is fetched; anything else
  // is a local file (a path or a "file:" URL) whose bytes are read as GBK
  // HTML and shown at once (a missing file shows an empty page).
  void Navigate(const QString& address);
  // The address of the last Navigate.
  QString Address() const { return address_; }

  // Opens the print dialog; prints the shown document when it is accepted.
  void PrintWithDialog();

  // Asked before a context menu opens; returning false refuses it (no menu).
  // Without a hook the standard menu opens.
  void SetContextMenuHook(std::function<bool()> hook) { context_menu_hook_ = std::move(hook); }

  // Decodes the bytes of a page: GBK when the page or its answer declares
  // gb2312, gbk or gb18030 (or declares nothing and is no valid UTF-8),
  // else UTF-8.
  static QString DecodePage(const QByteArray& bytes, const QByteArray& content_type = QByteArray());

  // A web page's images: an image not yet fetched starts its fetch and is
  // missing (empty) until it arrives. Everything else as QTextBrowser does.
  QVariant loadResource(int type, const QUrl& name) override;

 signals:
  // A navigation ended: the page is shown (true) or a failure notice (false).
  void navigationFinished(bool ok);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ShowLocal(const QString& path);
  void Fetch(const QString& address);
  // Drops the fetches of the page shown before (their answers are ignored).
  void ForgetImageFetches();
  void FetchImage(const QUrl& url);
  // Shows `html` as the page.
  void ShowPage(const QString& html);
  // Removes every image of the page whose address is `url`: an image that
  // could not be fetched is left out rather than shown as a broken image.
  void LeaveOutImage(const QUrl& url);

  QString address_;
  QNetworkAccessManager* network_ = nullptr;
  QPointer<QNetworkReply> reply_;
  bool web_page_shown_ = false;                   // the page came from an http(s) address
  QSet<QUrl> images_requested_;                   // by the page shown
  QList<QPointer<QNetworkReply>> image_replies_;  // still under way
  std::function<bool()> context_menu_hook_;
};

}  // namespace widgets
