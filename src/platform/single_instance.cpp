#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace platform {
namespace {

std::mutex held_mutex;
std::map<std::string, int> held;  // name -> locked descriptor

}  // namespace

std::string InstanceLockPath(const std::string& name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0' && access(runtime, W_OK) == 0) {
    return std::string(runtime) + "/" + name + ".lock";
  }
  return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

bool AcquireInstanceLock(const std::string& name, int wait_ms) {
  std::lock_guard<std::mutex> guard(held_mutex);
  if (held.count(name) != 0) return true;
  int fd = open(InstanceLockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock file possible: nothing can hold it either
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      held[name] = fd;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close(fd);
  return false;
}

void ReleaseInstanceLock(const std::string& name) {
  std::lock_guard<std::mutex> guard(held_mutex);
  auto it = held.find(name);
  if (it == held.end()) return;
  flock(it->second, LOCK_UN);
  close(it->second);
  held.erase(it);
}

}  // namespace platform
