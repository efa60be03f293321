// Where the program lives: the folder of the running executable. data/ and
// config.dat are found relative to it.
#pragma once

#include <string>

namespace platform {

// Notes the path the kernel was given to start the program (AT_EXECFN, never
// argv[0]), resolved at once against the working folder as it is now (see
// ResolveStartPath). It leads to the program folder when the running
// executable cannot name its own file (/proc is not mounted). Called by the
// program's entry, first of all, before anything asks for the program folder.
void RecordStartPath();

// The folder of the program file as a path in the program's form (see
// native_path.h), without a trailing "/"; "" when it cannot be found (see
// ProgramDirectoryFound). Tests may move it with SetProgramDirectoryForTesting.
std::string ProgramDirectory();

// False when neither the running executable nor the recorded start path
// names the program file: no folder is known, and nothing is read from or
// written to any (the working folder is never taken in its place).
bool ProgramDirectoryFound();

// False when the program folder cannot be used: its name is no valid UTF-8
// (a legacy encoding), so ProgramDirectory cannot lead back to it, or it
// was not found at all. Nothing in it (data/, config.dat) can be found.
bool ProgramDirectoryReachable();

// The program folder as the file system names it, for calls that use the
// folder itself (its lock); whole even when its name is no valid UTF-8, ""
// when it was not found.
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

// As SetProgramDirectoryForTesting, for a program folder that was not found.
void SetProgramDirectoryNotFoundForTesting();

}  // namespace platform
