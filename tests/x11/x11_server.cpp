#include "x11_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

extern char** environ;

namespace {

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

}  // namespace

X11Server::X11Server() {
  const std::string xvfb = FindInPath("Xvfb");
  if (xvfb.empty()) {
    absent_ = true;
    failure_ = "Xvfb is not installed (scripts/setup.sh installs the package xvfb)";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    failure_ = "no pipe for Xvfb";
    return;
  }
  // Xvfb picks a free display itself and writes its number to the pipe.
  const std::string fd = std::to_string(fds[1]);
  const char* argv[] = {xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const int spawned =
      posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    pid_ = -1;
    close(fds[0]);
    failure_ = "Xvfb could not be started";
    return;
  }
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    failure_ = "Xvfb did not report a display";
    return;
  }
  display_ = ":" + number;
}

X11Server::~X11Server() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}
