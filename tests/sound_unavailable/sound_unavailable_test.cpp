// The media player on a machine whose GStreamer has no plugins (a set-up
// without the playback packages): no player is ever built, since building
// one there crashes inside the back end, and the user is told that sound
// cannot be played. GStreamer reads its plugin folders and its registry once
// per process, so this program points them, before anything else runs, at an
// empty folder and a fresh registry of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QObject>
#include <QUrl>

#include "app/program_entry.h"
#include "support/local_http_server.h"
#include "platform/media_player.h"
#include "ui/web/english_pronunciation.h"
#include "support/main_window_fixture.h"

namespace {

class NoGstreamerPlugins {
 public:
  NoGstreamerPlugins() {
    std::string folder = (std::filesystem::temp_directory_path() / "namesmith-no-plugins-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    folder_ = folder;
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", folder.c_str(), 1);
    setenv("GST_PLUGIN_PATH_1_0", folder.c_str(), 1);
    setenv("GST_REGISTRY_1_0", (folder + "/registry.bin").c_str(), 1);
    unsetenv("QT_MEDIA_BACKEND");  // the default back end, GStreamer
  }
  ~NoGstreamerPlugins() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};
const NoGstreamerPlugins noPlugins;

constexpr char kEnglishList[] = "超级列表框_英文列表";

TEST(SoundUnavailable, NoPlayerIsBuiltForAnyAddress) {
  EXPECT_FALSE(platform::CanPlaySound());
  const char* const addresses[] = {"file:///tmp/sound.mp3", "http://127.0.0.1:9/sound.mp3", ".mp3", ""};
  for (const char* address : addresses) {
    QObject control;
    EXPECT_EQ(platform::PlaySound(&control, QUrl(QString::fromLatin1(address))), *address == '\0') << address;
    EXPECT_TRUE(control.children().isEmpty()) << address;
  }
}

class SoundUnavailableWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    recorder_.Clear();
  }
  void TearDown() override {
    unsetenv("NAMESMITH_DICT_URL");
    MainWindowTest::TearDown();
  }
};

TEST_F(SoundUnavailableWindowTest, DoubleClicksSaySoundCannotBePlayedAndAskNothing) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Listening());
  setenv("NAMESMITH_DICT_URL", server.Address().constData(), 1);
  OnEnglishNameDoubleClicked();  // an empty list: nothing to pronounce, nothing to say
  EXPECT_TRUE(recorder_.Boxes().empty());

  forms::ListAppendRow(Main(), kEnglishList, {"1", "Mary", "玛丽", "海"}, true);
  OnEnglishNameDoubleClicked();
  EXPECT_EQ(recorder_.Texts(), std::vector<std::string>({"无法播放声音：系统缺少播放MP3所需的组件，不能朗读英文名。"}));
  EXPECT_TRUE(server.RequestLines().isEmpty());
  QObject* player = widgets::FindControl(QString::fromLatin1(Main().c_str()), QStringLiteral(u"媒体播放1"));
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->children().isEmpty());
}

}  // namespace
