// The real program, started as a process from a copy of its program
// directory.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "support/main_window_fixture.h"
#include "support/program_process.h"

namespace {

// The program directory: the temporary folder itself, or a folder inside it
// whose name GBK cannot hold (UTF-8 bytes).
class ProgramProcessTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ProgramProcessTest() : MainWindowTest(GetParam()) {}

  // Starts a copy of the program in the program directory, offscreen, with
  // `environment` (this process's when null).
  pid_t Start(char** environment = nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return StartProgramCopy(program_dir_, environment);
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
