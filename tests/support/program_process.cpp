/*
 * Starts the built program as a child process, watches it through its /proc status files and
 * waitpid, and cleans it up. StartProgramCopy or StartThroughDescriptorWithProcHidden gives a pid
 * (0 on failure). WaitForStartUp polls until the child's SigCgt mask shows that it catches
 * SIGTERM, and WaitForEnd polls until the child is reaped; both stop at kHangDeadline. ChildGuard
 * kills and reaps any pid still nonzero, so every path here that reaps a child sets its pid to 0.
 * Environment builds the null-terminated environment array that the starters take.
 */
#include "support/program_process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <thread>

#include "support/deadline.h"

extern char** environ;

namespace {

// Whether `signal_number` is set in any of the signal masks of the status
// file `status_path` (/proc/<pid>/status or /proc/<pid>/task/<tid>/status)
// named by `fields` ("SigCgt:", ...): each such line holds its field's name
// and then the mask in hexadecimal.
bool InSignalMasks(const std::string& status_path, int signal_number,
                   std::initializer_list<std::string_view> fields) {
  // When the status file cannot be opened (the process or thread has gone), the loop reads nothing
  // and the answer is false.
  std::ifstream status(status_path);
  for (std::string line; std::getline(status, line);) {
    for (const std::string_view field : fields) {
      if (!line.starts_with(field)) continue;
      // stoull skips the whitespace after the field name; bit n-1 stands for signal n, so SIGTERM
      // (15) is bit 14, the value 0x4000.
      const unsigned long long mask = std::stoull(line.substr(field.size()), nullptr, 16);
      if ((mask >> (signal_number - 1)) & 1) return true;
    }
  }
  return false;
}

// Whether process `pid` has a handler of its own for `signal_number`.
bool CatchesSignal(pid_t pid, int signal_number) {
  return InSignalMasks("/proc/" + std::to_string(pid) + "/status", signal_number, {"SigCgt:"});
}

}  // namespace

pid_t StartProgramCopy(const std::string& program_dir, char** environment, const std::string& error_file) {
  const std::string program = program_dir + "/namesmith";
  std::error_code failed;
  // The copy is made only when the program is absent, so later starts reuse it and `failed` stays
  // clear.
  if (!std::filesystem::exists(program)) std::filesystem::copy_file(NAMESMITH_BUILD_DIR "/namesmith", program, failed);
  if (failed) return 0;
  std::string argv0 = program;
  char* argv[] = {argv0.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!error_file.empty()) {
    // The open is a file action, so it happens in the child before exec and never changes this
    // process's standard error.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t pid = 0;
  const int failed_spawn =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environment != nullptr ? environment : environ);
  posix_spawn_file_actions_destroy(&actions);
  // 0 stands for failure, since a started child never has pid 0.
  return failed_spawn != 0 ? 0 : pid;
}

bool WaitForEnd(pid_t pid, int* status) {
  // The process is looked at once more after the deadline, so that a test
  // starved past it while the process ended does not fail.
  const auto deadline = std::chrono::steady_clock::now() + kHangDeadline;
  // waitpid gives 0 while the child runs and the pid once it has reaped it; the deadline is
  // checked only after each waitpid.
  while (waitpid(pid, status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool WaitForStartUp(pid_t* pid) {
  const auto deadline = std::chrono::steady_clock::now() + kHangDeadline;
  for (;;) {
    // The deadline is read before both checks, so the look that finds it passed still checks the
    // child once more before giving up.
    const bool last_look = std::chrono::steady_clock::now() >= deadline;
    // A caught SIGTERM marks the end of start-up: the program installs its own handler.
    if (CatchesSignal(*pid, SIGTERM)) return true;
    // The child ended and is reaped here; clearing *pid keeps ChildGuard from killing a pid the
    // system may already have reused.
    if (waitpid(*pid, nullptr, WNOHANG) == *pid) {
      *pid = 0;
      return false;
    }
    if (last_look) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool SignalPending(pid_t pid, int signal_number) {
  // SigPnd holds the signals pending for the main thread and ShdPnd those pending for the whole
  // process; a signal sent to the process may show in either.
  return InSignalMasks("/proc/" + std::to_string(pid) + "/status", signal_number, {"SigPnd:", "ShdPnd:"});
}

bool ThreadBlocksSignal(pid_t pid, pid_t tid, int signal_number) {
  return InSignalMasks("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/status", signal_number,
                       {"SigBlk:"});
}

bool CanHideProcFromProgram(std::string* why_not) {
#if defined(__SANITIZE_ADDRESS__)
  *why_not = "the sanitizer run time needs /proc";
  return false;
#else
  // Probes in a throwaway mount namespace: system gives 0 only when the tmpfs mounts over /proc
  // and /proc/self/exe is then gone.
  if (std::system("unshare -m sh -c 'mount -t tmpfs none /proc && test ! -e /proc/self/exe' 2>/dev/null") == 0) {
    return true;
  }
  *why_not = "unshare and mount cannot be used here (they need root)";
  return false;
#endif
}

pid_t StartThroughDescriptorWithProcHidden(const std::string& program, const std::string& working_folder,
                                           const std::string& error_file) {
  const int program_fd = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  const int error_fd = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::string argv0 = "namesmith";
  char* argv[] = {argv0.data(), nullptr};
  // The fork happens only when both descriptors opened; otherwise pid is -1 and 0 is returned.
  const pid_t pid = program_fd >= 0 && error_fd >= 0 ? fork() : -1;
  if (pid == 0) {
    // Only system calls from here on: this process has other threads. The
    // new namespace's mounts are made private first, so that the empty /proc
    // is the child's alone.
    if (unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("none", "/proc", "tmpfs", 0, nullptr) == 0 && chdir(working_folder.c_str()) == 0 &&
        dup2(error_fd, STDERR_FILENO) == STDERR_FILENO) {
      // fexecve returns only when it fails, and the child then falls through to _exit.
      fexecve(program_fd, argv, environ);
    }
    // _exit leaves without running this process's exit handlers or flushing its stdio buffers in
    // the forked copy.
    _exit(127);
  }
  // The parent's copies are closed here; the child's copies are close-on-exec, and only the dup2'd
  // standard error survives the exec.
  if (program_fd >= 0) close(program_fd);
  if (error_fd >= 0) close(error_fd);
  return pid > 0 ? pid : 0;
}

bool FolderIsLockable(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // LOCK_NB makes a held lock fail at once instead of waiting; closing fd gives a taken lock
  // straight back.
  const bool taken = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return taken;
}

ChildGuard::~ChildGuard() {
  // Also keeps kill away from negative values, which would name process groups.
  if (*pid_ <= 0) return;
  kill(*pid_, SIGKILL);
  // The blocking wait reaps the killed child so it stays no zombie.
  waitpid(*pid_, nullptr, 0);
}

Environment::Environment(const std::string& name, const char* value) {
  // Copies every entry of this process's environment, so later changes to environ do not reach
  // this object.
  for (char** entry = environ; *entry != nullptr; ++entry) texts_.push_back(*entry);
  Set(name, value);
}

void Environment::Set(const std::string& name, const char* value) {
  // Matches "name=" at the start, so only that exact variable goes (setting PATH leaves PATHX
  // alone), and every duplicate of it goes too.
  std::erase_if(texts_, [&name](const std::string& text) { return text.rfind(name + "=", 0) == 0; });
  if (value != nullptr) texts_.push_back(name + "=" + value);
  pointers_.clear();
  // The pointers are rebuilt after each change because erasing or adding strings may move their
  // texts; Get stays valid until the next Set.
  for (std::string& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}
