#include "platform/program_dir.h"

#include <unistd.h>

#include <mutex>

#include "platform/native_path.h"

namespace platform {
namespace {

std::mutex override_mutex;
std::string override_dir;

std::string ExecutableFolder() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, n);
  size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? path.substr(0, slash + 1) : path.substr(0, slash);
}

}  // namespace

std::string ProgramDirectory() {
  std::lock_guard<std::mutex> guard(override_mutex);
  if (!override_dir.empty()) return override_dir;
  static const std::string real = FromNativePath(ExecutableFolder());
  return real;
}

void SetProgramDirectoryForTesting(const std::string& dir) {
  std::lock_guard<std::mutex> guard(override_mutex);
  override_dir = dir;
}

}  // namespace platform
