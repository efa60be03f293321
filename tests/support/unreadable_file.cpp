/*
 * Makes a file unreadable to this thread by its mode and, under root, by switching the thread's
 * file-system uid to 65534, then checks with a trial open whether reading really fails.
 */
#include "support/unreadable_file.h"

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

UnreadableFile::UnreadableFile(const std::string& path, mode_t mode) {
  chmod(path.c_str(), mode);
  if (geteuid() == 0) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) chmod(path.substr(0, slash).c_str(), 0777);
    // setfsuid returns the previous file-system uid, kept here so the destructor can restore it.
    previous_fsuid_ = setfsuid(kNobody);
  }
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  active_ = fd < 0;
  if (fd >= 0) close(fd);
}

UnreadableFile::~UnreadableFile() {
  if (previous_fsuid_ >= 0) setfsuid(static_cast<uid_t>(previous_fsuid_));
}
