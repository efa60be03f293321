// Reading and writing a file whole: a reader sees the old content or the new
// one, never a part of either. Paths are in the program's form (see
// native_path.h).
#pragma once

#include <string>

namespace platform {

// What a read found.
enum class FileRead {
  kRead,     // the file's bytes are in `*content`
  kMissing,  // no file is there
  kFailed,   // something is there but could not be read (no plain file, no permission, an I/O error)
};

// Reads the file at `path` into `*content`, which is left empty unless the
// result is kRead.
FileRead ReadWholeFile(const std::string& path, std::string* content);

// Writes `bytes` to a new file beside `path`, flushes it to the disk and
// renames it over `path`; a symbolic link is followed to the file it names,
// which is the one replaced, and the new file keeps the old one's mode. True
// when the file now holds exactly `bytes`. False, with `path` keeping what it
// held before (or staying absent) and no temporary file left behind, when it
// cannot be written: among others when `path` is "", when the file is read-only (no write bit
// for anybody, or no write permission for this process) or is no plain file.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace platform
