// The path the program was started by, as the kernel was given it (the
// AT_EXECFN of the start): the way back to the program file when the running
// process cannot be asked for it (/proc is not mounted). Never argv[0], which
// whoever starts the program chooses freely.
#pragma once

#include <string>

namespace platform {

// The program file that `executed` names, the path the kernel was given:
// taken as it is when absolute and inside `working_folder` (the working
// folder the program started in) otherwise, as the kernel took it (a bare
// name too; no PATH is searched). The result is absolute, with "." and ".."
// and symbolic links resolved. "" when `executed` leads to no executable
// plain file (a start through a descriptor, "/dev/fd/N", leads on only
// through /proc), or a relative path meets an empty `working_folder`. Paths
// are those of the file system.
std::string ResolveStartPath(const std::string& executed, const std::string& working_folder);

}  // namespace platform
