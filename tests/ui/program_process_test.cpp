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

// Waits up to `seconds` for process `pid` to end; false when it still runs.
bool WaitForEnd(pid_t pid, int seconds, int* status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The program directory: the temporary folder itself, or a folder inside it
// whose name GBK cannot hold (UTF-8 bytes).
class ProgramProcessTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ProgramProcessTest() : MainWindowTest(GetParam()) {}
};

TEST_P(ProgramProcessTest, ProgramEndedByKillSavesItsSettings) {
  std::string program = program_dir_ + "/namesmith";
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
  // A message box (a database that was not found) would hold the exit.
  ASSERT_TRUE(WaitForEnd(pid, 30, &status)) << "the program did not end";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n");
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramProcessTest, ::testing::Values("", "s\xC3\xB8ren \xEA\xB9\x80"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "TemporaryFolder" : "ForeignName");
                         });

}  // namespace
