// The real program, started as a process from a copy of its program
// directory.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "main_window_fixture.h"

extern char** environ;

namespace {

// Whether process `pid` has a handler of its own for `signal_number` (the
// caught-signals mask of /proc/<pid>/status).
bool CatchesSignal(pid_t pid, int signal_number) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal_number - 1)) & 1;
  }
  return false;
}

// Ends the process at the end of the test, whatever the test found.
class ChildGuard {
 public:
  explicit ChildGuard(pid_t* pid) : pid_(pid) {}
  ~ChildGuard() {
    if (*pid_ <= 0) return;
    kill(*pid_, SIGKILL);
    waitpid(*pid_, nullptr, 0);
  }

 private:
  pid_t* pid_;
};

TEST_F(MainWindowTest, ProgramEndedByKillSavesItsSettings) {
  std::string program = dir_.filePath(QStringLiteral("namesmith")).toStdString();
  std::filesystem::copy_file(NAMESMITH_BUILD_DIR "/namesmith", program);
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");

  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  ChildGuard guard(&pid);
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
  // The signal is routed once the start-up is done.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!CatchesSignal(pid, SIGTERM) && std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      pid = 0;
      FAIL() << "the program ended during its start-up: " << status;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(CatchesSignal(pid, SIGTERM)) << "the program did not finish its start-up";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n");
}

}  // namespace
