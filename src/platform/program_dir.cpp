#include "platform/program_dir.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <mutex>
#include <optional>

#include "platform/native_path.h"
#include "platform/start_path.h"

namespace platform {
namespace {

// A program folder as the program keeps it. A folder that was not found has
// an empty path and is not reachable.
struct Folder {
  std::string path;
  bool reachable = false;
  std::string native;
};

Folder FolderFromNative(const std::string& native) {
  if (native.empty()) return {};
  return {FromNativePath(native), IsNativePathKept(native), native};
}

std::mutex folder_mutex;
std::optional<Folder> override_folder;
// The program file named by the path the kernel was given to start the
// program; "" when none was recorded or it led to none.
std::string start_path;

// The folder of the program file at `path` (an absolute path); "" when there
// is no such path.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The program file's own path from /proc, else the recorded start path.
// Never "." or the working folder: a wrong guess would read and write another
// folder's files.
std::string ExecutableFolder() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0 && buffer[0] == '/') return FolderOf(std::string(buffer, static_cast<size_t>(n)));
  return FolderOf(start_path);
}

// Called with folder_mutex held.
const Folder& CurrentFolder() {
  if (override_folder) return *override_folder;
  static const Folder real = FolderFromNative(ExecutableFolder());
  return real;
}

}  // namespace

void RecordStartPath() {
  const auto* executed = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  char working_folder[4096];
  const bool known = getcwd(working_folder, sizeof working_folder) != nullptr;
  const std::string found = executed == nullptr ? "" : ResolveStartPath(executed, known ? working_folder : "");
  std::lock_guard<std::mutex> guard(folder_mutex);
  start_path = found;
}

std::string ProgramDirectory() {
  std::lock_guard<std::mutex> guard(folder_mutex);
  return CurrentFolder().path;
}

bool ProgramDirectoryFound() {
  std::lock_guard<std::mutex> guard(folder_mutex);
  return !CurrentFolder().native.empty();
}

bool ProgramDirectoryReachable() {
  std::lock_guard<std::mutex> guard(folder_mutex);
  return CurrentFolder().reachable;
}

std::string NativeProgramDirectory() {
  std::lock_guard<std::mutex> guard(folder_mutex);
  return CurrentFolder().native;
}

std::string ProgramFilePath(const std::string& relative) {
  if (!ProgramDirectoryReachable()) return "";
  return ProgramDirectory() + "/" + relative;
}

void SetProgramDirectoryForTesting(const std::string& dir) {
  std::lock_guard<std::mutex> guard(folder_mutex);
  if (dir.empty()) {
    override_folder.reset();
  } else {
    override_folder = Folder{dir, true, NativePath(dir)};
  }
}

void SetNativeProgramDirectoryForTesting(const std::string& native_dir) {
  std::lock_guard<std::mutex> guard(folder_mutex);
  if (native_dir.empty()) {
    override_folder.reset();
  } else {
    override_folder = FolderFromNative(native_dir);
  }
}

void SetProgramDirectoryNotFoundForTesting() {
  std::lock_guard<std::mutex> guard(folder_mutex);
  override_folder = Folder{};
}

}  // namespace platform
