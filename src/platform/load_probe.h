// Trying a library's load in a short-lived child process first: a damaged
// file that passes the checks of shared_object_file.h (a program header
// changed so that it no longer describes a loadable segment, a broken
// dynamic section) can crash the dynamic loader itself, and only a process
// of its own survives that.
#pragma once

#include <string>

namespace platform {

// True when a child process (this executable started afresh, which loads the
// library before its own code runs) loads the shared object at `native_path`
// (the file system's form) with dlopen and ends normally within a few
// seconds. False when the child crashes, reports that the load failed,
// hangs (it is then killed) or cannot be started. The library's constructors
// run in the child as well.
bool LoadsInChildProcess(const std::string& native_path);

}  // namespace platform
