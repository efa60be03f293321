// The real program, started as a process from a copy of its program
// directory.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/deadline.h"
#include "support/program_process.h"
#include "support/stored_settings.h"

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
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program did not end";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n");
}


// The database load never ends: the engine runs a query that never returns.
// A kill still ends the program within seconds, with its settings saved.
TEST_P(ProgramProcessTest, KillEndsTheProgramWhileTheLoadRunsAQueryThatNeverReturns) {
  ASSERT_TRUE(WriteNameDataWhoseLoadNeverEnds());
  WriteConfig(kStoredSettings);
  pid_t pid = Start();
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  // The small file's other tables are copied within moments: by now the load
  // is inside the endless query.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  // The load never ends: a program that waited for it would never end.
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program waits for the load";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), kSavedSettings);
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramProcessTest, ::testing::Values("", "s\xC3\xB8ren \xEA\xB9\x80"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "TemporaryFolder" : "ForeignName");
                         });


// The program folder renamed while the program runs: the exit writes
// config.dat into the folder under its new name.
class MovedFolderTest : public MainWindowTest {
 protected:
  MovedFolderTest() : MainWindowTest("program") {}
};

TEST_F(MovedFolderTest, KillSavesTheSettingsInTheFolderUnderItsNewName) {
  WriteConfig(kStoredSettings);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t pid = StartProgramCopy(program_dir_);
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  const std::string moved = dir_.path().toStdString() + "/moved";
  ASSERT_EQ(rename(program_dir_.c_str(), moved.c_str()), 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program did not end";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  program_dir_ = moved;  // where ReadConfig looks
  EXPECT_EQ(ReadConfig(), kSavedSettings);
}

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
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program waits in its exit";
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

// The end of a login session sends SIGTERM and at once SIGHUP to each of its
// processes; an impatient user sends a signal twice. A second signal that
// comes while the exit runs its normal course does not cut it short: the
// settings are written all the same.
struct SignalPair {
  const char* name;
  int first;
  int second;
};

void PrintTo(const SignalPair& pair, std::ostream* os) { *os << pair.name; }

// Waits until `signal_number` is no longer pending for process `pid`.
bool WaitUntilTaken(pid_t pid, int signal_number) {
  const auto deadline = std::chrono::steady_clock::now() + kHangDeadline;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!SignalPending(pid, signal_number)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

class SignalPairTest : public MainWindowTest, public ::testing::WithParamInterface<SignalPair> {};

TEST_P(SignalPairTest, TwoSignalsBackToBackStillSaveTheSettings) {
  WriteConfig(kStoredSettings);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t pid = StartProgramCopy(program_dir_);
  ChildGuard guard(&pid);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  ASSERT_EQ(kill(pid, GetParam().first), 0);
  // Two signals of one kind pending at once are one: the second is sent once
  // the first has been taken.
  ASSERT_TRUE(WaitUntilTaken(pid, GetParam().first)) << "the first signal was not taken";
  ASSERT_EQ(kill(pid, GetParam().second), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program did not end";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), kSavedSettings);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SignalPairTest,
                         ::testing::Values(SignalPair{"TERM_HUP", SIGTERM, SIGHUP}, SignalPair{"HUP_TERM", SIGHUP, SIGTERM},
                                           SignalPair{"TERM_TERM", SIGTERM, SIGTERM}),
                         [](const ::testing::TestParamInfo<SignalPair>& info) { return std::string(info.param.name); });

}  // namespace
