#include "x11_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "support/deadline.h"

extern char** environ;

namespace {

// How many servers are started before the test program gives up.
constexpr int kAttempts = 3;

// The path of `program` in PATH; empty when it is nowhere.
std::string FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// Reads one line from `fd` until the hang deadline; empty when none came
// whole by then (the writer hangs, or ended or let go of the pipe first).
std::string ReadLine(int fd) {
  const auto deadline = std::chrono::steady_clock::now() + kHangDeadline;
  std::string line;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, left > 0 ? static_cast<int>(left) : 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled != 1) return "";
    char c = 0;
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return line;
    line += c;
  }
}

}  // namespace

X11Server::X11Server() : X11Server(FindInPath("Xvfb")) {}

X11Server::X11Server(const std::string& xvfb) {
  if (xvfb.empty()) {
    absent_ = true;
    failure_ = "Xvfb is not installed (scripts/setup.sh installs the package xvfb)";
    return;
  }
  // A server that does not report its display hangs, or the machine is too
  // busy for it to come up in time: another one may still come up.
  for (int attempt = 0; attempt < kAttempts && !Running(); ++attempt) Start(xvfb);
}

void X11Server::Start(const std::string& xvfb) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    failure_ = "no pipe for Xvfb";
    return;
  }
  // Xvfb picks a free display itself and writes its number to the pipe.
  const std::string fd = std::to_string(fds[1]);
  const char* argv[] = {xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp", nullptr};
  // The write end is the server's (dup2 onto itself clears its close-on-exec
  // flag); the read end stays here.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], fds[1]);
  const int spawned =
      posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  report_fd_ = fds[0];
  if (spawned != 0) {
    pid_ = -1;
    End();
    failure_ = "Xvfb could not be started";
    return;
  }
  const std::string number = ReadLine(report_fd_);
  if (number.empty()) {
    End();
    failure_ = "Xvfb did not report a display";
    return;
  }
  display_ = ":" + number;
  failure_.clear();
}

void X11Server::End() {
  if (pid_ > 0) {
    // A server that did not come up may not answer SIGTERM either.
    kill(pid_, Running() ? SIGTERM : SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  if (report_fd_ >= 0) close(report_fd_);
  report_fd_ = -1;
  display_.clear();
}

X11Server::~X11Server() { End(); }
