// The real program on the test's X server, started so that nothing names its
// file: /proc hidden and the program run through a descriptor. It finds no
// program folder, says so in a box before anything of its start-up, and
// never takes the working folder in its place: nothing is locked there or
// written there, whatever happens up to the exit.
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/deadline.h"
#include "support/main_window_fixture.h"
#include "support/program_process.h"
#include "x11_server.h"
#include "x11_windows.h"

namespace {

// The shown window titled `title` that process `pid` created; 0 when none.
unsigned long ShownWindowOf(pid_t pid, const QString& title) {
  for (unsigned long id : ShownWindows(title)) {
    if (WindowProcess(id) == pid) return id;
  }
  return 0;
}

// A program folder "program" and an empty working folder "work" beside it.
class FolderNotFoundTest : public OnX11Server<MainWindowTest> {
 protected:
  FolderNotFoundTest() : OnX11Server<MainWindowTest>("program") {}
};

TEST_F(FolderNotFoundTest, StartThatNamesNoProgramFileLocksAndWritesNothingInTheWorkingFolder) {
  std::string why_not;
  if (!CanHideProcFromProgram(&why_not)) GTEST_SKIP() << why_not;
  const std::string settings = "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n";
  WriteConfig(settings);
  const std::string program = program_dir_ + "/namesmith";
  std::filesystem::copy_file(NAMESMITH_BUILD_DIR "/namesmith", program);
  const std::string work = dir_.path().toStdString() + "/work";
  std::filesystem::create_directory(work);
  const std::string errors = dir_.path().toStdString() + "/errors.txt";
  pid_t pid = StartThroughDescriptorWithProcHidden(program, work, errors);  // on this program's X server
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);

  // The box of "找不到程序所在的文件夹…" (its text is checked inside the
  // program's process by the start-up tests), before anything of the
  // start-up but the lock. A program that took some folder shows the box of
  // the missing database instead, once its start-up has gone on.
  unsigned long box = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        box = ShownWindowOf(pid, QStringLiteral(u"提示"));
        return box != 0 || ShownWindowOf(pid, QStringLiteral(u"信息：")) != 0;
      },
      kHangDeadlineMs))
      << "the program shows no box";
  EXPECT_NE(box, 0u) << "no box says that the folder was not found";
  EXPECT_TRUE(FolderIsLockable(work)) << "the working folder is locked";
  EXPECT_TRUE(FolderIsLockable(program_dir_)) << "the program folder is locked";

  // Answered, the start-up goes on (the database counts as missing: its box
  // stays open) and a signal ends the program, which says that the settings
  // were not saved and names no file.
  if (box != 0) {
    ASSERT_TRUE(PressKey(box, XK_Return));
  }
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  EXPECT_TRUE(FolderIsLockable(work)) << "the working folder is locked";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program hangs in its exit";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_TRUE(std::filesystem::is_empty(work));
  EXPECT_EQ(ReadConfig(), settings);
  std::ifstream in(errors, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string message = reinterpret_cast<const char*>(u8"[提示] 设置和候选名字未能保存：无法写入文件 \n");
  EXPECT_NE(written.find(message), std::string::npos) << written;
}

}  // namespace
