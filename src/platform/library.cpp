#include "platform/library.h"

#include <dlfcn.h>

#include "platform/native_path.h"

namespace platform {

LibraryHandle LoadLibraryAt(const std::string& path) {
  if (path.empty()) return nullptr;
  return dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FindEntryPoint(LibraryHandle library, const char* name) {
  if (library == nullptr) return nullptr;
  return dlsym(library, name);
}

void FreeLibraryHandle(LibraryHandle library) {
  if (library != nullptr) dlclose(library);
}

}  // namespace platform
