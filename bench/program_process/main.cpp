// Benchmark of the program's own start-up and exit as the tests that start
// it as a process see them: a copy of the built program in a temporary
// program folder (the built engine and name database in its data/), started
// offscreen and ended by SIGTERM, as a logout ends it.
//
// For each run: the wall time from the start to the end of the start-up (the
// program routes SIGTERM from then on), and from SIGTERM to the end of the
// process, its settings written; then the same with a config.dat that cannot
// be written (a folder), where the exit says so on standard error and ends
// with exit code 1. The signal comes right after the start-up, while the
// database load may still run: the exit waits a few seconds at most for it.
// Last, the slowest of each.
//
// These are the normal times that the tests' hang deadline
// (tests/support/deadline.h) stays far above.
//
// Usage: bench_program_process [runs]   (default 5)
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/program_process.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Times {
  double start_up = 0;
  double exit = 0;
};

// One run in a fresh program folder; false when the program did not start
// or end (it is killed then).
bool Run(bool unsavable, Times* times) {
  std::string dir = (fs::temp_directory_path() / "namesmith-process-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return false;
  fs::create_directory(dir + "/data");
  fs::copy_file(NAMESMITH_BUILD_DIR "/data/libsqlcipher.so", dir + "/data/libsqlcipher.so");
  fs::copy_file(NAMESMITH_BUILD_DIR "/data/namedata.db", dir + "/data/namedata.db");
  if (unsavable) fs::create_directory(dir + "/config.dat");
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);  // else Qt makes one of its own in TMPDIR

  bool ended = false;
  const Clock::time_point started = Clock::now();
  pid_t pid = StartProgramCopy(dir, nullptr, dir + "/errors.txt");
  if (pid > 0 && WaitForStartUp(&pid)) {
    const Clock::time_point up = Clock::now();
    kill(pid, SIGTERM);
    int status = 0;
    ended = WaitForEnd(pid, &status);
    times->start_up = Seconds(up - started);
    times->exit = Seconds(Clock::now() - up);
    if (ended) pid = 0;
  }
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return ended;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (!fs::exists(NAMESMITH_BUILD_DIR "/data/namedata.db")) {
    std::printf("no name database in %s/data: build it first\n", NAMESMITH_BUILD_DIR);
    return 0;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (const bool unsavable : {false, true}) {
    std::printf("%s\n", unsavable ? "config.dat cannot be written:" : "config.dat written:");
    Times slowest;
    for (int run = 1; run <= runs; ++run) {
      Times times;
      if (!Run(unsavable, &times)) {
        std::printf("  run %d: the program did not start or end\n", run);
        return 1;
      }
      std::printf("  run %d: start-up %.2f s, exit after SIGTERM %.2f s\n", run, times.start_up, times.exit);
      slowest.start_up = std::max(slowest.start_up, times.start_up);
      slowest.exit = std::max(slowest.exit, times.exit);
    }
    std::printf("  slowest: start-up %.2f s, exit %.2f s\n", slowest.start_up, slowest.exit);
  }
  return 0;
}
