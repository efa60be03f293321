// The started main window of the link tests, with the desktop's "open" and
// the media player replaced by recorders: nothing is ever opened or played,
// and the only address ever contacted is the loopback one.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <QAction>

#include "platform/media_player.h"
#include "platform/shell_open.h"
#include "support/main_window_fixture.h"

class LinksTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    setenv("NAMESMITH_DICT_URL", "http://127.0.0.1:9", 1);  // refused at once unless a test serves it
    platform::SetShellOpenHookForTesting([this](const std::string& url) {
      opened_.push_back(url);
      return open_answer_;
    });
    platform::SetMediaPlayerHookForTesting([this](const std::string& address) { played_.push_back(address); });
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    recorder_.Clear();
  }

  void TearDown() override {
    platform::SetMediaPlayerHookForTesting(nullptr);
    platform::SetShellOpenHookForTesting(nullptr);
    unsetenv("NAMESMITH_DICT_URL");
    MainWindowTest::TearDown();
  }

  // Chooses the main window's menu item `caption`.
  static void Choose(const char16_t* caption) {
    auto* item = widgets::FindControlAs<QAction>(QStringLiteral("TalvoRarUzuMain"), QString::fromUtf16(caption));
    ASSERT_NE(item, nullptr) << QString::fromUtf16(caption).toStdString();
    item->trigger();
  }

  std::vector<std::string> opened_;  // addresses handed to the browser
  bool open_answer_ = true;
  std::vector<std::string> played_;  // addresses handed to the player ("" = stop)
};
