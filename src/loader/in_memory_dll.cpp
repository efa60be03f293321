/*
 * Holds a single image base and passes loading, unloading and lookups on to the loader functions,
 * with a base of 0 meaning that no image is held.
 */
#include "loader/in_memory_dll.h"

#include "loader/image_exports.h"

bool InMemoryDll::LoadFromMemory(const uint8_t* bytes, size_t length, ImportResolver resolver, uint32_t user_data) {
  if (base_ != 0) Unload();
  // An image whose unload failed is forgotten here, not restored.
  base_ = loader::MapImage(bytes, length, resolver, user_data);
  return base_ != 0;
}

bool InMemoryDll::Unload() {
  // The base is cleared only when the unload succeeds, so after a failed unload the object still
  // holds the image.
  if (base_ != 0 && loader::UnloadImage(base_)) base_ = 0;
  return base_ == 0;
}

uint32_t InMemoryDll::GetExport(std::string_view name) const {
  return base_ == 0 ? 0 : loader::FindExport(base_, name);
}

uint32_t InMemoryDll::EntryPoint() const { return base_ == 0 ? 0 : loader::ImageEntryPoint(base_); }
