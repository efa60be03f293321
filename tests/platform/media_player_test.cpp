// The real media player, without the test hook, on a machine set up by
// scripts/setup.sh: its back end decodes MP3 and plays a local file to the
// end (or reports that there is no sound device: no test needs one), and an
// address that is not an absolute web or file address never reaches it.
#include <gtest/gtest.h>

#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fstream>
#include <string>

#include "platform/media_player.h"
#include "support/deadline.h"

#if defined(NAMESMITH_HAVE_MULTIMEDIA)
#include <QMediaPlayer>
#endif

namespace {

TEST(MediaPlayer, OnlyAbsoluteWebAndFileAddressesReachThePlayer) {
  const struct {
    const char* address;
    bool playable;
  } cases[] = {
      {"http://127.0.0.1:9/a.mp3", true}, {"https://127.0.0.1:9/a.mp3", true}, {"file:///tmp/a.mp3", true},
      {".mp3", false},                    {"sound.mp3", false},                 {"/tmp/a.mp3", false},
      {"//127.0.0.1:9/a.mp3", false},     {"http:///a.mp3", false},             {"qrc:/a.mp3", false},
      {"ftp://127.0.0.1/a.mp3", false},   {"javascript:alert(1)//.mp3", false}, {"file:", false},
  };
  for (const auto& c : cases) {
    const QUrl url(QString::fromLatin1(c.address), QUrl::StrictMode);
    EXPECT_EQ(platform::IsPlayableAddress(url), c.playable) << c.address;
    if (c.playable) continue;
    QObject control;
    EXPECT_FALSE(platform::PlaySound(&control, url)) << c.address;
    EXPECT_TRUE(control.children().isEmpty()) << c.address;
  }
}

#if defined(NAMESMITH_HAVE_MULTIMEDIA)
// One second of silence: MPEG-1 layer III frames (128 kbit/s, 44.1 kHz,
// mono) whose side information is all zero.
void WriteSilentMp3(const std::string& path) {
  std::string frame(417, '\0');
  frame[0] = '\xFF';
  frame[1] = '\xFB';
  frame[2] = '\x90';
  frame[3] = '\xC0';
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < 40; ++i) out << frame;
}

TEST(MediaPlayer, TheRealPlayerDecodesMp3AndPlaysALocalFile) {
  ASSERT_TRUE(platform::CanPlaySound()) << "the GStreamer plugins of scripts/setup.sh are missing";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("silence.mp3"));
  WriteSilentMp3(path.toStdString());

  QObject control;
  const QUrl address = QUrl::fromLocalFile(path);
  ASSERT_TRUE(platform::PlaySound(&control, address));
  auto* player = control.findChild<QMediaPlayer*>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->source(), address);
  // It plays to its end; without a sound device the back end may refuse the
  // output instead, but the sound itself must decode.
  const bool ended = QTest::qWaitFor(
      [&] { return player->mediaStatus() == QMediaPlayer::EndOfMedia || player->error() != QMediaPlayer::NoError; },
      kHangDeadlineMs);
  EXPECT_TRUE(ended);
  EXPECT_NE(player->error(), QMediaPlayer::FormatError) << player->errorString().toStdString();

  EXPECT_TRUE(platform::PlaySound(&control, QUrl()));  // stops the player it has
  EXPECT_EQ(player->playbackState(), QMediaPlayer::StoppedState);
  EXPECT_EQ(control.findChildren<QMediaPlayer*>().size(), 1);
}
#endif

}  // namespace
