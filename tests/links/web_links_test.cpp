/*
 * Tests the main window's web menu items and the two windows they open. Each link item joins the
 * site address to its path and hands the result to the shell-open hook, which the fixture records
 * in opened_. When that hook reports failure, a message names the address. The About window is a
 * separate, non-modal window whose label opens the download page on mouse release. The
 * Consultation window is modal to the main window and loads the contact page in a browser view.
 * With LocalHttpServer serving the site through NAMESMITH_SITE_URL, that page loads with its
 * images.
 */
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "links_fixture.h"
#include "support/deadline.h"
#include "widgets/browser_view.h"
#include "support/local_http_server.h"

namespace {

// The same refused loopback address the fixture gives, so no page here is really reached. The
// paths below start with "/", which is why the joined addresses carry a double slash.
constexpr char kSite[] = "http://127.0.0.1:9";

TEST_F(LinksTest, EveryLinkItemOpensItsPageOfTheSite) {
  const struct {
    const char16_t* item;
    const char* path;
  } links[] = {
      {u"备孕百科", "//news/project/bybk/"},     {u"孕期百科", "//news/project/rqbk/"},
      {u"分娩百科", "//news/project/fmbk/"},     {u"0-1岁百科", "//news/project/01bk/"},
      {u"1-3岁百科", "//news/project/13bk/"},    {u"3-6岁百科", "//news/project/36bk/"},
      {u"孕育指南", "//news/project/yqzl/"},     {u"教育早知道", "//news/project/zyzzd/"},
      {u"胎教", "//news/project/taijiao/"},      {u"早教资源", "//news/project/zjzy/"},
      {u"才艺培养", "//news/project/cypy/"},     {u"游戏玩具", "//news/project/yxwj/"},
      {u"智力开发", "//news/project/zlkf/"},     {u"行为心理", "//news/project/xwxl/"},
      {u"学前教育", "//news/project/xqjy/"},     {u"母乳喂养", "//news/project/mrwy/"},
      {u"人工喂养", "//news/project/rgwy/"},     {u"辅食添加", "//news/project/pstj/"},
      {u"食疗保健", "//news/project/slbj/"},     {u"饮食宜忌", "//news/project/ysyj/"},
      {u"食谱大全", "//news/project/spdq/"},     {u"均衡营养", "//news/project/jhyy/"},
      {u"健康讲座", "//news/project/jkjz/"},     {u"安全知识", "//news/project/aqzs/"},
      {u"起名知识", "//news/project/qmzs/"},     {u"算命知识", "//news/project/smzs/"},
      {u"星座算命", "//news/project/xzsm/"},     {u"相术算命", "//news/project/xssm/"},
      {u"血型算命", "//news/project/xuexsm/"},   {u"风水知识", "//news/project/fszs/"},
      {u"开运技巧", "//news/project/kyjq/"},     {u"使用帮助", "//news/html/663.html"},
      {u"官方网站", "//index.php"},              {u"下载最新版本", "//product/html/65.html"},
  };
  // opened_ is cleared for each item, so each item must open exactly one address.
  for (const auto& link : links) {
    opened_.clear();
    Choose(link.item);
    ASSERT_EQ(opened_.size(), 1u) << link.path;
    EXPECT_EQ(opened_[0], std::string(kSite) + link.path);
  }
  // The two hidden items lead nowhere.
  opened_.clear();
  // These items can still be triggered but hand nothing to the browser.
  Choose(u"补钙攻略");
  Choose(u"营养元素");
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(recorder_.Boxes().empty());
}

TEST_F(LinksTest, ALinkWithoutABrowserSaysSoAndNamesTheAddress) {
  // The hook now answers false, as when no browser can open the page.
  open_answer_ = false;
  Choose(u"官方网站");
  ASSERT_EQ(recorder_.Texts().size(), 1u);
  // Only checks that the message contains the full address, not its exact wording.
  EXPECT_NE(recorder_.Texts()[0].find(std::string(kSite) + "//index.php"), std::string::npos);
}

TEST_F(LinksTest, AboutWindowShowsBesideTheMainWindowAndLinksToTheDownloadPage) {
  Choose(u"关于软件");
  QWidget* about = Window("AboutUs");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(about->isModal());
  // Having no parent makes the About window a separate top-level window beside the main window.
  EXPECT_EQ(about->parentWidget(), nullptr);
  EXPECT_EQ(about->windowTitle(), QStringLiteral(u"关于软件"));
  EXPECT_EQ(about->size(), QSize(435, 112));
  EXPECT_EQ(forms::GetText("AboutUs", "透明标签1"), "Sarvo宝宝起名软件");
  EXPECT_EQ(forms::GetText("AboutUs", "透明标签2"), std::string("官方网站：") + kSite + "//");

  auto* link = widgets::FindControlAs<QLabel>(QStringLiteral("AboutUs"), QStringLiteral(u"透明标签2"));
  ASSERT_NE(link, nullptr);
  QTest::mousePress(link, Qt::LeftButton);
  EXPECT_TRUE(opened_.empty());  // pressing alone opens nothing
  // The page opens on release, not on press.
  QTest::mouseRelease(link, Qt::LeftButton);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], std::string(kSite) + "//product/html/65.html");
}

TEST_F(LinksTest, ConsultationWindowBlocksTheMainWindowAndShowsTheContactPage) {
  Choose(u"在线咨询");
  QWidget* consultation = Window("ConsultationWindow");
  ASSERT_NE(consultation, nullptr);
  EXPECT_TRUE(consultation->isVisible());
  // WindowModal blocks only the parent, the main window, and leaves other windows usable.
  EXPECT_EQ(consultation->windowModality(), Qt::WindowModal);
  EXPECT_EQ(consultation->parentWidget(), Window("TalvoRarUzuMain"));
  EXPECT_EQ(consultation->windowTitle(), QStringLiteral(u"在线咨询"));
  EXPECT_EQ(consultation->size(), QSize(566, 268));

  auto* browser = widgets::FindControlAs<widgets::BrowserView>(QStringLiteral("ConsultationWindow"),
                                                                 QStringLiteral(u"互联网浏览器1"));
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->Address(), QStringLiteral("http://127.0.0.1:9//lxwm.html"));
  // The site is unreachable here: the page fails quickly with a notice, and
  // the program says nothing more.
  QSignalSpy finished(browser, &widgets::BrowserView::navigationFinished);
  // kHangDeadlineMs bounds the wait; the first signal argument false means the navigation failed.
  ASSERT_TRUE(finished.wait(kHangDeadlineMs));
  EXPECT_FALSE(finished[0][0].toBool());
  EXPECT_TRUE(recorder_.Boxes().empty());
  // Closed so that later tests do not find this window still open.
  consultation->close();
}

// With the site reachable (served here on the loopback address) the contact
// page shows with its images, which come after the page.
TEST_F(LinksTest, ConsultationPageShowsItsImages) {
  LocalHttpServer site;
  ASSERT_TRUE(site.Listening());
  // Builds a 5×4 blue PNG in memory for the server to serve as the page's image.
  QImage logo(5, 4, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  site.SetPage("<html><body><p>contact</p><img src=\"/img/logo.png\"></body></html>");
  site.SetFile("/img/logo.png", "image/png", png);
  setenv("NAMESMITH_SITE_URL", site.Address().constData(), 1);

  Choose(u"在线咨询");
  auto* browser = widgets::FindControlAs<widgets::BrowserView>(QStringLiteral("ConsultationWindow"),
                                                                 QStringLiteral(u"互联网浏览器1"));
  ASSERT_NE(browser, nullptr);
  QSignalSpy finished(browser, &widgets::BrowserView::navigationFinished);
  ASSERT_TRUE(finished.wait(kHangDeadlineMs));
  EXPECT_TRUE(finished[0][0].toBool());
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("contact")));
  // The image is requested only after the page has been read, so the test waits for that request.
  EXPECT_TRUE(QTest::qWaitFor([&] { return site.RequestLines().contains(QStringLiteral("GET /img/logo.png HTTP/1.1")); },
                              kHangDeadlineMs));
  const QUrl address(QString::fromLatin1(site.Address() + "/img/logo.png"));
  // Checks that the document holds the decoded 5×4 image, which shows the served bytes were used
  // and not only requested.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return browser->document()->resource(QTextDocument::ImageResource, address).value<QImage>().size() == QSize(5, 4); },
      kHangDeadlineMs));
  Window("ConsultationWindow")->close();
}

}  // namespace
