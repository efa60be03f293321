// Where the program lives: the folder of the running executable. data/ and
// config.dat are found relative to it.
#pragma once

#include <string>

namespace platform {

// The folder of the program file as a path in the program's form (see
// native_path.h), without a trailing "/". Tests may move it with
// SetProgramDirectoryForTesting.
std::string ProgramDirectory();

// False when the program file's folder has a name that is no valid UTF-8 (a
// legacy encoding): ProgramDirectory cannot lead back to it, and nothing in
// it (data/, config.dat) can be found.
bool ProgramDirectoryReachable();

// The program folder as the file system names it, for calls that use the
// folder itself (its lock); whole even when ProgramDirectoryReachable is false.
std::string NativeProgramDirectory();

// The path of `relative` ("config.dat", "data/namedata.db") inside the program
// folder, or "" when the folder cannot be used (ProgramDirectoryReachable is
// false): its lossy name leads to another folder, which anybody may have made,
// so nothing is read, loaded or written through it.
std::string ProgramFilePath(const std::string& relative);

// Replaces the program directory for the rest of the process ("" restores the
// real one). For tests only.
void SetProgramDirectoryForTesting(const std::string& dir);

// As SetProgramDirectoryForTesting, for a folder given as the file system
// names it, which goes through the same conversion as the real one.
void SetNativeProgramDirectoryForTesting(const std::string& native_dir);

}  // namespace platform
