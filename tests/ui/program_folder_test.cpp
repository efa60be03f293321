// Where the program finds its folder when the running executable cannot name
// its own file, and what it does when the folder is not found at all: it
// never takes the working folder in its place. (The real program started so
// that nothing names its file is tested on an X server, in
// tests/x11/folder_not_found_test.cpp: it waits in a box at start-up.)
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/deadline.h"
#include "support/program_process.h"
#include "support/stored_settings.h"

extern char** environ;

namespace {

// The names in `folder`, in no particular order.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// A program folder "program" and a working folder "work" beside it, in the
// temporary folder.
class ProgramFolderTest : public MainWindowTest {
 protected:
  ProgramFolderTest() : MainWindowTest("program") {}

  void SetUp() override {
    MainWindowTest::SetUp();
    work_dir_ = dir_.path().toStdString() + "/work";
    std::filesystem::create_directory(work_dir_);
  }

  std::string work_dir_;
};

// The config.dat of another program folder.
const char kOtherSettings[] = "[设置]\r\n名字记录=李 四;1;2;3;4;5;6|\r\n";

// How a shell (bash) in the working folder ($1) starts the copy in the
// program folder ($2). $3 is another program folder, with program files
// "namesmith" and "true" and a config.dat of its own, that argv[0] may name.
struct StartCase {
  const char* name;
  const char* command;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// With the other folder of StartCase, "other", beside the program folder.
class HiddenProcTest : public ProgramFolderTest, public ::testing::WithParamInterface<StartCase> {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    other_dir_ = dir_.path().toStdString() + "/other";
    std::filesystem::create_directory(other_dir_);
    for (const char* name : {"namesmith", "true"}) {
      const std::string program = other_dir_ + "/" + name;
      std::ofstream(program, std::ios::binary) << "#!/bin/sh\n";
      chmod(program.c_str(), 0755);
    }
    std::ofstream(other_dir_ + "/config.dat", std::ios::binary) << kOtherSettings;
  }

  std::string other_dir_;
};

// Started with /proc hidden (an empty file system in its place), from the
// working folder: the program finds its folder by the path the kernel was
// given, whatever argv[0] says, reads and writes config.dat there and locks
// that folder, and leaves the working folder and the folder that argv[0]
// names alone. (Its engine library is loaded through /proc, so the name
// database counts as missing: its box is open when the kill comes.)
TEST_P(HiddenProcTest, ProgramFindsItsFolderByTheExecutedPath) {
  std::string why_not;
  if (!CanHideProcFromProgram(&why_not)) GTEST_SKIP() << why_not;
  WriteConfig(kStoredSettings);
  const std::string program = program_dir_ + "/namesmith";
  std::filesystem::copy_file(NAMESMITH_BUILD_DIR "/namesmith", program);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string script = std::string("cd \"$1\" && mount -t tmpfs none /proc && ") + GetParam().command;
  std::vector<std::string> args = {"unshare", "-m", "bash", "-c", script, "bash", work_dir_, program_dir_, other_dir_};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // unshare and sh each replace themselves with the next: the child becomes the program.
  ASSERT_EQ(posix_spawnp(&pid, "unshare", nullptr, nullptr, argv.data(), environ), 0);
  ChildGuard guard(&pid);
  ASSERT_TRUE(WaitForStartUp(&pid)) << "the program did not finish its start-up";
  EXPECT_FALSE(FolderIsLockable(program_dir_)) << "the program folder is not locked";
  EXPECT_TRUE(FolderIsLockable(work_dir_)) << "the working folder is locked";
  EXPECT_TRUE(FolderIsLockable(other_dir_)) << "the folder argv[0] names is locked";
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, &status)) << "the program did not end";
  pid = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadConfig(), kSavedSettings);
  EXPECT_TRUE(NamesIn(work_dir_).empty()) << NamesIn(work_dir_).front();
  EXPECT_EQ(NamesIn(other_dir_).size(), 3u);
  std::ifstream other_config(other_dir_ + "/config.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other_config), {}), kOtherSettings);
}

INSTANTIATE_TEST_SUITE_P(
    StartPaths, HiddenProcTest,
    ::testing::Values(StartCase{"absolute", "exec \"$2/namesmith\""},
                      StartCase{"relative", "exec ../program/namesmith"},
                      StartCase{"path_search", "PATH=\"$2:$PATH\"; export PATH; exec namesmith"},
                      StartCase{"argv0_in_another_folder", "exec -a \"$3/namesmith\" \"$2/namesmith\""},
                      // The folder of /bin/true is the other folder in the
                      // program's mount namespace: a wrong choice shows there,
                      // never in the system's own folder.
                      StartCase{"argv0_bin_true",
                                "mount --bind \"$3\" \"$(dirname \"$(readlink -f /bin/true)\")\" && "
                                "exec -a /bin/true \"$2/namesmith\""}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The working folder of this process is `folder` for the scope.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

// Neither the executable nor its start path named the program file: the
// start-up says so, nothing is read or written anywhere, and no folder, the
// working folder least of all, is locked.
TEST_F(ProgramFolderTest, FolderThatWasNotFoundIsSaidAtStartUpAndNothingIsWritten) {
  WorkingFolder working(work_dir_);
  std::ofstream(work_dir_ + "/config.dat", std::ios::binary) << kStoredSettings;
  platform::SetProgramDirectoryNotFoundForTesting();
  LoadStartWindow();
  databaseLoadThread.WaitProcessingEvents();
  ASSERT_FALSE(recorder_.Boxes().empty());
  EXPECT_EQ(recorder_.Boxes()[0].text, "找不到程序所在的文件夹，数据库和设置文件都无法使用，候选名字不能保存。");
  EXPECT_EQ(recorder_.Boxes()[0].flags, platform::kMbOk | platform::kMbIconWarning);
  EXPECT_EQ(forms::ListRowCount(Candidates(), CandidateList()), 0);  // no config.dat was read
  EXPECT_TRUE(FolderIsLockable(work_dir_));
  EXPECT_TRUE(FolderIsLockable(program_dir_));

  forms::ListAppendRow(Candidates(), CandidateList(), {"1", "李四", "1", "2", "3", "4", "5", "6"}, false);
  recorder_.Clear();
  OnMainWindowDestroying();
  ASSERT_EQ(recorder_.Texts().size(), 1u);
  EXPECT_EQ(recorder_.Texts()[0].rfind("设置和候选名字未能保存", 0), 0u) << recorder_.Texts()[0];
  EXPECT_EQ(NamesIn(work_dir_), std::vector<std::string>{"config.dat"});
  std::ifstream in(work_dir_ + "/config.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kStoredSettings);
  EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
}

}  // namespace
