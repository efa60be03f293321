// Paths. The program keeps paths as byte texts like every other text; the
// file system names files in UTF-8. A path's text is GB18030: the same bytes
// as GBK for every character GBK holds, so paths mix freely with the
// program's GBK texts, and a four-byte sequence for any other character, so a
// folder named in any script (a user name such as søren, or a Korean one)
// stays reachable. Every call into the file system converts the path with
// NativePath, and a path that comes from the system is turned into the
// program's form with FromNativePath.
#pragma once

#include <string>

namespace platform {

// The file system's (UTF-8) form of a path.
std::string NativePath(const std::string& path);

// The program's form of a path the system gave in UTF-8. Bytes that are no
// UTF-8 become "?" (see IsNativePathKept).
std::string FromNativePath(const std::string& native_path);

// Whether FromNativePath keeps `native_path` whole, so that NativePath gives
// it back: false only for names that are no valid UTF-8.
bool IsNativePathKept(const std::string& native_path);

// A path as a GBK text for a message: characters GBK cannot hold show as "?".
std::string PathForDisplay(const std::string& path);

}  // namespace platform
