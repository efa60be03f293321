#include "platform/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "platform/native_path.h"

namespace platform {
namespace {

// The temporary file of a write sits beside its target under a new name of
// its own: "<name>.saving-" and six letters or digits drawn at random. No
// leftover or stranger beside the target (a folder at "<name>.saving", a
// FIFO) can stand in its way, and none is touched. A write that was killed
// halfway leaves its file behind; the next write of the same target removes
// it.
constexpr char kTempInfix[] = ".saving-";
constexpr size_t kTempRandomLength = 6;
constexpr char kTempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Writes in this process take turns: a write that removes the temporary
// files left beside its target never removes one still being written.
std::mutex write_mutex;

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

// Removes the temporary files that writes of `target` killed halfway left:
// plain files with such a name, nothing else.
void RemoveLeftTemporaryFiles(const std::string& target) {
  std::string folder;
  std::string base;
  SplitPath(target, &folder, &base);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dir_fd = dirfd(dir);
  while (const struct dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, base)) continue;
    struct stat st {};
    if (fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      unlinkat(dir_fd, entry->d_name, 0);
    }
  }
  closedir(dir);
}

// Creates a new file for writing under a temporary name beside `target`
// that nothing had, with the mode a new file gets (0666 less the umask);
// `*temp` is its path. -1 when none can be made.
int CreateTemporaryFile(const std::string& target, std::string* temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
      // No random bytes to be had: the clock still tells the attempts apart.
      bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
             (static_cast<uint64_t>(getpid()) << 40) ^ static_cast<uint64_t>(attempt);
    }
    std::string name = target + kTempInfix;
    for (size_t i = 0; i < kTempRandomLength; ++i) {
      name += kTempAlphabet[bits % (sizeof kTempAlphabet - 1)];
      bits /= sizeof kTempAlphabet - 1;
    }
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *temp = name;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// The file that a write of `path` lands in: `path` itself, or the end of its
// chain of symbolic links (which need not exist yet). False for a loop or a
// link that cannot be read.
bool FollowLinks(std::string path, std::string* target) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      *target = path;
      return true;
    }
    char buffer[PATH_MAX];
    ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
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
bool IsReadOnly(const std::string& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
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

// Makes a rename in the folder of `path` last through a power cut.
void SyncFolderOf(const std::string& path) {
  std::string folder;
  std::string name;
  SplitPath(path, &folder, &name);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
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
  if (path.empty()) return false;  // names no file (its folder cannot be used)
  std::lock_guard<std::mutex> guard(write_mutex);
  std::string target;
  if (!FollowLinks(NativePath(path), &target)) return false;
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && (!S_ISREG(existing.st_mode) || IsReadOnly(target, existing))) return false;

  RemoveLeftTemporaryFiles(target);
  std::string temp;
  const int fd = CreateTemporaryFile(target, &temp);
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
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

}  // namespace platform
