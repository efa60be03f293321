// A small PE32 image built in memory for the loader tests: headers with one
// section "body" at RVA 0x1000 whose raw data the test writes by RVA, plus
// direct access to every header field so a test can damage exactly one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class TestImage {
 public:
  static constexpr uint32_t kNt = 0x40;              // e_lfanew
  static constexpr uint32_t kSections = kNt + 248;   // section table
  static constexpr uint32_t kBodyRva = 0x1000;
  static constexpr uint32_t kBodyFile = 0x400;       // raw data of the body section
  static constexpr uint32_t kBodySize = 0x1000;
  static constexpr uint32_t kPreferredBase = 0x30000000;

  // A DLL (or a plain executable image) with no directories and entry 0.
  explicit TestImage(bool dll = true) : bytes_(kBodyFile + kBodySize, 0) {
    Put16(0, 0x5A4D);
    Put32(0x3C, kNt);
    Put32(kNt, 0x4550);
    Put16(kNt + 4, 0x8664);
    Put16(kNt + 6, 1);                                // NumberOfSections
    Put16(kNt + 20, 224);                             // SizeOfOptionalHeader
    Put16(kNt + 22, dll ? 0x2002 : 0x0002);           // Characteristics
    Put16(kNt + 24, 0x10B);
    Put32(kNt + 52, kPreferredBase);                  // ImageBase
    Put32(kNt + 56, 0x1000);                          // SectionAlignment
    Put32(kNt + 60, 0x200);                           // FileAlignment
    Put32(kNt + 80, kBodyRva + kBodySize);            // SizeOfImage
    Put32(kNt + 84, kBodyFile);                       // SizeOfHeaders
    Put32(kNt + 116, 16);                             // NumberOfRvaAndSizes
    SetSection(0, kBodyRva, kBodySize, kBodyFile, kBodySize);
  }

  // Header fields by file offset.
  void Put16(uint32_t offset, uint16_t value) { std::memcpy(&bytes_[offset], &value, 2); }
  void Put32(uint32_t offset, uint32_t value) { std::memcpy(&bytes_[offset], &value, 4); }
  uint32_t Get32(uint32_t offset) const {
    uint32_t value;
    std::memcpy(&value, &bytes_[offset], 4);
    return value;
  }

  void SetSection(int index, uint32_t rva, uint32_t virtual_size, uint32_t raw_pointer, uint32_t raw_size) {
    const uint32_t at = kSections + 40 * index;
    Put32(at + 8, virtual_size);
    Put32(at + 12, rva);
    Put32(at + 16, raw_size);
    Put32(at + 20, raw_pointer);
  }
  void SetSectionCount(uint16_t count) { Put16(kNt + 6, count); }
  void SetEntry(uint32_t rva) { Put32(kNt + 40, rva); }
  void SetDirectory(int index, uint32_t rva, uint32_t size) {
    Put32(kNt + 120 + 8 * index, rva);
    Put32(kNt + 124 + 8 * index, size);
  }

  // Body content by RVA.
  void Body32(uint32_t rva, uint32_t value) { Put32(kBodyFile + rva - kBodyRva, value); }
  void Body16(uint32_t rva, uint16_t value) { Put16(kBodyFile + rva - kBodyRva, value); }
  void BodyBytes(uint32_t rva, const std::vector<uint8_t>& code) {
    std::memcpy(&bytes_[kBodyFile + rva - kBodyRva], code.data(), code.size());
  }
  void BodyText(uint32_t rva, const std::string& text) {
    std::memcpy(&bytes_[kBodyFile + rva - kBodyRva], text.c_str(), text.size() + 1);
  }

  // An import descriptor at `rva` for `library` (name at name_rva) whose
  // address table at iat_rva holds `entries` (each a hint/name RVA or an
  // ordinal with bit 31), ended by 0; the descriptor list ends after it.
  void AddImports(uint32_t rva, uint32_t name_rva, const std::string& library, uint32_t iat_rva,
                  const std::vector<uint32_t>& entries) {
    Body32(rva + 12, name_rva);
    Body32(rva + 16, iat_rva);
    BodyText(name_rva, library);
    for (size_t i = 0; i < entries.size(); ++i) Body32(iat_rva + 4 * static_cast<uint32_t>(i), entries[i]);
    SetDirectory(1, rva, 40);
  }
  // A hint/name entry for `function` at `rva`; returns rva for AddImports.
  uint32_t HintName(uint32_t rva, const std::string& function) {
    BodyText(rva + 2, function);
    return rva;
  }

  // An export directory at `rva` with ordinal base `base`: functions by RVA,
  // and names (written back to back from names_rva) paired with indexes.
  void AddExports(uint32_t rva, uint32_t base, const std::vector<uint32_t>& functions,
                  const std::vector<std::pair<std::string, uint16_t>>& names, uint32_t names_rva) {
    const uint32_t functions_rva = rva + 40;
    const uint32_t name_table = functions_rva + 4 * static_cast<uint32_t>(functions.size());
    const uint32_t ordinal_table = name_table + 4 * static_cast<uint32_t>(names.size());
    Body32(rva + 16, base);
    Body32(rva + 20, static_cast<uint32_t>(functions.size()));
    Body32(rva + 24, static_cast<uint32_t>(names.size()));
    Body32(rva + 28, functions_rva);
    Body32(rva + 32, name_table);
    Body32(rva + 36, ordinal_table);
    for (size_t i = 0; i < functions.size(); ++i) Body32(functions_rva + 4 * static_cast<uint32_t>(i), functions[i]);
    uint32_t at = names_rva;
    for (size_t i = 0; i < names.size(); ++i) {
      Body32(name_table + 4 * static_cast<uint32_t>(i), at);
      Body16(ordinal_table + 2 * static_cast<uint32_t>(i), names[i].second);
      BodyText(at, names[i].first);
      at += static_cast<uint32_t>(names[i].first.size()) + 1;
    }
    // The directory's size covers its tables and the names, as a linker writes it.
    SetDirectory(0, rva, std::max(at, ordinal_table + 2 * static_cast<uint32_t>(names.size())) - rva);
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t>& MutableBytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// x86-64 code snippets for the body.
namespace code {

// mov eax, imm32 ; ret — returns `value` (its imm32 lies at offset 1).
inline std::vector<uint8_t> ReturnConstant(uint32_t value) {
  std::vector<uint8_t> bytes = {0xB8, 0, 0, 0, 0, 0xC3};
  std::memcpy(&bytes[1], &value, 4);
  return bytes;
}

// mov eax, [rip+slot] ; jmp rax — a tail call, with the caller's arguments,
// to the function whose 32-bit address the import slot at `slot_rva` holds.
inline std::vector<uint8_t> JumpThroughSlot(uint32_t code_rva, uint32_t slot_rva) {
  std::vector<uint8_t> bytes = {0x8B, 0x05, 0, 0, 0, 0, 0xFF, 0xE0};
  const int32_t displacement = static_cast<int32_t>(slot_rva - (code_rva + 6));
  std::memcpy(&bytes[2], &displacement, 4);
  return bytes;
}

}  // namespace code
