// The real program, started as a process from a copy of its program
// directory.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>
#include <thread>

#include "support/main_window_fixture.h"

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

// Waits up to `seconds` for process `*pid` to finish its start-up (it routes
// SIGTERM from then on). False when it ended (`*pid` is then 0) or is still
// starting.
bool WaitForStartUp(pid_t* pid, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (CatchesSignal(*pid, SIGTERM)) return true;
    if (waitpid(*pid, nullptr, WNOHANG) == *pid) {
      *pid = 0;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The environment of this process with `name` set to `value`, or removed
// when `value` is null.
class Environment {
 public:
  Environment(const std::string& name, const char* value) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::string(*entry).rfind(name + "=", 0) != 0) texts_.push_back(*entry);
    }
    if (value != nullptr) texts_.push_back(name + "=" + value);
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  char** Get() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

// The program directory: the temporary folder itself, or a folder inside it
// whose name GBK cannot hold (UTF-8 bytes).
class ProgramProcessTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ProgramProcessTest() : MainWindowTest(GetParam()) {}

  // Copies the program into the program directory and starts it offscreen
  // with `environment` (this process's when null).
  pid_t Start(char** environment = nullptr) {
    const std::string program = program_dir_ + "/namesmith";
    if (!std::filesystem::exists(program)) std::filesystem::copy_file(NAMESMITH_BUILD_DIR "/namesmith", program);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environment != nullptr ? environment : environ) != 0) {
      return 0;
    }
    return pid;
  }
};

TEST_P(ProgramProcessTest, ProgramEndedByKillSavesItsSettings) {
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  pid_t pid = Start();
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid, 30)) << "the program did not finish its start-up";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, 30, &status)) << "the program did not end";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n");
}

TEST_P(ProgramProcessTest, KillWhileAWorkersBoxIsOpenStillSavesTheSettings) {
  // Without the engine the database load thread raises its box and waits
  // for it; nobody answers it.
  std::filesystem::remove(DataPath("libsqlcipher.so"));
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  pid_t pid = Start();
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid, 30)) << "the program did not finish its start-up";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the box is up
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, 10, &status)) << "the program hangs in its exit";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n");
}

TEST_P(ProgramProcessTest, SecondCopyInTheSameFolderIsRefusedWhateverItsEnvironment) {
  // A desktop session and a terminal of another login: the runtime folder
  // of one, none for the other.
  QTemporaryDir runtime;
  Environment desktop("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData());
  Environment terminal("XDG_RUNTIME_DIR", nullptr);
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  pid_t first = Start(desktop.Get());
  ChildGuard first_guard(&first);
  ASSERT_GT(first, 0);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitForStartUp(&first, 30)) << "the first copy did not finish its start-up";
  const int start_up_seconds =
      static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count());

  pid_t second = Start(terminal.Get());
  ChildGuard second_guard(&second);
  ASSERT_GT(second, 0);
  // Refused, it shows its box before anything of its own start-up and reads
  // no settings; started, it would write its own list over the first's.
  EXPECT_FALSE(WaitForStartUp(&second, std::max(5, 3 * start_up_seconds))) << "the second copy started";
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramProcessTest, ::testing::Values("", "s\xC3\xB8ren \xEA\xB9\x80"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "TemporaryFolder" : "ForeignName");
                         });

}  // namespace
