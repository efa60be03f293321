#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>

#include "platform/native_path.h"

namespace platform {
namespace {

// The temporary file of a write sits beside its target under one fixed name,
// so a write that was killed halfway leaves at most one, which the next write
// of the same file removes.
constexpr char kTempSuffix[] = ".saving";

// Writes in this process take turns: two writes of one file share its
// temporary name.
std::mutex write_mutex;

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
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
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

  const std::string temp = target + kTempSuffix;
  unlink(temp.c_str());  // what a write that was killed halfway left
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
