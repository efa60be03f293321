// The path the program was started by (its argv[0]): the way back to the
// program file when the running process cannot be asked for it (/proc is not
// mounted).
#pragma once

#include <string>

namespace platform {

// The program file that `argv0` names, found as a shell finds it: a name with
// a "/" is taken as it is when absolute and inside `working_folder` (the
// working folder the program started in) otherwise; a name without one is the
// first executable plain file of that name in the folders of `path_variable`
// (PATH, searched in order; an empty entry is the working folder; null when
// PATH is unset, which searches nothing). The result is absolute, with "."
// and ".." and symbolic links resolved. "" when `argv0` leads to no
// executable plain file, or a relative name meets an empty `working_folder`.
// Paths are those of the file system.
std::string ResolveStartPath(const std::string& argv0, const std::string& working_folder, const char* path_variable);

}  // namespace platform
