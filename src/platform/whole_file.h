// Reading and writing a file whole: a reader sees the old content or the new
// one, never a part of either. Paths are in the program's form (see
// native_path.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// Writes all of `bytes` to the open file `fd`, going on after a write that a
// signal interrupted; false when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// Writes `bytes` to a new file beside `path`, under a name nothing had
// ("<name>.saving-" and six random letters or digits), flushes it to the
// disk and renames it over `path`; a symbolic link is followed to the file it
// names, which is the one replaced, and the new file keeps the old one's
// mode. Nothing else beside the file stands in its way or is touched, but for
// the temporary files that earlier writes of it, killed halfway, left: those
// are removed (never one that another write, in this process or another, is
// still writing). True when the file now holds exactly `bytes`. False, with
// `path` keeping what it held before (or staying absent) and no temporary
// file left behind, when it cannot be written: among others when `path` is
// "", when the file is read-only (no write bit for anybody, or no write
// permission for this process) or is no plain file.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// Takes the bytes of a file piece by piece, in order; false when they cannot
// be taken (the write has failed).
using ByteSink = std::function<bool(std::string_view bytes)>;

// As WriteWholeFile, with the bytes that `produce` hands to its sink, in
// order, for a file too large to be built in memory first. `produce`
// returns false (passing on its sink's false) to give the write up, with the
// same outcome as a write that fails.
bool WriteWholeFileInPieces(const std::string& path, const std::function<bool(const ByteSink& put)>& produce);

// As WriteWholeFileInPieces, for `path` taken from the folder open at
// `dir_fd` (AT_FDCWD: the working folder, as WriteWholeFileInPieces takes
// it). A relative path leads on from that folder wherever it is now, even
// when it was renamed or moved after it was opened; a relative link leads on
// from the folder the link is in; an absolute path or link is taken as it is.
bool WriteWholeFileInPiecesAt(int dir_fd, const std::string& path,
                              const std::function<bool(const ByteSink& put)>& produce);

}  // namespace platform
