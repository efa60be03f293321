// Packing the linked kit into a PE32 library image: the kit's block becomes
// the image's first section at its linked address; a second section holds
// the export directory (one function by name) and the import directory (one
// host function by name, bound through a slot inside the kit's own data).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit_elf.h"

struct KitImageNames {
  std::string image_name;        // the image's own name in its export directory
  std::string export_symbol;     // the kit function exported under its own name
  std::string entry_symbol;      // the DLL entry point
  std::string import_slots;      // the kit's import address table (two 32-bit slots)
  std::string import_library;    // the library the host function is imported from
  std::string import_function;   // the host function's name
};

// The image bytes; fails with a message in `error` when a symbol is missing
// or the block is not where a first section can lie.
bool PackKitImage(const LinkedKit& kit, const KitImageNames& names, std::vector<uint8_t>* image, std::string* error);
