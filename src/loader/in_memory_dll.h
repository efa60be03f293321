// InMemoryDll: a PE32 library image held as bytes, mapped into executable
// memory of this process without a file and without the system loader. Its
// addresses are 32-bit values: the image always lies below 4 GiB, so an
// address it hands out is a real pointer once widened.
//
// The object holds only the image base. Destroying or copying it leaves the
// image mapped (a copy refers to the same image); only Unload and a further
// LoadFromMemory release it. Used from one thread (the UI thread) only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "loader/map_image.h"

class InMemoryDll {
 public:
  using ImportResolver = loader::ImportResolver;

  // Unloads the image held (its result ignored), then maps `bytes`. Imports
  // go to `resolver` first (with `user_data`), then to the system. True when
  // an image is mapped; after a failure the object holds no image and no
  // image memory stays reserved.
  bool LoadFromMemory(const uint8_t* bytes, size_t length, ImportResolver resolver = nullptr, uint32_t user_data = 0);

  // Detaches and releases the image held. True when the object holds no image
  // afterwards (also when it held none); false, keeping the base, when the
  // image's headers no longer carry their signatures.
  bool Unload();

  // The address of the export named `name`, or of the ordinal `name` gives in
  // decimal; 0 when not found or when no image is held.
  uint32_t GetExport(std::string_view name) const;

  // Image base + AddressOfEntryPoint; 0 when no image is held.
  uint32_t EntryPoint() const;

  // The image base; 0 when no image is held.
  uint32_t ModuleBase() const { return base_; }

 private:
  uint32_t base_ = 0;
};
