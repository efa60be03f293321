/*
 * Keeps one exclusive flock per program folder for this process, on a descriptor of the folder
 * itself, in a map from folder to descriptor.
 */
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace platform {
namespace {

std::mutex held_mutex;
// An entry exists only while its descriptor holds the lock.
std::map<std::string, int> held;  // folder -> locked descriptor

}  // namespace

InstanceLock AcquireInstanceLock(const std::string& native_folder, int wait_ms) {
  std::lock_guard<std::mutex> guard(held_mutex);
  // A folder this process already holds counts as taken. A new descriptor would conflict with this
  // process's own lock, since flock locks belong to each open descriptor.
  if (held.count(native_folder) != 0) return InstanceLock::kTaken;
  int fd = open(native_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return InstanceLock::kUnavailable;
  // Retries every 5 ms until the deadline; a wait_ms of zero or less gives one try. held_mutex
  // stays locked throughout, so other calls wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      held[native_folder] = fd;
      return InstanceLock::kTaken;
    }
    // Only a lock held elsewhere is retried; any other error means the folder cannot be locked.
    if (errno != EWOULDBLOCK) {
      close(fd);
      return InstanceLock::kUnavailable;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close(fd);
  return InstanceLock::kHeld;
}

void ReleaseInstanceLock(const std::string& native_folder) {
  std::lock_guard<std::mutex> guard(held_mutex);
  auto it = held.find(native_folder);
  // A folder not held is ignored.
  if (it == held.end()) return;
  flock(it->second, LOCK_UN);
  close(it->second);
  held.erase(it);
}

int InstanceLockFolder(const std::string& native_folder) {
  std::lock_guard<std::mutex> guard(held_mutex);
  auto it = held.find(native_folder);
  return it == held.end() ? -1 : it->second;
}

}  // namespace platform
