#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>

#include "platform/whole_file.h"
#include "support/deadline.h"
#include "support/program_process.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// What lies at `path`, as far as a write beside it could change it: its
// kind, inode and mode, and what it holds or names.
std::string Describe(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return "nothing";
  std::string text = std::to_string(st.st_ino) + " " + std::to_string(st.st_mode) + " ";
  if (S_ISREG(st.st_mode)) return text + Slurp(path);
  if (S_ISLNK(st.st_mode)) return text + fs::read_symlink(path).string();
  if (S_ISDIR(st.st_mode)) {
    for (const auto& entry : fs::directory_iterator(path)) text += entry.path().filename().string() + ";";
  }
  return text;
}

class WholeFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  std::vector<std::string> Names(const std::string& folder = "") const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? dir_.path().toStdString() : folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  QTemporaryDir dir_;
};

TEST_F(WholeFileTest, ReadTellsAMissingFileFromAnUnreadableOne) {
  std::string content = "stale";
  EXPECT_EQ(platform::ReadWholeFile(Path("none.dat"), &content), platform::FileRead::kMissing);
  EXPECT_EQ(content, "");
  Put(Path("a.dat"), std::string("x\0y", 3));
  EXPECT_EQ(platform::ReadWholeFile(Path("a.dat"), &content), platform::FileRead::kRead);
  EXPECT_EQ(content, std::string("x\0y", 3));
  fs::create_directory(Path("folder.dat"));
  fs::create_symlink("loop.dat", Path("loop.dat"));
  for (const char* unreadable : {"folder.dat", "loop.dat"}) {
    content = "stale";
    EXPECT_EQ(platform::ReadWholeFile(Path(unreadable), &content), platform::FileRead::kFailed) << unreadable;
    EXPECT_EQ(content, "") << unreadable;
  }
}

TEST_F(WholeFileTest, ReadOfAFifoFailsAtOnceAndLeavesItAlone) {
  // Opening a FIFO for reading waits for a writer, for good if none comes.
  const std::string fifo = Path("pipe.dat");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::string content = "stale";
  auto read = std::async(std::launch::async, [&] { return platform::ReadWholeFile(fifo, &content); });
  if (read.wait_for(kHangDeadline) == std::future_status::timeout) {
    // A writer that comes and goes releases the waiting read.
    close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    read.wait();
    FAIL() << "the read waited for a writer";
  }
  EXPECT_EQ(read.get(), platform::FileRead::kFailed);
  EXPECT_EQ(content, "");
  EXPECT_FALSE(platform::WriteWholeFile(fifo, "new"));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Names(), std::vector<std::string>{"pipe.dat"});
}

TEST_F(WholeFileTest, WriteInPiecesKeepsTheirOrderOrGivesUpWithTheProducer) {
  const std::string path = Path("a.dat");
  Put(path, "old");
  const std::string large(200000, 'x');
  auto pieces = [&](const platform::ByteSink& put) { return put("a") && put(large) && put("") && put("b"); };
  EXPECT_TRUE(platform::WriteWholeFileInPieces(path, pieces));
  EXPECT_EQ(Slurp(path), "a" + large + "b");
  // A producer that gives up (its data could not be had) leaves the file as
  // it was, and no temporary file.
  EXPECT_FALSE(platform::WriteWholeFileInPieces(path, [&](const platform::ByteSink& put) {
    return put(large) && put("new") && false;
  }));
  EXPECT_EQ(Slurp(path), "a" + large + "b");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.dat"});
}

TEST_F(WholeFileTest, KeepsTheModeOfTheFileItReplacesAndRefusesAReadOnlyOne) {
  struct Case {
    mode_t mode;
    bool writable;
  } cases[] = {{0600, true}, {0640, true}, {0664, true}, {0444, false}, {0400, false}, {0000, false}};
  for (const Case& c : cases) {
    const std::string path = Path("mode.dat");
    fs::remove(path);
    Put(path, "old");
    chmod(path.c_str(), c.mode);
    EXPECT_EQ(platform::WriteWholeFile(path, "new"), c.writable) << std::oct << c.mode;
    EXPECT_EQ(Slurp(path), c.writable ? "new" : "old") << std::oct << c.mode;
    EXPECT_EQ(ModeOf(path), c.mode) << std::oct << c.mode;
    EXPECT_EQ(Names(), std::vector<std::string>{"mode.dat"}) << std::oct << c.mode;
  }
  // A folder in the file's place is not replaced either.
  fs::remove(Path("mode.dat"));
  fs::create_directory(Path("mode.dat"));
  EXPECT_FALSE(platform::WriteWholeFile(Path("mode.dat"), "new"));
  EXPECT_TRUE(fs::is_directory(Path("mode.dat")));
}

TEST_F(WholeFileTest, WritesThroughASymbolicLinkToItsTarget) {
  fs::create_directory(Path("real"));
  Put(Path("real/settings.ini"), "old");
  chmod(Path("real/settings.ini").c_str(), 0600);
  fs::create_symlink("real/settings.ini", Path("relative.dat"));
  fs::create_symlink(Path("relative.dat"), Path("chain.dat"));
  fs::create_symlink("real/later.ini", Path("dangling.dat"));
  for (const char* link : {"relative.dat", "chain.dat"}) {
    ASSERT_TRUE(platform::WriteWholeFile(Path(link), link)) << link;
    EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
    EXPECT_EQ(Slurp(Path("real/settings.ini")), link);
    EXPECT_EQ(ModeOf(Path("real/settings.ini")), 0600u);
  }
  ASSERT_TRUE(platform::WriteWholeFile(Path("dangling.dat"), "created"));
  EXPECT_TRUE(fs::is_symlink(Path("dangling.dat")));
  EXPECT_EQ(Slurp(Path("real/later.ini")), "created");
  // Nothing is left beside the links or their targets.
  EXPECT_EQ(Names(), (std::vector<std::string>{"chain.dat", "dangling.dat", "real", "relative.dat"}));
  EXPECT_EQ(Names(Path("real")), (std::vector<std::string>{"later.ini", "settings.ini"}));

  fs::create_symlink("loop.dat", Path("loop.dat"));
  EXPECT_FALSE(platform::WriteWholeFile(Path("loop.dat"), "x"));
  EXPECT_TRUE(fs::is_symlink(Path("loop.dat")));
}

// A write taken from a folder's descriptor lands in that folder after it was
// renamed: a relative link leads on from the folder it is in, an absolute
// one as it is, and the replaced file keeps its mode.
TEST_F(WholeFileTest, WriteFromAFolderDescriptorFindsTheFolderUnderItsNewName) {
  fs::create_directories(Path("before/real"));
  fs::create_directory(Path("before/sub"));
  Put(Path("before/plain.dat"), "old");
  chmod(Path("before/plain.dat").c_str(), 0600);
  fs::create_symlink("real/settings.ini", Path("before/relative.dat"));
  fs::create_symlink("../relative.dat", Path("before/sub/chain.dat"));
  Put(Path("outside.ini"), "old");
  fs::create_symlink(Path("outside.ini"), Path("before/absolute.dat"));
  const int folder = open(Path("before").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  ASSERT_EQ(rename(Path("before").c_str(), Path("after").c_str()), 0);
  auto write = [folder](const char* path, const std::string& bytes) {
    return platform::WriteWholeFileInPiecesAt(folder, path, [&bytes](const platform::ByteSink& put) { return put(bytes); });
  };
  EXPECT_TRUE(write("plain.dat", "plain"));
  EXPECT_TRUE(write("sub/chain.dat", "chain"));
  EXPECT_TRUE(write("absolute.dat", "absolute"));
  close(folder);
  EXPECT_EQ(Slurp(Path("after/plain.dat")), "plain");
  EXPECT_EQ(ModeOf(Path("after/plain.dat")), 0600u);
  EXPECT_EQ(Slurp(Path("after/real/settings.ini")), "chain");
  EXPECT_EQ(Slurp(Path("outside.ini")), "absolute");
  EXPECT_EQ(Names(), (std::vector<std::string>{"after", "outside.ini"}));
  EXPECT_EQ(Names(Path("after")), (std::vector<std::string>{"absolute.dat", "plain.dat", "real", "relative.dat", "sub"}));
  EXPECT_EQ(Names(Path("after/real")), std::vector<std::string>{"settings.ini"});
}

TEST_F(WholeFileTest, WritesKilledHalfwayLeaveNoPileOfTemporaryFiles) {
  const std::string path = Path("config.dat");
  Put(path, "old");
  const std::string big(100000, 'x');
  for (int attempt = 0; attempt < 3; ++attempt) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The file size limit kills the writer in the middle of its write.
      struct rlimit limit = {1000, 1000};
      setrlimit(RLIMIT_FSIZE, &limit);
      signal(SIGXFSZ, SIG_DFL);
      platform::WriteWholeFile(path, big);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_LE(Names().size(), 2u);
  }
  ASSERT_TRUE(platform::WriteWholeFile(path, "new"));
  EXPECT_EQ(Slurp(path), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"config.dat"});
}

// Two writers of one file at once, as two program folders whose config.dat
// link to one file are ended together: the second starts while the first is
// in the middle of its large file, and ends before the first goes on. Neither
// removes the temporary file the other is writing (nor takes its name): both
// succeed, the last rename wins, and nothing is left beside the file.
TEST_F(WholeFileTest, TwoWritersOfOneFileAtOnceBothSucceed) {
  const std::string path = Path("config.dat");
  Put(path, "old");
  fs::create_directory(Path("other"));
  fs::create_symlink(path, Path("other/config.dat"));
  const std::string half(4 << 20, 'a');
  int midway[2];
  int go_on[2];
  ASSERT_EQ(pipe(midway), 0);
  ASSERT_EQ(pipe(go_on), 0);
  pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    close(midway[0]);
    close(go_on[1]);
    const bool written = platform::WriteWholeFileInPieces(path, [&](const platform::ByteSink& put) {
      char c = 0;
      return put(half) && write(midway[1], "m", 1) == 1 && read(go_on[0], &c, 1) == 1 && put(half);
    });
    _exit(written ? 0 : 1);
  }
  ChildGuard guard(&first);
  close(midway[1]);
  close(go_on[0]);
  pollfd halfway = {midway[0], POLLIN, 0};
  char c = 0;
  ASSERT_EQ(poll(&halfway, 1, kHangDeadlineMs), 1) << "the first writer did not get halfway";
  ASSERT_EQ(read(midway[0], &c, 1), 1) << "the first writer ended halfway";

  EXPECT_TRUE(platform::WriteWholeFile(Path("other/config.dat"), "second"));
  EXPECT_EQ(Slurp(path), "second");
  ASSERT_EQ(write(go_on[1], "g", 1), 1);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(first, &status)) << "the first writer did not end";
  first = 0;
  close(midway[0]);
  close(go_on[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(Slurp(path) == half + half);  // (not printed whole when it differs)
  EXPECT_EQ(Names(), (std::vector<std::string>{"config.dat", "other"}));
  EXPECT_EQ(Names(Path("other")), std::vector<std::string>{"config.dat"});
}

// Whatever lies at the name "<file>.saving" (a leftover of an earlier
// write, or anything else) neither stops a write nor is touched by it, and
// the write leaves nothing else beside the file.
TEST_F(WholeFileTest, WriteGoesThroughWhateverLiesAtTheSavingName) {
  const struct Case {
    const char* name;
    std::function<void(const std::string& at)> make;
  } cases[] = {
      {"folder", [](const std::string& at) { fs::create_directory(at); }},
      {"folder with a file",
       [](const std::string& at) {
         fs::create_directory(at);
         Put(at + "/inside", "x");
       }},
      {"fifo", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
      {"read-only file",
       [](const std::string& at) {
         Put(at, "left");
         chmod(at.c_str(), 0444);
       }},
      {"dangling link", [](const std::string& at) { fs::create_symlink("gone/config.dat", at); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("config.dat");
    const std::string leftover = path + ".saving";
    fs::remove_all(leftover);
    Put(path, "old");
    chmod(path.c_str(), 0640);
    c.make(leftover);
    const std::string before = Describe(leftover);

    EXPECT_TRUE(platform::WriteWholeFile(path, "new"));
    EXPECT_EQ(Slurp(path), "new");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Describe(leftover), before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"config.dat", "config.dat.saving"}));
  }
}

}  // namespace
