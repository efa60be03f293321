/*
 * Tests the pronunciation of English names. A double-click on a row of the English list fetches a
 * dictionary page from NAMESMITH_DICT_URL, takes the first sound address out of it with
 * TextBetween, and hands that address to the media player hook; an empty address only stops the
 * player. LocalHttpServer stands in for the dictionary and records each request line, so the tests
 * can check the query's encoding and the number of requests. The file also tests HttpGet's
 * time-out and scheme refusal, and TextBetween's cutting rules.
 */
#include "links_fixture.h"
#include "support/local_http_server.h"
#include "platform/http_get.h"
#include "ui/web/english_pronunciation.h"
#include "ui/web/text_between.h"

namespace {

constexpr char kEnglishList[] = "超级列表框_英文列表";

// Bytes of a UTF-8 literal, whatever the execution character set.
QByteArray Utf8(const char8_t* text) { return QByteArray(reinterpret_cast<const char*>(text)); }

class PronunciationTest : public LinksTest {
 protected:
  // Serves `page` as the dictionary and double-clicks the English name `name`.
  void Pronounce(LocalHttpServer& server, const std::string& name) {
    // Replaces the fixture's refused loopback dictionary, so the lookup that follows reaches this
    // server.
    setenv("NAMESMITH_DICT_URL", server.Address().constData(), 1);
    forms::ListClear(Main(), kEnglishList);
    // The list holds only this one selected row, so the double-click reads "Mary" or the given
    // name from its second column.
    forms::ListAppendRow(Main(), kEnglishList, {"1", name, "玛丽", "海"}, true);
    // Each case then expects exactly one call to the player.
    played_.clear();
    OnEnglishNameDoubleClicked();
  }
};

TEST_F(PronunciationTest, PlaysTheFirstWebSoundOfTheDictionaryPage) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Listening());
  const struct {
    QByteArray page;
    std::string played;
  } cases[] = {
      {Utf8(u8"<p>玛丽</p><a href=\"#\" url=\"http://127.0.0.1:9/snd/mary.mp3\">读</a>"
            u8"<a href=\"#\" url=\"http://127.0.0.1:9/snd/second.mp3\">"),
       "http://127.0.0.1:9/snd/mary.mp3"},
      {Utf8(u8"<a href=\"#\" url=\"https://127.0.0.1:9/音/a.mp3\">"), "https://127.0.0.1:9/%E9%9F%B3/a.mp3"},
      // The first marker followed at once by a second: no address, the player only stops.
      {Utf8(u8"<a href=\"#\" url=\"<a href=\"#\" url=\"http://127.0.0.1:9/b.mp3\">"), ""},
      // Text up to a second marker counts as the address when no ".mp3" comes first.
      {Utf8(u8"<a href=\"#\" url=\"http://127.0.0.1:9/a<a href=\"#\" url=\"http://127.0.0.1:9/b.mp3\">"),
       "http://127.0.0.1:9/a.mp3"},
      {Utf8(u8"<p>no pronunciation here</p>"), ""},
      // Addresses the player must never be given.
      {Utf8(u8"<a href=\"#\" url=\"file:///etc/passwd.mp3\">"), ""},
      {Utf8(u8"<a href=\"#\" url=\"/home/user/sound.mp3\">"), ""},
      {Utf8(u8"<a href=\"#\" url=\"//127.0.0.1:9/relative.mp3\">"), ""},
      {Utf8(u8"<a href=\"#\" url=\"javascript:alert(1)//.mp3\">"), ""},
      {Utf8(u8"<a href=\"#\" url=\"qrc:/sound.mp3\">"), ""},
  };
  for (const auto& c : cases) {
    server.SetPage(c.page);
    Pronounce(server, "Mary");
    // Every double-click calls the player once, even when the page has no sound; in that case it
    // passes "" to stop playback.
    ASSERT_EQ(played_.size(), 1u) << c.page.toStdString();
    EXPECT_EQ(played_[0], c.played) << c.page.toStdString();
  }
  // One request per case: pages are neither cached nor fetched twice.
  EXPECT_EQ(server.RequestLines().size(), std::size(cases));
  EXPECT_TRUE(recorder_.Boxes().empty());
}

// A space becomes %20, and &, =, #, / and ? are percent-encoded, so the name cannot add a
// parameter, a fragment or a path step; ".." stays literal but harmless inside the value.
TEST_F(PronunciationTest, TheNameStaysInsideTheQueryValue) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Listening());
  server.SetPage(Utf8(u8"<a href=\"#\" url=\"http://127.0.0.1:9/x.mp3\">"));
  Pronounce(server, "Mary Ann");
  Pronounce(server, "a&b=c#d/../?e");
  ASSERT_EQ(server.RequestLines().size(), 2);
  EXPECT_EQ(server.RequestLines()[0], QStringLiteral("GET /s?wd=Mary%20Ann HTTP/1.1"));
  EXPECT_EQ(server.RequestLines()[1], QStringLiteral("GET /s?wd=a%26b%3Dc%23d%2F..%2F%3Fe HTTP/1.1"));
}

// Two cases: no row selected, and a selected row with an empty name; neither sends a request, and
// each only stops the player.
TEST_F(PronunciationTest, NoSelectedNameAsksNothingAndOnlyStopsThePlayer) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Listening());
  setenv("NAMESMITH_DICT_URL", server.Address().constData(), 1);
  forms::ListAppendRow(Main(), kEnglishList, {"1", "Mary", "", ""}, false);
  forms::ListSelectRow(Main(), kEnglishList, -1);
  OnEnglishNameDoubleClicked();
  forms::ListAppendRow(Main(), kEnglishList, {"2", "", "", ""}, true);  // selected, but no name
  OnEnglishNameDoubleClicked();
  // Lets any request that was sent reach the server before the check that none arrived.
  QCoreApplication::processEvents();
  EXPECT_TRUE(server.RequestLines().isEmpty());
  EXPECT_EQ(played_, std::vector<std::string>({"", ""}));
  EXPECT_TRUE(recorder_.Boxes().empty());
}

TEST_F(PronunciationTest, AnUnreachableDictionarySaysSoAndReturns) {
  forms::ListAppendRow(Main(), kEnglishList, {"1", "Mary", "", ""}, true);
  OnEnglishNameDoubleClicked();  // the fixture's dictionary, 127.0.0.1:9, refuses at once
  ASSERT_EQ(recorder_.Texts().size(), 1u);
  EXPECT_EQ(recorder_.Texts()[0], "无法连接在线词典，不能朗读这个英文名。");
  // The player is still stopped once, before the failed lookup is reported.
  EXPECT_EQ(played_, std::vector<std::string>({""}));
}

TEST(HttpGet, GivesUpOnASilentServerAndRefusesOtherSchemes) {
  LocalHttpServer silent(/*answers=*/false);
  ASSERT_TRUE(silent.Listening());
  // The silent server reads the request but never answers, so HttpGet gives up after 300 ms and
  // returns empty.
  EXPECT_TRUE(platform::HttpGet(QUrl(QString::fromLatin1(silent.Address() + "/s?wd=x")), 300).isEmpty());
  EXPECT_EQ(silent.RequestLines().size(), 1);  // it was asked, and not waited for past the time-out
  EXPECT_TRUE(platform::HttpGet(QUrl(QStringLiteral("file:///etc/hostname"))).isEmpty());
}

TEST(TextBetween, CutsAtTheNextEndOrStartMarker) {
  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      {"x<a>one.mp3<a>two.mp3", "one"},  {"<a>one<a>two.mp3", "one"},   {"<a>.mp3", ""},
      {"<a><a>one.mp3", ""},             {"<a>no end", "no end"},       {"no start.mp3", ""},
      {"text<a>", ""},                   {"", ""},                      {"张<a>李.mp3", "李"},
  };
  // TextBetween cuts at ".mp3" or at the next "<a>", whichever comes first: "<a>one<a>two.mp3"
  // gives "one". With no start it gives "", and with no end it gives the rest of the text.
  for (const auto& c : cases) EXPECT_EQ(TextBetween(c.text, "<a>", ".mp3"), c.result) << c.text;
}

}  // namespace
