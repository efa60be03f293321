#include "platform/load_probe.h"

#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {
namespace {

constexpr int kLoadedExitCode = 0;
constexpr int kRefusedExitCode = 1;
// A sound library loads in milliseconds; a child still busy after this is stuck.
constexpr auto kProbeTime = std::chrono::seconds(20);

// Names the library that a process started as a probe loads before anything
// else of the program runs.
constexpr char kProbeVariable[] = "NAMESMITH_LOAD_PROBE";

// A probe's whole life, run while the executable starts (before main): load
// the library named by the variable and end, with no exit handlers and no
// core file for a crash that is expected now and then.
__attribute__((constructor)) void RunAsProbeWhenAsked() {
  const char* path = getenv(kProbeVariable);
  if (path == nullptr) return;
  struct rlimit no_core {};
  setrlimit(RLIMIT_CORE, &no_core);
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  _exit(library != nullptr ? kLoadedExitCode : kRefusedExitCode);
}

}  // namespace

bool LoadsInChildProcess(const std::string& native_path) {
  // The probe is this executable started afresh: a forked copy of a process
  // with several threads may find a lock of the loader or the allocator held
  // by a thread that does not exist in it, so the child only starts the new
  // image. Everything it needs is made before the fork.
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::string(*entry).rfind(std::string(kProbeVariable) + "=", 0) != 0) variables.emplace_back(*entry);
  }
  variables.push_back(std::string(kProbeVariable) + "=" + native_path);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char* argv[] = {program, nullptr};

  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    execve(program, argv, envp.data());
    _exit(kRefusedExitCode);
  }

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
