#include "platform/load_probe.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

constexpr int kLoadedExitCode = 0;
constexpr int kRefusedExitCode = 1;
// A sound library loads in milliseconds; a child still busy after this is stuck.
constexpr auto kProbeTime = std::chrono::seconds(20);

// The child's whole life: no return into the caller's code, no exit
// handlers, no core file for a crash that is expected now and then.
[[noreturn]] void ProbeInChild(const char* native_path) {
  struct rlimit no_core {};
  setrlimit(RLIMIT_CORE, &no_core);
  void* library = dlopen(native_path, RTLD_NOW | RTLD_LOCAL);
  _exit(library != nullptr ? kLoadedExitCode : kRefusedExitCode);
}

}  // namespace

bool LoadsInChildProcess(const std::string& native_path) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) ProbeInChild(native_path.c_str());

  const auto deadline = std::chrono::steady_clock::now() + kProbeTime;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0 || std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == kLoadedExitCode;
}

}  // namespace platform
