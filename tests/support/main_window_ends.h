// What the exit tests of the main window share: the ways the program is
// ended while its window is up, and a database load that does not end until
// the test lets it go.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QString>
#include <QWidget>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "support/deadline.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/startup_exit.h"
#include "widgets/control_lookup.h"

// The close button, the menu item 退出程序 and SIGTERM (kill, a logout).
struct EndCase {
  const char* name;
  std::function<void()> end;
};
inline const EndCase kEndCases[] = {
    {"CloseButton", [] { widgets::FindWindowByName(QStringLiteral("TalvoRarUzuMain"))->close(); }},
    {"ExitMenuItem", [] { OnExitSelected(); }},
    {"Sigterm", [] { kill(getpid(), SIGTERM); }},
};

// The name of a test over the index of an end case.
inline std::string EndCaseName(const ::testing::TestParamInfo<int>& info) { return kEndCases[info.param].name; }

// Runs on databaseLoadThread, as a load stuck in the engine would, until
// LetGo or the destruction of the object, or until the tests' hang deadline
// passes: a program that waited for it ends only then, and finds it ended.
class HeldLoad {
 public:
  HeldLoad() : gate_(std::make_shared<Gate>()) {
    databaseLoadThread.Start([gate = gate_] {
      std::unique_lock<std::mutex> lock(gate->mutex);
      gate->changed.wait_for(lock, kHangDeadline, [&gate] { return gate->open; });
    });
  }
  ~HeldLoad() { LetGo(); }
  HeldLoad(const HeldLoad&) = delete;
  HeldLoad& operator=(const HeldLoad&) = delete;

  void LetGo() {
    std::lock_guard<std::mutex> guard(gate_->mutex);
    gate_->open = true;
    gate_->changed.notify_all();
  }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
  };
  std::shared_ptr<Gate> gate_;
};
