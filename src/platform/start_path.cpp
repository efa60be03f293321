#include "platform/start_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace platform {
namespace {

// `path` made absolute against `working_folder`; "" when it cannot be.
std::string Absolute(const std::string& path, const std::string& working_folder) {
  if (!path.empty() && path[0] == '/') return path;
  if (working_folder.empty()) return "";
  return working_folder + "/" + path;
}

// The canonical path of `path` when it is an executable plain file, else "".
std::string ExecutableFile(const std::string& path) {
  if (path.empty()) return "";
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return "";
  struct stat st {};
  if (stat(resolved, &st) != 0 || !S_ISREG(st.st_mode) || access(resolved, X_OK) != 0) return "";
  return resolved;
}

}  // namespace

std::string ResolveStartPath(const std::string& argv0, const std::string& working_folder, const char* path_variable) {
  if (argv0.empty()) return "";
  if (argv0.find('/') != std::string::npos) return ExecutableFile(Absolute(argv0, working_folder));
  if (path_variable == nullptr) return "";
  const std::string folders = path_variable;
  size_t begin = 0;
  for (;;) {
    const size_t end = folders.find(':', begin);
    const std::string folder = folders.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    const std::string found =
        ExecutableFile(folder.empty() ? Absolute(argv0, working_folder) : Absolute(folder + "/" + argv0, working_folder));
    if (!found.empty()) return found;
    if (end == std::string::npos) return "";
    begin = end + 1;
  }
}

}  // namespace platform
