// Loading a shared library at run time and finding its entry points, the
// stand-in for LoadLibraryA, GetProcAddress and FreeLibrary.
#pragma once

#include <string>

namespace platform {

using LibraryHandle = void*;

// Loads the system's library named `name` (a bare file name, looked up by the
// dynamic loader as it looks up any library); returns nullptr when it cannot
// be loaded. A name holding "/" names a file, and files of the program's own
// are loaded only once their bytes are known to be the right ones
// (LoadVerifiedLibrary): such a name gives nullptr here.
LibraryHandle LoadLibraryAt(const std::string& name);

// Returns the address of the exported symbol `name`, or nullptr when the
// library is null or lacks it.
void* FindEntryPoint(LibraryHandle library, const char* name);

// Unloads a library loaded by LoadLibraryAt or LoadVerifiedLibrary; null is
// ignored.
void FreeLibraryHandle(LibraryHandle library);

}  // namespace platform
