#include "platform/program_dir.h"

#include <unistd.h>

#include <mutex>

#include "platform/native_path.h"

namespace platform {
namespace {

// A program folder as the program keeps it.
struct Folder {
  std::string path;
  bool reachable = true;
  std::string native;
};

Folder FolderFromNative(const std::string& native) {
  return {FromNativePath(native), IsNativePathKept(native), native};
}

std::mutex override_mutex;
Folder override_folder;

std::string ExecutableFolder() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, n);
  size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? path.substr(0, slash + 1) : path.substr(0, slash);
}

const Folder& RealFolder() {
  static const Folder real = FolderFromNative(ExecutableFolder());
  return real;
}

}  // namespace

std::string ProgramDirectory() {
  std::lock_guard<std::mutex> guard(override_mutex);
  return override_folder.path.empty() ? RealFolder().path : override_folder.path;
}

bool ProgramDirectoryReachable() {
  std::lock_guard<std::mutex> guard(override_mutex);
  return override_folder.path.empty() ? RealFolder().reachable : override_folder.reachable;
}

std::string NativeProgramDirectory() {
  std::lock_guard<std::mutex> guard(override_mutex);
  return override_folder.path.empty() ? RealFolder().native : override_folder.native;
}

std::string ProgramFilePath(const std::string& relative) {
  if (!ProgramDirectoryReachable()) return "";
  return ProgramDirectory() + "/" + relative;
}

void SetProgramDirectoryForTesting(const std::string& dir) {
  std::lock_guard<std::mutex> guard(override_mutex);
  override_folder = {dir, true, NativePath(dir)};
}

void SetNativeProgramDirectoryForTesting(const std::string& native_dir) {
  std::lock_guard<std::mutex> guard(override_mutex);
  override_folder = native_dir.empty() ? Folder{} : FolderFromNative(native_dir);
}

}  // namespace platform
