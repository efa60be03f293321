#include <gtest/gtest.h>

#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTextDocument>

#include <fstream>

#include "widgets/browser_view.h"
#include "support/deadline.h"
#include "support/local_http_server.h"

namespace {

TEST(BrowserView, ShowsALocalGbkPage) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("temp.html"));
  std::ofstream(path.toStdString(), std::ios::binary)
      << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
         "</head><body><b>李白</b>:静夜思</body></html>";
  widgets::BrowserView view;
  QSignalSpy finished(&view, &widgets::BrowserView::navigationFinished);
  view.Navigate(path);
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral(u"李白:静夜思")));
  ASSERT_EQ(finished.count(), 1);
  EXPECT_TRUE(finished[0][0].toBool());
  view.Navigate(dir.filePath(QStringLiteral("missing.html")));
  EXPECT_TRUE(view.toPlainText().isEmpty());
}

TEST(BrowserView, UnreachableAddressShowsANoticeAtOnceAndFailsWithoutBlocking) {
  widgets::BrowserView view;
  QSignalSpy finished(&view, &widgets::BrowserView::navigationFinished);
  // A closed local port: refused at once, no network needed.
  view.Navigate(QStringLiteral("http://127.0.0.1:9//page/qmzs/"));
  EXPECT_FALSE(view.toPlainText().isEmpty());
  ASSERT_TRUE(finished.wait(kHangDeadlineMs));
  EXPECT_FALSE(finished[0][0].toBool());
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("127.0.0.1")));
}

QByteArray PngOf(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The image a web page's document holds for `url`, null while it has none.
QImage ImageResource(widgets::BrowserView& view, const QUrl& url) {
  return view.document()->resource(QTextDocument::ImageResource, url).value<QImage>();
}

// A web page shows as soon as its own answer comes; its images are fetched
// afterwards (addresses relative to the page or absolute) and shown when
// they arrive.
TEST(BrowserView, WebPageImagesArriveAfterThePage) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Listening());
  server.SetPage("<html><body><p>start</p><img src=\"logo.png\"><img src=\"" + server.Address() +
                 "/pic/wide.png\"></body></html>");
  server.SetFile("/page/logo.png", "image/png", PngOf(QSize(4, 3)));
  server.SetFile("/pic/wide.png", "image/png", PngOf(QSize(9, 2)));
  widgets::BrowserView view;
  view.show();  // as in the windows: a shown view lays its page out
  QSignalSpy finished(&view, &widgets::BrowserView::navigationFinished);
  view.Navigate(QString::fromLatin1(server.Address() + "/page/"));
  ASSERT_TRUE(finished.wait(kHangDeadlineMs));
  EXPECT_TRUE(finished[0][0].toBool());
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("start")));

  // The view asks for them by itself (asking the document would fetch too).
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return server.RequestLines().contains(QStringLiteral("GET /page/logo.png HTTP/1.1")) &&
               server.RequestLines().contains(QStringLiteral("GET /pic/wide.png HTTP/1.1"));
      },
      kHangDeadlineMs))
      << server.RequestLines().join(QLatin1Char('|')).toStdString();
  const QUrl logo(QString::fromLatin1(server.Address() + "/page/logo.png"));
  const QUrl wide(QString::fromLatin1(server.Address() + "/pic/wide.png"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ImageResource(view, logo).isNull() && !ImageResource(view, wide).isNull(); },
                              kHangDeadlineMs));
  EXPECT_EQ(ImageResource(view, logo).size(), QSize(4, 3));
  EXPECT_EQ(ImageResource(view, wide).size(), QSize(9, 2));
  EXPECT_EQ(server.RequestLines().size(), 3);  // the page and each image once
}

// The names of the images the document of `view` shows.
QStringList ShownImages(widgets::BrowserView& view) {
  QStringList names;
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) names.append(format.toImageFormat().name());
    }
  }
  return names;
}

// Offline images: the page shows all the same and stays as it is.
TEST(BrowserView, AnImageThatCannotBeFetchedLeavesThePageShown) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Listening());
  server.SetPage("<html><body><p>start</p><img src=\"http://127.0.0.1:9/logo.png\"></body></html>");
  widgets::BrowserView view;
  view.show();
  QSignalSpy finished(&view, &widgets::BrowserView::navigationFinished);
  view.Navigate(QString::fromLatin1(server.Address() + "/"));
  ASSERT_TRUE(finished.wait(kHangDeadlineMs));
  EXPECT_TRUE(finished[0][0].toBool());
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("start")));
  // The refused image is left out of the page.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShownImages(view).isEmpty(); }, kHangDeadlineMs));
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("start")));
  EXPECT_EQ(finished.count(), 1);
}

// An image answered with an HTTP error, or with bytes that are no image, is
// left out of the page (no broken-image mark); the others stay.
TEST(BrowserView, AFailedImageIsLeftOut) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Listening());
  server.SetPage("<html><body><p>start</p><img src=\"gone.png\"><img src=\"logo.png\"><img src=\"bad.png\">"
                 "<p>end</p></body></html>");
  server.SetFailure("/page/gone.png", "404 Not Found");
  server.SetFile("/page/logo.png", "image/png", PngOf(QSize(4, 3)));
  server.SetFile("/page/bad.png", "image/png", "not an image");
  widgets::BrowserView view;
  view.show();
  QSignalSpy finished(&view, &widgets::BrowserView::navigationFinished);
  view.Navigate(QString::fromLatin1(server.Address() + "/page/"));
  ASSERT_TRUE(finished.wait(kHangDeadlineMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.RequestLines().size() == 4; }, kHangDeadlineMs));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return ShownImages(view) == QStringList{QStringLiteral("logo.png")}; }, kHangDeadlineMs))
      << ShownImages(view).join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("start")));
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("end")));
}

TEST(BrowserView, DecodesByDeclaredCharset) {
  EXPECT_EQ(widgets::BrowserView::DecodePage(QByteArray("\xD5\xC5"), "text/html; charset=GBK"),
            QStringLiteral(u"张"));
  EXPECT_EQ(widgets::BrowserView::DecodePage(QByteArray("\xE5\xBC\xA0")), QStringLiteral(u"张"));
  EXPECT_EQ(widgets::BrowserView::DecodePage(QByteArray("\xD5\xC5")), QStringLiteral(u"张"));
}

TEST(BrowserView, ContextMenuHookCanRefuse) {
  widgets::BrowserView view;
  int asked = 0;
  view.SetContextMenuHook([&] {
    ++asked;
    return false;
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), view.mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(view.viewport(), &event);
  EXPECT_EQ(asked, 1);
}

}  // namespace
