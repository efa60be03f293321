#include "platform/verified_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <cerrno>
#include <map>
#include <mutex>

#include "platform/native_path.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// The bytes of the plain file at `native_path` when it has `size` of them;
// false for anything else. A path that names no plain file is never opened
// for reading, and the open itself does not wait (O_NONBLOCK), should the
// path have been replaced by a FIFO in between.
bool ReadPlainFile(const std::string& native_path, uint64_t size, std::string* bytes) {
  struct stat named;
  if (stat(native_path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
  const int fd = open(native_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened;
  bool read_all = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && static_cast<uint64_t>(opened.st_size) == size;
  if (read_all) {
    bytes->assign(size, '\0');
    for (uint64_t done = 0; read_all && done < size;) {
      const ssize_t n = read(fd, bytes->data() + done, size - done);
      if (n > 0) {
        done += static_cast<uint64_t>(n);
      } else if (n == 0 || errno != EINTR) {
        read_all = false;
      }
    }
  }
  close(fd);
  return read_all;
}

std::mutex sealed_mutex;
// The sealed memory file of each verified content, by its SHA-256, kept open
// for the process's life: a library loaded again is the same file, so the
// dynamic loader hands out the copy it holds (counting the load) instead of
// mapping a second one.
std::map<std::string, int> sealed_files;

// A memory file holding `bytes` that nobody can change any more; -1 when it
// cannot be made.
int SealedFileOf(const std::string& sha256, const std::string& name, const std::string& bytes) {
  std::lock_guard<std::mutex> guard(sealed_mutex);
  const auto known = sealed_files.find(sha256);
  if (known != sealed_files.end()) return known->second;
  const int fd = memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return -1;
  if (!WriteAll(fd, bytes) || fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    close(fd);
    return -1;
  }
  sealed_files.emplace(sha256, fd);
  return fd;
}

}  // namespace

LibraryHandle LoadVerifiedLibrary(const std::string& path, const FileDigest& expected) {
  if (path.empty() || expected.sha256 == nullptr) return nullptr;
  const std::string native = NativePath(path);
  std::string bytes;
  if (!ReadPlainFile(native, expected.size, &bytes)) return nullptr;
  const QByteArray digest =
      QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                               QCryptographicHash::Sha256)
          .toHex();
  if (digest != QByteArrayView(expected.sha256)) return nullptr;
  const std::string name = native.substr(native.rfind('/') + 1);  // the whole path when it has no "/"
  const int fd = SealedFileOf(digest.toStdString(), name, bytes);
  if (fd < 0) return nullptr;
  return dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace platform
