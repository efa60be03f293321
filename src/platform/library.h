// Loading a shared library at run time and finding its entry points, the
// stand-in for LoadLibraryA, GetProcAddress and FreeLibrary.
#pragma once

#include <string>

namespace platform {

using LibraryHandle = void*;

// Loads the library at `path` (a GBK path); returns nullptr when it cannot be
// loaded. A path holding "/" must name a complete shared object for this
// machine (IsCompleteSharedObject) that a child process loads without harm
// (LoadsInChildProcess), else it is not handed to this process's loader.
LibraryHandle LoadLibraryAt(const std::string& path);

// Returns the address of the exported symbol `name`, or nullptr when the
// library is null or lacks it.
void* FindEntryPoint(LibraryHandle library, const char* name);

// Unloads a library loaded by LoadLibraryAt; null is ignored.
void FreeLibraryHandle(LibraryHandle library);

}  // namespace platform
