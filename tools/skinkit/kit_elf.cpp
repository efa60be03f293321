/*
 * Loads a linked x86-64 ELF64 kit into memory and checks its shape, failing with a message in
 * `error`. The header is checked first and the section table is read next. The only allocated
 * section allowed is one PROGBITS `.kit`, whose bytes and address are copied. A last pass over all
 * sections rejects non-PC-relative RELA entries against `.kit` and any REL section, and collects
 * the global symbols defined in `.kit`.
 */
#include "kit_elf.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

template <typename T>
bool ReadStruct(const std::vector<uint8_t>& file, uint64_t offset, T* out) {
  // The bound is written as `sizeof(T) > size - offset` so that `offset + sizeof(T)` is never
  // computed and cannot wrap.
  if (offset > file.size() || sizeof(T) > file.size() - offset) return false;
  std::memcpy(out, file.data() + offset, sizeof(T));
  return true;
}

std::string NameAt(const std::vector<uint8_t>& file, const Elf64_Shdr& strings, uint32_t offset) {
  if (strings.sh_offset + offset >= file.size()) return {};
  const char* start = reinterpret_cast<const char*>(file.data() + strings.sh_offset + offset);
  // strnlen stops at the end of the file, so a name without a terminator ends there instead of
  // reading past the buffer.
  return std::string(start, strnlen(start, file.size() - strings.sh_offset - offset));
}

bool IsPcRelative(uint32_t type) {
  // R_X86_64_NONE is accepted because it patches nothing.
  return type == R_X86_64_NONE || type == R_X86_64_PC32 || type == R_X86_64_PLT32 || type == R_X86_64_PC64;
}

}  // namespace

bool ReadLinkedKit(const std::string& path, LinkedKit* kit, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Elf64_Ehdr header;
  if (!ReadStruct(file, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_machine != EM_X86_64) {
    *error = path + ": not an x86-64 ELF file";
    return false;
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  for (size_t i = 0; i < sections.size(); ++i) {
    if (!ReadStruct(file, header.e_shoff + i * sizeof(Elf64_Shdr), &sections[i])) {
      *error = path + ": section table cut short";
      return false;
    }
  }
  // With `e_shnum` zero the table is empty, so this check also rejects files without sections.
  if (header.e_shstrndx >= sections.size()) {
    *error = path + ": no section names";
    return false;
  }
  const Elf64_Shdr& names = sections[header.e_shstrndx];

  int kit_index = -1;
  for (size_t i = 0; i < sections.size(); ++i) {
    const std::string name = NameAt(file, names, sections[i].sh_name);
    if ((sections[i].sh_flags & SHF_ALLOC) == 0) continue;
    // A second `.kit` also fails here, because `kit_index` is already set.
    if (name != ".kit" || sections[i].sh_type != SHT_PROGBITS || kit_index >= 0) {
      *error = path + ": unexpected allocated section " + name + " (the kit must be one block)";
      return false;
    }
    kit_index = static_cast<int>(i);
  }
  if (kit_index < 0) {
    *error = path + ": no .kit section";
    return false;
  }
  const Elf64_Shdr& block = sections[kit_index];
  // The address must fit in 32 bits because `LinkedKit::address` holds it as an RVA.
  if (block.sh_offset + block.sh_size > file.size() || block.sh_addr > UINT32_MAX) {
    *error = path + ": .kit section out of range";
    return false;
  }
  kit->address = static_cast<uint32_t>(block.sh_addr);
  kit->block.assign(file.begin() + block.sh_offset, file.begin() + block.sh_offset + block.sh_size);

  for (const Elf64_Shdr& section : sections) {
    // For RELA sections `sh_info` is the index of the section being relocated, so only relocations
    // against `.kit` are checked.
    if (section.sh_type == SHT_RELA && section.sh_info == static_cast<uint32_t>(kit_index)) {
      for (uint64_t at = 0; at + sizeof(Elf64_Rela) <= section.sh_size; at += sizeof(Elf64_Rela)) {
        Elf64_Rela relocation;
        ReadStruct(file, section.sh_offset + at, &relocation);
        if (!IsPcRelative(ELF64_R_TYPE(relocation.r_info))) {
          *error = path + ": absolute relocation of type " + std::to_string(ELF64_R_TYPE(relocation.r_info)) +
                   " at " + std::to_string(relocation.r_offset) + " (the kit must be position independent)";
          return false;
        }
      }
    } else if (section.sh_type == SHT_REL) {
      *error = path + ": REL relocations are not expected";
      return false;
    } else if (section.sh_type == SHT_SYMTAB && section.sh_link < sections.size()) {
      const Elf64_Shdr& strings = sections[section.sh_link];
      for (uint64_t at = 0; at + sizeof(Elf64_Sym) <= section.sh_size; at += sizeof(Elf64_Sym)) {
        Elf64_Sym symbol;
        ReadStruct(file, section.sh_offset + at, &symbol);
        if (ELF64_ST_BIND(symbol.st_info) == STB_GLOBAL && symbol.st_shndx == kit_index) {
          // If a name appears twice, the later symbol overwrites the earlier one.
          kit->symbols[NameAt(file, strings, symbol.st_name)] = static_cast<uint32_t>(symbol.st_value);
        }
      }
    }
  }
  return true;
}
