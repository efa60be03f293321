#include "platform/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/native_path.h"

namespace platform {
namespace {

// The temporary file of a write sits beside its target under a new name of
// its own: "<name>.saving-" and six letters or digits drawn at random. No
// leftover or stranger beside the target (a folder at "<name>.saving", a
// FIFO) can stand in its way, and none is touched. The writer holds its
// temporary file locked (flock) from its making to its rename; a write that
// was killed halfway leaves its file behind unlocked, and the next write of
// the same target removes it. One that is locked is being written (by
// another thread or process, say through a link to the same target) and is
// left alone.
constexpr char kTempInfix[] = ".saving-";
constexpr size_t kTempRandomLength = 6;
constexpr char kTempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The folder of `path` and its last name.
void SplitPath(const std::string& path, std::string* folder, std::string* name) {
  const size_t slash = path.rfind('/');
  *folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  *name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether `name` is one that a write of the file named `base` gives its
// temporary file.
bool IsTemporaryName(const std::string& name, const std::string& base) {
  const std::string prefix = base + kTempInfix;
  if (name.size() != prefix.size() + kTempRandomLength || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Whether `a` and `b` describe the same file.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes the plain file `name` in the folder `folder_fd` when nobody holds
// it locked: its writer is gone. A file this process may not open is left
// too (whether it is being written cannot be told).
void RemoveIfUnlocked(int folder_fd, const char* name) {
  struct stat named {};
  if (fstatat(folder_fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = openat(folder_fd, name, O_RDONLY | kFlags);
  if (fd < 0) fd = openat(folder_fd, name, O_WRONLY | kFlags);  // a file with no read bit
  if (fd < 0) return;
  // Locked, the file is ours to remove as long as the name still leads to
  // it (its writer may have renamed it just before).
  struct stat opened {};
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      fstatat(folder_fd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, opened)) {
    unlinkat(folder_fd, name, 0);
  }
  close(fd);
}

// Removes the temporary files that writes of `base` in the folder
// `folder_fd` left when they were killed halfway: plain files with such a
// name that no writer holds locked, nothing else.
void RemoveLeftTemporaryFiles(int folder_fd, const std::string& base) {
  const int list_fd = openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (list_fd < 0) return;
  DIR* dir = fdopendir(list_fd);
  if (dir == nullptr) {
    close(list_fd);
    return;
  }
  while (const struct dirent* entry = readdir(dir)) {
    if (IsTemporaryName(entry->d_name, base)) RemoveIfUnlocked(folder_fd, entry->d_name);
  }
  closedir(dir);
}

// Creates a new file for writing under a temporary name beside `base` in the
// folder `folder_fd` that nothing had, with the mode a new file gets (0666
// less the umask), and locks it until it is closed; `*temp` is its name. -1
// when none can be made.
int CreateTemporaryFile(int folder_fd, const std::string& base, std::string* temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
      // No random bytes to be had: the clock still tells the attempts apart.
      bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
             (static_cast<uint64_t>(getpid()) << 40) ^ static_cast<uint64_t>(attempt);
    }
    std::string name = base + kTempInfix;
    for (size_t i = 0; i < kTempRandomLength; ++i) {
      name += kTempAlphabet[bits % (sizeof kTempAlphabet - 1)];
      bits /= sizeof kTempAlphabet - 1;
    }
    const int fd = openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno != EEXIST) return -1;
      continue;
    }
    // The lock waits only for a clean-up of another write that holds the
    // file for a moment. Between the file's making and its lock such a
    // clean-up may have taken it for a leftover and removed it: then it has
    // no name any more, and another is made. (Where the file system has no
    // locks, no clean-up can lock it either, and it is never removed.)
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_nlink > 0) {
      *temp = name;
      return fd;
    }
    close(fd);
  }
  return -1;
}

// The file that a write of `path` (taken from the folder `dir_fd`) lands in:
// `path` itself, or the end of its chain of symbolic links (which need not
// exist yet); a relative link leads on from the folder it is in. False for a
// loop or a link that cannot be read.
bool FollowLinks(int dir_fd, std::string path, std::string* target) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (fstatat(dir_fd, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)) {
      *target = path;
      return true;
    }
    char buffer[PATH_MAX];
    ssize_t n = readlinkat(dir_fd, path.c_str(), buffer, sizeof buffer);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer)) return false;
    std::string link(buffer, static_cast<size_t>(n));
    if (link[0] != '/') {
      const size_t slash = path.rfind('/');
      if (slash != std::string::npos) link = path.substr(0, slash + 1) + link;
    }
    path = link;
  }
  return false;
}

// A file nobody may write, the way a read-only file is meant: root, whom
// access() lets write anything, is refused too.
bool IsReadOnly(int folder_fd, const std::string& name, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || faccessat(folder_fd, name.c_str(), W_OK, 0) != 0;
}

// Gathers small pieces into writes of a useful size; large ones go straight
// to the file.
class BufferedWriter {
 public:
  explicit BufferedWriter(int fd) : fd_(fd) { buffer_.reserve(kSize); }
  bool Put(std::string_view bytes) {
    if (buffer_.size() + bytes.size() <= kSize) {
      buffer_.append(bytes);
      return true;
    }
    if (!Flush()) return false;
    if (bytes.size() >= kSize) return WriteAll(fd_, bytes);
    buffer_.append(bytes);
    return true;
  }
  bool Flush() {
    const bool ok = WriteAll(fd_, buffer_);
    buffer_.clear();
    return ok;
  }

 private:
  static constexpr size_t kSize = 1 << 16;
  int fd_;
  std::string buffer_;
};

// Writes the file `name` of the folder `folder_fd` whole with the bytes of
// `produce` (see WriteWholeFileInPieces); `name` is no link.
bool WriteInFolder(int folder_fd, const std::string& name, const std::function<bool(const ByteSink& put)>& produce) {
  struct stat existing {};
  const bool exists = fstatat(folder_fd, name.c_str(), &existing, 0) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && (!S_ISREG(existing.st_mode) || IsReadOnly(folder_fd, name, existing))) return false;

  RemoveLeftTemporaryFiles(folder_fd, name);
  std::string temp;
  const int fd = CreateTemporaryFile(folder_fd, name, &temp);
  if (fd < 0) return false;
  bool ok = true;
  if (exists) {
    // The new file takes the old one's place with its owner and mode.
    if (fchown(fd, existing.st_uid, existing.st_gid) != 0) {
      // Only root may give a file away; anybody else writes their own files.
    }
    ok = fchmod(fd, existing.st_mode & 07777) == 0;
  }
  if (ok) {
    BufferedWriter writer(fd);
    ok = produce([&writer](std::string_view bytes) { return writer.Put(bytes); }) && writer.Flush();
  }
  ok = ok && fsync(fd) == 0;
  // Renamed or removed while still locked: no other write's clean-up takes
  // it for a leftover in between. (Its bytes are on the disk already, so
  // closing it can no longer fail them.)
  ok = ok && renameat(folder_fd, temp.c_str(), folder_fd, name.c_str()) == 0;
  if (!ok) unlinkat(folder_fd, temp.c_str(), 0);
  close(fd);
  // Makes the rename last through a power cut.
  if (ok) fsync(folder_fd);
  return ok;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

FileRead ReadWholeFile(const std::string& path, std::string* content) {
  content->clear();
  // Not blocking: opening a FIFO for reading would otherwise wait for a
  // writer, for good if none comes. Only a plain file is read.
  int fd = open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileRead::kMissing : FileRead::kFailed;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return FileRead::kFailed;
  }
  // Room for the whole file at once: a large file is held once and never
  // copied while it grows. (A file that grows meanwhile is read to its end
  // all the same.)
  content->reserve(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
  bool failed = false;
  for (;;) {
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    failed = n < 0;
    if (n <= 0) break;
    content->append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  if (failed) {
    std::string().swap(*content);
    return FileRead::kFailed;
  }
  return FileRead::kRead;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  return WriteWholeFileInPieces(path, [&bytes](const ByteSink& put) { return put(bytes); });
}

bool WriteWholeFileInPieces(const std::string& path, const std::function<bool(const ByteSink& put)>& produce) {
  return WriteWholeFileInPiecesAt(AT_FDCWD, path, produce);
}

bool WriteWholeFileInPiecesAt(int dir_fd, const std::string& path,
                              const std::function<bool(const ByteSink& put)>& produce) {
  if (path.empty()) return false;  // names no file (its folder cannot be used)
  std::string target;
  if (!FollowLinks(dir_fd, NativePath(path), &target)) return false;
  std::string folder;
  std::string name;
  SplitPath(target, &folder, &name);
  if (name.empty()) return false;
  // Each step below finds the file's folder through one descriptor: the
  // file lands in that folder even when the folder is renamed meanwhile.
  const int folder_fd = openat(dir_fd, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return false;
  const bool written = WriteInFolder(folder_fd, name, produce);
  close(folder_fd);
  return written;
}

}  // namespace platform
