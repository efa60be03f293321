// Whether a file can be handed to the dynamic loader: dlopen maps a file's
// loadable segments without checking that the file holds them, so a file cut
// short (an interrupted copy) would kill the process with SIGBUS.
#pragma once

#include <string>

namespace platform {

// True when the file at `native_path` (the file system's form) is a complete
// ELF shared object for this machine: 64-bit, of this machine's byte order
// and machine type, of type ET_DYN, with its program header table, its
// section header table and every loadable segment's file bytes inside the
// file. False for a missing, unreadable, foreign or cut file.
bool IsCompleteSharedObject(const std::string& native_path);

}  // namespace platform
