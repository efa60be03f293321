/*
 * Turns the path the program was started by into an absolute path, with links resolved, of an
 * executable plain file, or "" otherwise.
 */
#include "platform/start_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace platform {

std::string ResolveStartPath(const std::string& executed, const std::string& working_folder) {
  if (executed.empty()) return "";
  std::string path = executed;
  // A relative path is joined to the starting working folder, as the kernel joined it.
  if (path[0] != '/') {
    if (working_folder.empty()) return "";
    path = working_folder + "/" + path;
  }
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return "";
  struct stat st {};
  if (stat(resolved, &st) != 0 || !S_ISREG(st.st_mode) || access(resolved, X_OK) != 0) return "";
  return resolved;
}

}  // namespace platform
