// The real program on the test's X server: a second copy started from the
// same program folder, in whatever environment, says in a box that the
// program runs already and ends once the box is answered, without starting
// and without touching the first copy or its settings.
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <QTest>

#include "support/deadline.h"
#include "support/main_window_fixture.h"
#include "support/program_process.h"
#include "x11_server.h"
#include "x11_windows.h"

namespace {

// Whether child process `pid` still runs; an ended one is left to be reaped.
bool StillRunning(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// The shown window titled `title` that process `pid` created; 0 when none.
unsigned long ShownWindowOf(pid_t pid, const QString& title) {
  for (unsigned long id : ShownWindows(title)) {
    if (WindowProcess(id) == pid) return id;
  }
  return 0;
}

// The program directory: the temporary folder itself, or a folder inside it
// whose name GBK cannot hold (UTF-8 bytes).
class SecondCopyTest : public OnX11Server<MainWindowTest>, public ::testing::WithParamInterface<const char*> {
 protected:
  SecondCopyTest() : OnX11Server<MainWindowTest>(GetParam()) {}
};

TEST_P(SecondCopyTest, IsRefusedWithItsBoxWhateverItsEnvironmentAndEndsOnceTheBoxIsAnswered) {
  // A desktop session and a terminal of another login: the runtime folder
  // of one, none for the other.
  QTemporaryDir runtime;
  Environment desktop("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData());
  Environment terminal("XDG_RUNTIME_DIR", nullptr);
  terminal.Set("TMPDIR", runtime.path().toLocal8Bit().constData());  // where Qt then makes a runtime folder of its own
  const std::string settings = "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n";
  WriteConfig(settings);
  pid_t first = StartProgramCopy(program_dir_, desktop.Get());  // on this program's X server
  ChildGuard first_guard(&first);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(WaitForStartUp(&first)) << "the first copy did not finish its start-up";

  pid_t second = StartProgramCopy(program_dir_, terminal.Get());
  ChildGuard second_guard(&second);
  ASSERT_GT(second, 0);
  // The box of "应用程序已经运行！" (its text and icon are checked inside the
  // program's process by the start-up tests): shown by the second copy, which
  // waits in it before anything of its own start-up.
  unsigned long box = 0;
  const bool box_or_end = QTest::qWaitFor(
      [&] { return (box = ShownWindowOf(second, QStringLiteral(u"提示"))) != 0 || !StillRunning(second); },
      kHangDeadlineMs);
  ASSERT_TRUE(box_or_end && box != 0) << "the second copy shows no box";
  QTest::qWait(500);
  EXPECT_TRUE(StillRunning(second)) << "the second copy did not wait for its box to be answered";

  // Answered (Enter presses its OK button), it ends with exit code 0.
  ASSERT_TRUE(PressKey(box, XK_Return));
  int status = 0;
  ASSERT_TRUE(WaitForEnd(second, &status)) << "the second copy did not end when its box was answered";
  second = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // It wrote no settings (a copy that started would write its own at its
  // end), and the first copy runs on.
  EXPECT_EQ(ReadConfig(), settings);
  EXPECT_TRUE(StillRunning(first));
}

INSTANTIATE_TEST_SUITE_P(Folders, SecondCopyTest, ::testing::Values("", "s\xC3\xB8ren \xEA\xB9\x80"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "TemporaryFolder" : "ForeignName");
                         });

}  // namespace
