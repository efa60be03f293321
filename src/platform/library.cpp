/*
 * Wraps dlopen, dlsym and dlclose; loading refuses empty names and names holding a slash, and
 * binds every symbol at load time without exposing them globally.
 */
#include "platform/library.h"

#include <dlfcn.h>

#include "platform/native_path.h"

namespace platform {

LibraryHandle LoadLibraryAt(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return nullptr;
  return dlopen(NativePath(name).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FindEntryPoint(LibraryHandle library, const char* name) {
  if (library == nullptr) return nullptr;
  return dlsym(library, name);
}

void FreeLibraryHandle(LibraryHandle library) {
  if (library != nullptr) dlclose(library);
}

}  // namespace platform
