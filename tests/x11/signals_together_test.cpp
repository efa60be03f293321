// The real program on the test's X server (xcb, so it has the threads it has
// on a desktop) sent two termination signals at the same moment, as at the
// end of a session: whichever thread takes each, the exit runs its course,
// writes config.dat and ends with exit code 0.
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/program_process.h"
#include "support/stored_settings.h"
#include "x11_server.h"

namespace {


// The two signals meet inside the program only in some tries, more often on
// a busy machine: each way of sending is tried on this many rounds of fresh
// copies of the program, ended together as at a logout, so that a program
// that loses its exit to them fails nearly every run.
constexpr int kCopiesAtOnce = 4;
constexpr int kRounds = 10;

// The threads of process `pid` that block neither SIGHUP nor SIGTERM, its
// main thread first when it is one of them.
std::vector<pid_t> ThreadsTakingSignals(pid_t pid) {
  std::vector<pid_t> threads;
  std::error_code failed;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& entry : std::filesystem::directory_iterator(tasks, failed)) {
    const pid_t tid = static_cast<pid_t>(std::stol(entry.path().filename().string()));
    if (!ThreadBlocksSignal(pid, tid, SIGHUP) && !ThreadBlocksSignal(pid, tid, SIGTERM)) threads.push_back(tid);
  }
  std::partition(threads.begin(), threads.end(), [pid](pid_t tid) { return tid == pid; });
  return threads;
}

bool SendToThread(pid_t pid, pid_t tid, int signal_number) {
  return syscall(SYS_tgkill, pid, tid, signal_number) == 0;
}

struct Sending {
  const char* name;
  // Sends SIGHUP and SIGTERM to the started program `pid` with no pause
  // between them; false when one could not be sent.
  std::function<bool(pid_t pid)> send;
};

void PrintTo(const Sending& sending, std::ostream* os) { *os << sending.name; }

const Sending kSendings[] = {
    // As one shell sends them: `kill -HUP $pid; kill -TERM $pid`. The kernel
    // gives the second to another thread when the first thread has not yet
    // taken the first or is still in its handler.
    {"ToTheProcess", [](pid_t pid) { return kill(pid, SIGHUP) == 0 && kill(pid, SIGTERM) == 0; }},
    // Straight to the threads (tgkill), SIGHUP and SIGTERM in turn, one to
    // each, so that handlers run on several threads at once. A thread that
    // has ended since it was listed (or a process that has) takes none.
    {"ToEveryThread",
     [](pid_t pid) {
       int sent = 0;
       int i = 0;
       for (pid_t tid : ThreadsTakingSignals(pid)) sent += SendToThread(pid, tid, i++ % 2 ? SIGTERM : SIGHUP);
       return sent >= 2;
     }},
};

// Copies of the program in folders of their own, each with the fixture's
// data, started and ended together.
class SignalsTogetherTest : public OnX11Server<MainWindowTest>, public ::testing::WithParamInterface<Sending> {
 protected:
  void SetUp() override {
    OnX11Server<MainWindowTest>::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (int i = 0; i < kCopiesAtOnce; ++i) {
      folders_.push_back(program_dir_ + "/copy" + std::to_string(i));
      std::filesystem::create_directories(folders_.back());
      std::filesystem::copy(DataPath(""), folders_.back() + "/data", std::filesystem::copy_options::recursive);
    }
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::vector<std::string> folders_;
};

TEST_P(SignalsTogetherTest, EveryTrySavesTheSettingsAndEndsWithCodeZero) {
  int lost = 0;
  std::ostringstream losses;
  for (int round = 1; round <= kRounds; ++round) {
    std::array<pid_t, kCopiesAtOnce> pids{};
    std::deque<ChildGuard> guards;
    for (int i = 0; i < kCopiesAtOnce; ++i) {
      std::ofstream(folders_[i] + "/config.dat", std::ios::binary) << kStoredSettings;
      pids[i] = StartProgramCopy(folders_[i], nullptr, folders_[i] + "/stderr.txt");
      guards.emplace_back(&pids[i]);
      ASSERT_GT(pids[i], 0);
    }
    for (int i = 0; i < kCopiesAtOnce; ++i) {
      ASSERT_TRUE(WaitForStartUp(&pids[i])) << "round " << round << ": a copy did not finish its start-up\n"
                                            << ReadFile(folders_[i] + "/stderr.txt");
    }
    for (int i = 0; i < kCopiesAtOnce; ++i) {
      ASSERT_TRUE(GetParam().send(pids[i])) << "round " << round << ": the signals could not be sent";
    }
    for (int i = 0; i < kCopiesAtOnce; ++i) {
      int status = 0;
      ASSERT_TRUE(WaitForEnd(pids[i], &status)) << "round " << round << ": a copy did not end\n"
                                                << ReadFile(folders_[i] + "/stderr.txt");
      pids[i] = 0;
      const bool saved = ReadFile(folders_[i] + "/config.dat") == kSavedSettings;
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && saved) continue;
      ++lost;
      losses << "round " << round << ", copy " << i << ": "
             << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                     : "exit code " + std::to_string(WEXITSTATUS(status)))
             << (saved ? "" : ", config.dat not saved") << "\n";
    }
  }
  EXPECT_EQ(lost, 0) << lost << " of " << kRounds * kCopiesAtOnce << " tries lost the exit:\n" << losses.str();
}

INSTANTIATE_TEST_SUITE_P(Sent, SignalsTogetherTest, ::testing::ValuesIn(kSendings),
                         [](const ::testing::TestParamInfo<Sending>& info) { return std::string(info.param.name); });

}  // namespace
