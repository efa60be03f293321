#include "platform/whole_file.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::vector<char> temp(path.begin(), path.end());
  static const char kSuffix[] = ".XXXXXX";
  temp.insert(temp.end(), kSuffix, kSuffix + sizeof(kSuffix));  // with the NUL
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp creates the file for its owner only; pages and exports are
  // ordinary files that other programs open.
  fchmod(fd, 0644);
  bool ok = true;
  size_t written = 0;
  while (ok && written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      ok = false;
    } else {
      written += static_cast<size_t>(n);
    }
  }
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.data(), path.c_str()) != 0) ok = false;
  if (!ok) unlink(temp.data());
  return ok;
}

}  // namespace platform
