// A file that the calling thread cannot read, also when the tests run as
// root: the file gets a mode without read bits and, under root, the thread takes the
// file-system identity of an unprivileged user while the object lives (the
// file's folder is opened to everybody for that, so the thread may still
// create and rename files in it). Other threads keep their identity.
#pragma once

#include <sys/types.h>

#include <string>

class UnreadableFile {
 public:
  // `path` (a path of the file system) must name an existing plain file;
  // `mode` is its new mode (0222: a file that may be written but not read).
  explicit UnreadableFile(const std::string& path, mode_t mode = 0);
  // Gives the thread its identity back; the file keeps its new mode.
  ~UnreadableFile();
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

  // False when the file is still readable (root that may not change its
  // file-system identity); a test then has nothing to show.
  bool Active() const { return active_; }

 private:
  int previous_fsuid_ = -1;
  bool active_ = false;
};
