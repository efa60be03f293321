// Reading the linked skin kit: the one block of code and data that the
// linker script lays out at the kit's section address, and the addresses of
// the symbols the packer needs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct LinkedKit {
  uint32_t address = 0;               // where the block was linked (its RVA in the image)
  std::vector<uint8_t> block;         // code, constants and data, zero-filled data included
  std::map<std::string, uint32_t> symbols;  // global symbols by name
};

// Reads the ELF64 file at `path` (linked with kit.ld and --emit-relocs).
// Fails with a message in `error` unless the file holds exactly one allocated
// section, ".kit", and every relocation kept in it is relative to the
// program counter: an absolute one would need fixing up at load time, which a
// position-independent kit must never need.
bool ReadLinkedKit(const std::string& path, LinkedKit* kit, std::string* error);
