/*
 * Shows web pages and local HTML files in a QTextBrowser. Navigate chooses a network fetch or a
 * file read by the address's scheme. Both paths end in ShowPage, after DecodePage has chosen GBK
 * or UTF-8. Only the request in reply_ may change the page, and a newer Navigate aborts it. Images
 * of a fetched page arrive later through loadResource and are added as document resources; those
 * that fail are cut out of the page.
 */
#include "widgets/browser_view.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include "platform/qt_text.h"

namespace widgets {
namespace {

// Seconds after which a web page that does not answer counts as failed.
constexpr int kFetchTimeoutMs = 30000;

// Escapes the text, so an address holding < or & shows as written.
QString Notice(const QString& text) {
  return QStringLiteral("<html><body><p style=\"color:#606060\">") + text.toHtmlEscaped() +
         QStringLiteral("</p></body></html>");
}

// A GET of a page or of one of its images: given up after the time-out,
// following redirects that stay as safe.
QNetworkRequest WebRequest(const QUrl& url) {
  QNetworkRequest request{url};
  request.setTransferTimeout(kFetchTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  return request;
}

// A case-insensitive substring test: "text/html; charset=GBK" matches, as does a meta tag with
// charset="gb2312".
bool DeclaresGbk(const QByteArray& text) {
  const QByteArray lower = text.toLower();
  return lower.contains("charset=gb2312") || lower.contains("charset=gbk") ||
         lower.contains("charset=gb18030") || lower.contains("charset=\"gb2312") ||
         lower.contains("charset=\"gbk");
}

}  // namespace

BrowserView::BrowserView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    QUrl base = QUrl::fromUserInput(address_);
    Navigate(base.resolved(url).toString());
  });
}

QString BrowserView::DecodePage(const QByteArray& bytes, const QByteArray& content_type) {
  const QByteArray head = bytes.left(2048);
  bool gbk = DeclaresGbk(content_type) || DeclaresGbk(head);
  // When neither the header nor the first 2048 bytes declares a charset, UTF-8 is tried, and any
  // decoding error makes the page GBK. A GBK declaration wins over a UTF-8 one.
  if (!gbk && !content_type.toLower().contains("utf-8") && !head.toLower().contains("utf-8")) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString probe = utf8.decode(bytes);
    if (utf8.hasError()) gbk = true;
    else return probe;
  }
  if (gbk) return platform::FromGbk(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
  return QString::fromUtf8(bytes);
}

void BrowserView::Navigate(const QString& address) {
  address_ = address;
  if (reply_ != nullptr) {
    QNetworkReply* old = reply_;
    // reply_ is cleared before abort, so the old reply's finished handler finds itself replaced
    // and leaves the page alone.
    reply_ = nullptr;
    old->abort();
    old->deleteLater();
  }
  // Also clears web_page_shown_, so a local page's images go through QTextBrowser's own lookup.
  ForgetImageFetches();
  const QString lower = address.trimmed().toLower();
  if (lower.startsWith(QStringLiteral("http:")) || lower.startsWith(QStringLiteral("https:"))) {
    Fetch(address.trimmed());
  } else {
    // Any address that is not http or https is read as a local file; file: URLs are converted to a
    // path first.
    ShowLocal(lower.startsWith(QStringLiteral("file:")) ? QUrl(address).toLocalFile() : address);
  }
}

void BrowserView::ShowLocal(const QString& path) {
  QFile file(path);
  QByteArray bytes;
  bool ok = file.open(QIODevice::ReadOnly);
  if (ok) bytes = file.readAll();
  // A missing or unreadable file shows an empty page and reports false. The file's folder serves
  // its relative images, and any web base is cleared.
  setSearchPaths({QFileInfo(path).absolutePath()});
  document()->setBaseUrl(QUrl());
  ShowPage(DecodePage(bytes));
  emit navigationFinished(ok);
}

void BrowserView::Fetch(const QString& address) {
  setHtml(Notice(QStringLiteral(u"正在打开网页 ") + address));
  // Created on the first fetch and owned by the view; FetchImage relies on it existing once
  // web_page_shown_ is set.
  if (network_ == nullptr) network_ = new QNetworkAccessManager(this);
  QNetworkReply* reply = network_->get(WebRequest(QUrl(address)));
  reply_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
    reply->deleteLater();
    if (reply_ != reply) return;  // replaced by a later navigation
    reply_ = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
      setHtml(Notice(QStringLiteral(u"无法打开网页 ") + address));
      emit navigationFinished(false);
      return;
    }
    // Relative image addresses are relative to where the page came from.
    document()->setBaseUrl(reply->url());
    // The base and the flag are set before ShowPage, so images looked up while the page is laid
    // out are fetched from the network.
    web_page_shown_ = true;
    ShowPage(DecodePage(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()));
    emit navigationFinished(true);
  });
}

void BrowserView::ShowPage(const QString& html) {
  setHtml(html);
  // Qt's layout leaves out the top margin of the page's first block (where
  // the body's top margin goes), which a browser keeps: the page's frame
  // takes it over.
  const qreal top = document()->begin().blockFormat().topMargin();
  // For example, a first block with a 12-pixel top margin adds 12 to the root frame's top margin.
  if (top <= 0) return;
  QTextFrameFormat frame = document()->rootFrame()->frameFormat();
  frame.setTopMargin(frame.topMargin() + top);
  document()->rootFrame()->setFrameFormat(frame);
}

void BrowserView::ForgetImageFetches() {
  web_page_shown_ = false;
  images_requested_.clear();
  for (const QPointer<QNetworkReply>& reply : image_replies_) {
    if (reply != nullptr) {
      // Disconnected before abort, so the old handler cannot cut images out of the new page.
      reply->disconnect(this);
      reply->abort();
      reply->deleteLater();
    }
  }
  image_replies_.clear();
}

QVariant BrowserView::loadResource(int type, const QUrl& name) {
  if (!web_page_shown_ || type != QTextDocument::ImageResource) return QTextBrowser::loadResource(type, name);
  const QUrl url = document()->baseUrl().resolved(name);
  const QString scheme = url.scheme().toLower();
  if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) return QVariant();
  // Each URL is requested once per page, and until it arrives an empty QVariant leaves it blank.
  // Images with other schemes, file: included, never load.
  if (!images_requested_.contains(url)) {
    images_requested_.insert(url);
    FetchImage(url);
  }
  return QVariant();
}

void BrowserView::FetchImage(const QUrl& url) {
  QNetworkReply* reply = network_->get(WebRequest(url));
  image_replies_.append(reply);
  connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
    reply->deleteLater();
    image_replies_.removeAll(reply);
    QImage image;
    if (reply->error() == QNetworkReply::NoError) image.loadFromData(reply->readAll());
    if (image.isNull()) {
      LeaveOutImage(url);  // the page goes on without it
      return;
    }
    document()->addResource(QTextDocument::ImageResource, url, image);
    // Lays the page out again, now with the image's own size.
    document()->markContentsDirty(0, document()->characterCount());
  });
}

void BrowserView::LeaveOutImage(const QUrl& url) {
  QTextDocument* page = document();
  QList<int> positions;
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // One fragment may hold several matching image characters, so every position in it is
      // collected.
      if (!format.isImageFormat() || page->baseUrl().resolved(QUrl(format.toImageFormat().name())) != url) continue;
      for (int i = 0; i < fragment.length(); ++i) positions.append(fragment.position() + i);
    }
  }
  // From the end, so that each removal leaves the earlier positions as they are.
  for (auto at = positions.crbegin(); at != positions.crend(); ++at) {
    QTextCursor cursor(page);
    cursor.setPosition(*at);
    cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
}

void BrowserView::PrintWithDialog() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  // Prints the whole document; a cancelled dialog prints nothing.
  if (dialog.exec() == QDialog::Accepted) document()->print(&printer);
}

void BrowserView::contextMenuEvent(QContextMenuEvent* event) {
  // A hook returning false swallows the menu; with no hook set, the default menu shows.
  if (context_menu_hook_ && !context_menu_hook_()) {
    event->accept();
    return;
  }
  QTextBrowser::contextMenuEvent(event);
}

}  // namespace widgets
