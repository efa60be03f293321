// The started main window of the window tests, with the desktop's "open"
// replaced by a recorder (nothing is ever opened) and the database load
// waited for.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/shell_open.h"
#include "support/main_window_fixture.h"

class ModesWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    platform::SetShellOpenHookForTesting([this](const std::string& url) {
      std::lock_guard<std::mutex> guard(opened_mutex_);
      opened_.push_back(url);
      return open_answer_;
    });
  }

  void TearDown() override {
    platform::SetShellOpenHookForTesting(nullptr);
    MainWindowTest::TearDown();
  }

  // Starts the main window and waits until its name database is loaded.
  void Start() {
    LoadStartWindow();
    databaseLoadThread.WaitProcessingEvents();
    recorder_.Clear();
  }

  std::vector<std::string> Opened() {
    std::lock_guard<std::mutex> guard(opened_mutex_);
    return opened_;
  }

  std::string ReadData(const std::string& file) const {
    std::ifstream in(DataPath(file), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  bool open_answer_ = true;

 private:
  std::mutex opened_mutex_;
  std::vector<std::string> opened_;
};
