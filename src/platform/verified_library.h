// Loading a library file of the program's own only when it holds exactly the
// bytes that the build placed. Any other file (altered anywhere, cut, grown,
// another library, no plain file at all) is refused before the dynamic
// loader sees it, so none of its code runs: damage to a library's code would
// otherwise show only when that code runs, long after the load. The loader
// maps the bytes that were checked, from a sealed memory file, and never
// reads the file again, so the file cannot change between check and load.
#pragma once

#include <cstdint>
#include <string>

#include "platform/library.h"

namespace platform {

// What a file must hold: its size in bytes and the SHA-256 of its bytes, as
// 64 lower-case hexadecimal digits.
struct FileDigest {
  uint64_t size;
  const char* sha256;
};

// Loads the library at `path` (a GBK path) when it names a plain file (also
// through symbolic links) of exactly the bytes that `expected` describes;
// nullptr otherwise, and when it cannot be read or loaded. Never waits on
// the file: anything but a plain file (a FIFO, a folder, a device) is
// refused without being read. Unload the result with FreeLibraryHandle.
LibraryHandle LoadVerifiedLibrary(const std::string& path, const FileDigest& expected);

}  // namespace platform
