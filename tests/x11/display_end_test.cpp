// The real program on an X server of the test's own that goes away under it,
// as at a logout: Qt then ends the process with exit code 1 from inside its
// event processing, and the program still writes its settings on the way.
#include <signal.h>
#include <sys/wait.h>

#include <QTest>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <thread>

#include "support/main_window_fixture.h"
#include "support/deadline.h"
#include "support/program_process.h"
#include "support/stored_settings.h"
#include "x11_server.h"
#include "x11_windows.h"

namespace {


class DisplayEndTest;

struct DisplayEndCase {
  const char* name;
  // Before the program starts.
  std::function<bool(DisplayEndTest&)> prepare;
  // Once its start-up has finished, just before the X server ends.
  std::function<void(pid_t program, const QString& display)> before_end;
};

void PrintTo(const DisplayEndCase& c, std::ostream* os) { *os << c.name; }

class DisplayEndTest : public OnX11Server<MainWindowTest>, public ::testing::WithParamInterface<DisplayEndCase> {
 public:
  using MainWindowTest::DataPath;
  using MainWindowTest::WriteNameDataWhoseLoadNeverEnds;

 protected:
  std::string ErrorOutput() const {
    std::ifstream in(program_dir_ + "/stderr.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

const DisplayEndCase kDisplayEndCases[] = {
    {"IdleProgram", [](DisplayEndTest&) { return true; }, [](pid_t, const QString&) {}},
    // The database load raises its box (the engine is missing) and waits for
    // it: the display goes from inside the box's loop, which never returns,
    // and the load never ends.
    {"WhileAWorkersBoxIsOpen",
     [](DisplayEndTest& test) { return std::filesystem::remove(test.DataPath("libsqlcipher.so")); },
     [](pid_t, const QString& display) {
       ASSERT_TRUE(QTest::qWaitFor([&] { return WindowShown(QStringLiteral(u"信息："), display); }, 120000))
           << "no box";
     }},
    // A logout asks the program to end, then ends the X server: the display
    // goes while the exit still waits (its few seconds) for a load that never
    // ends, before it has written anything.
    {"WhileTheExitWaitsForTheLoad", [](DisplayEndTest& test) { return test.WriteNameDataWhoseLoadNeverEnds(); },
     [](pid_t program, const QString&) {
       ASSERT_EQ(kill(program, SIGTERM), 0);
       std::this_thread::sleep_for(std::chrono::milliseconds(500));
     }},
};

TEST_P(DisplayEndTest, ProgramEndsWithCodeOneAndItsSettingsSaved) {
  X11Server display;  // this test's alone: it ends it
  ASSERT_TRUE(display.Running()) << display.Failure();
  ASSERT_TRUE(GetParam().prepare(*this));
  WriteConfig(kStoredSettings);
  Environment on_display("DISPLAY", display.Display().c_str());
  pid_t pid = StartProgramCopy(program_dir_, on_display.Get(), program_dir_ + "/stderr.txt");
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up\n" << ErrorOutput();
  GetParam().before_end(pid, QString::fromStdString(display.Display()));
  if (HasFatalFailure()) return;

  // Asked to end, as at a logout, Xvfb closes its connections (and leaves no
  // lock file behind).
  ASSERT_EQ(kill(display.Pid(), SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program did not end\n" << ErrorOutput();
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << "\n" << ErrorOutput();
  EXPECT_EQ(ReadConfig(), kSavedSettings) << ErrorOutput();
}

INSTANTIATE_TEST_SUITE_P(Ends, DisplayEndTest, ::testing::ValuesIn(kDisplayEndCases),
                         [](const ::testing::TestParamInfo<DisplayEndCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
