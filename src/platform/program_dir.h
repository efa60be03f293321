// Where the program lives: the folder of the running executable. data/ and
// config.dat are found relative to it.
#pragma once

#include <string>

namespace platform {

// The folder of the program file as a path in the program's form (see
// native_path.h), without a trailing "/". Tests may move it with
// SetProgramDirectoryForTesting.
std::string ProgramDirectory();

// Replaces the program directory for the rest of the process ("" restores the
// real one). For tests only.
void SetProgramDirectoryForTesting(const std::string& dir);

}  // namespace platform
