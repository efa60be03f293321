// The real program, started as a process from a copy of its program
// directory.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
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


// A config.dat that the exit cannot replace. A signal (a logout, kill) waits
// for nobody to answer a box: the program says so on standard error and ends,
// with a status that tells that it did not save.
struct UnsavableCase {
  const char* name;
  std::function<void(const std::string& path)> prepare;  // the file holds the stored settings
};

void PrintTo(const UnsavableCase& c, std::ostream* os) { *os << c.name; }

class UnsavableSettingsTest : public MainWindowTest, public ::testing::WithParamInterface<UnsavableCase> {};

TEST_P(UnsavableSettingsTest, SignalEndsTheProgramAndSaysSoOnStandardError) {
  WriteConfig("[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n");
  GetParam().prepare(ConfigPath());
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string errors = dir_.filePath(QStringLiteral("errors.txt")).toStdString();
  pid_t pid = StartProgramCopy(program_dir_, nullptr, errors);
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid, 30)) << "the program did not finish its start-up";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, 5, &status)) << "the program waits in its exit";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
  std::ifstream in(errors, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The temporary folder's path is ASCII: it reads the same in UTF-8.
  const std::string message = reinterpret_cast<const char*>(u8"[提示] 设置和候选名字未能保存：无法写入文件 ") + ConfigPath();
  EXPECT_NE(written.find(message), std::string::npos) << written;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UnsavableSettingsTest,
    ::testing::Values(UnsavableCase{"folder",
                                    [](const std::string& path) {
                                      std::filesystem::remove(path);
                                      std::filesystem::create_directory(path);
                                    }},
                      UnsavableCase{"fifo",
                                    [](const std::string& path) {
                                      std::filesystem::remove(path);
                                      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
                                    }},
                      // A link into a folder that is gone: nothing can be
                      // written where it leads.
                      UnsavableCase{"dangling_link",
                                    [](const std::string& path) {
                                      std::filesystem::remove(path);
                                      std::filesystem::create_symlink("gone/config.dat", path);
                                    }},
                      UnsavableCase{"read_only", [](const std::string& path) { chmod(path.c_str(), 0444); }}),
    [](const ::testing::TestParamInfo<UnsavableCase>& info) { return std::string(info.param.name); });

}  // namespace
