#include "platform/library.h"

#include <dlfcn.h>

#include "platform/load_probe.h"
#include "platform/native_path.h"
#include "platform/shared_object_file.h"

namespace platform {

LibraryHandle LoadLibraryAt(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::string native = NativePath(path);
  // A path names our own file, which may be damaged; a bare name is looked
  // up among the system's libraries by the dynamic loader. A file that looks
  // whole may still crash the loader: a child process tries it first.
  if (native.find('/') != std::string::npos && (!IsCompleteSharedObject(native) || !LoadsInChildProcess(native))) {
    return nullptr;
  }
  return dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FindEntryPoint(LibraryHandle library, const char* name) {
  if (library == nullptr) return nullptr;
  return dlsym(library, name);
}

void FreeLibraryHandle(LibraryHandle library) {
  if (library != nullptr) dlclose(library);
}

}  // namespace platform
