// The real program, started as a process from a copy of its program
// directory.
#include <signal.h>
#include <sys/wait.h>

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

INSTANTIATE_TEST_SUITE_P(Folders, ProgramProcessTest, ::testing::Values("", "s\xC3\xB8ren \xEA\xB9\x80"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "TemporaryFolder" : "ForeignName");
                         });

}  // namespace
