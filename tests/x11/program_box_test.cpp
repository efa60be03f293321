// The real program on the test's X server: a signal that arrives while a
// worker's message box is open still ends the program and saves its settings.
// The X server shows when the box is up, so the signal comes while it is.
#include <signal.h>
#include <sys/wait.h>

#include <QTest>

#include "support/deadline.h"
#include "support/main_window_fixture.h"
#include "support/program_process.h"
#include "x11_server.h"
#include "x11_windows.h"

namespace {

// The program directory: the temporary folder itself, or a folder inside it
// whose name GBK cannot hold (UTF-8 bytes).
class ProgramBoxTest : public OnX11Server<MainWindowTest>, public ::testing::WithParamInterface<const char*> {
 protected:
  ProgramBoxTest() : OnX11Server<MainWindowTest>(GetParam()) {}
};

TEST_P(ProgramBoxTest, KillWhileAWorkersBoxIsOpenStillSavesTheSettings) {
  // Without the engine the database load thread raises its box and waits
  // for it; nobody answers it.
  std::filesystem::remove(DataPath("libsqlcipher.so"));
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  pid_t pid = StartProgramCopy(program_dir_);  // on this program's X server
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  ASSERT_TRUE(QTest::qWaitFor([] { return WindowShown(QStringLiteral(u"信息：")); }, kHangDeadlineMs)) << "no box";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program hangs in its exit";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n");
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramBoxTest, ::testing::Values("", "s\xC3\xB8ren \xEA\xB9\x80"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "TemporaryFolder" : "ForeignName");
                         });

}  // namespace
