// Paths. The program keeps paths as GBK texts, like every other text; the
// file system names files in UTF-8. Every call into the file system converts
// the path with NativePath, and a path that comes from the system is turned
// into the program's form with FromNativePath.
#pragma once

#include <string>

namespace platform {

// The file system's (UTF-8) form of a GBK path.
std::string NativePath(const std::string& gbk_path);

// The program's (GBK) form of a path the system gave in UTF-8. Characters
// GBK cannot hold become "?", so such a path cannot be opened again.
std::string FromNativePath(const std::string& native_path);

}  // namespace platform
