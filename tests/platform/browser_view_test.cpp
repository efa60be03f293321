/*
 * Exercises platform::BrowserView on its own: loading a local GBK page, failing on an unreachable
 * address, decoding page bytes by a declared or guessed charset, and the context-menu hook. Each
 * navigation ends in one navigationFinished signal whose first argument reports success, and the
 * tests read it through QSignalSpy.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>

#include "platform/qt/browser_view.h"

namespace {

TEST(BrowserView, ShowsALocalGbkPage) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("temp.html"));
  std::ofstream(path.toStdString(), std::ios::binary)
      << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
         "</head><body><b>李白</b>:静夜思</body></html>";
  platform::BrowserView view;
  QSignalSpy finished(&view, &platform::BrowserView::navigationFinished);
  view.Navigate(path);
  // A local page is loaded before Navigate returns: both the text and the single success signal
  // are checked without running an event loop.
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral(u"李白:静夜思")));
  ASSERT_EQ(finished.count(), 1);
  EXPECT_TRUE(finished[0][0].toBool());
  view.Navigate(dir.filePath(QStringLiteral("missing.html")));
  // Navigating to a missing file leaves the view empty instead of keeping the previous page.
  EXPECT_TRUE(view.toPlainText().isEmpty());
}

TEST(BrowserView, UnreachableAddressShowsANoticeAtOnceAndFailsWithoutBlocking) {
  platform::BrowserView view;
  QSignalSpy finished(&view, &platform::BrowserView::navigationFinished);
  // A closed local port: refused at once, no network needed.
  view.Navigate(QStringLiteral("http://127.0.0.1:9//page/qmzs/"));
  // Text is already present before the failure signal arrives, so the notice is shown at once and
  // the load does not block.
  EXPECT_FALSE(view.toPlainText().isEmpty());
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_FALSE(finished[0][0].toBool());
  EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("127.0.0.1")));
}

TEST(BrowserView, DecodesByDeclaredCharset) {
  EXPECT_EQ(platform::BrowserView::DecodePage(QByteArray("\xD5\xC5"), "text/html; charset=GBK"),
            QStringLiteral(u"张"));
  // Without a declared charset, both the UTF-8 bytes and the GBK bytes decode to the same
  // character.
  EXPECT_EQ(platform::BrowserView::DecodePage(QByteArray("\xE5\xBC\xA0")), QStringLiteral(u"张"));
  EXPECT_EQ(platform::BrowserView::DecodePage(QByteArray("\xD5\xC5")), QStringLiteral(u"张"));
}

TEST(BrowserView, ContextMenuHookCanRefuse) {
  platform::BrowserView view;
  int asked = 0;
  view.SetContextMenuHook([&] {
    ++asked;
    return false;
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), view.mapToGlobal(QPoint(1, 1)));
  // Sent to the viewport, where context menus arrive; the hook must be asked exactly once.
  QCoreApplication::sendEvent(view.viewport(), &event);
  EXPECT_EQ(asked, 1);
}

}  // namespace
