// The parts of a PE32 image that the in-memory loader reads, at the fixed
// offsets of the 32-bit format, and a bounded view through which every read
// and write of the loader goes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace loader {

// DOS header.
constexpr uint64_t kDosHeaderSize = 64;
constexpr uint16_t kDosSignature = 0x5A4D;  // "MZ"
constexpr uint64_t kNewHeaderOffsetField = 0x3C;

// NT headers, relative to e_lfanew: signature, file header, a 224-byte
// optional header with 16 data directories. The loader always takes them as
// 248 bytes, whatever SizeOfOptionalHeader says.
constexpr uint64_t kNtHeadersSize = 248;
constexpr uint32_t kNtSignature = 0x4550;  // "PE\0\0"
constexpr uint64_t kNumberOfSectionsField = 6;
constexpr uint64_t kCharacteristicsField = 22;
constexpr uint64_t kEntryPointField = 40;
constexpr uint64_t kImageBaseField = 52;
constexpr uint64_t kSectionAlignmentField = 56;
constexpr uint64_t kSizeOfImageField = 80;
constexpr uint64_t kDataDirectoriesField = 120;  // 8 bytes each: VirtualAddress, Size

constexpr int kExportDirectory = 0;
constexpr int kImportDirectory = 1;
constexpr int kRelocationDirectory = 5;

constexpr uint16_t kExecutableImage = 0x0002;
constexpr uint16_t kDllImage = 0x2000;

// Section headers follow the NT headers directly.
constexpr uint64_t kSectionHeaderSize = 40;
constexpr uint64_t kSectionVirtualSize = 8;
constexpr uint64_t kSectionVirtualAddress = 12;
constexpr uint64_t kSectionRawSize = 16;
constexpr uint64_t kSectionRawPointer = 20;

// Import descriptor (20 bytes) and export directory (40 bytes).
constexpr uint64_t kImportDescriptorSize = 20;
constexpr uint64_t kImportNameField = 12;
constexpr uint64_t kImportFirstThunkField = 16;
constexpr uint32_t kImportByOrdinal = 0x80000000u;

constexpr uint64_t kExportDirectorySize = 40;
constexpr uint64_t kExportBaseField = 16;
constexpr uint64_t kExportFunctionCountField = 20;
constexpr uint64_t kExportNameCountField = 24;
constexpr uint64_t kExportFunctionsField = 28;
constexpr uint64_t kExportNamesField = 32;
constexpr uint64_t kExportOrdinalsField = 36;

// Base relocation blocks: page address, block size, then 16-bit entries whose
// top four bits give the type.
constexpr uint64_t kRelocationBlockHeaderSize = 8;
constexpr uint16_t kRelocationHighLow = 3;

// Process attach / detach reasons of a DLL entry point.
constexpr uint32_t kProcessDetach = 0;
constexpr uint32_t kProcessAttach = 1;

// A DLL entry point as the host calls it: (module base, reason, 0); non-zero
// is success.
using DllEntryRoutine = int32_t (*)(uint32_t module, uint32_t reason, uint32_t reserved);

// `size` bytes at `data`. Every access checks its whole extent first and fails
// (returns false) rather than touch a byte outside, so a damaged image can
// make the loader refuse it but never read or write beyond it.
class ByteRange {
 public:
  ByteRange(const uint8_t* data, uint64_t size) : data_(const_cast<uint8_t*>(data)), size_(size) {}

  uint64_t size() const { return size_; }
  uint8_t* data() const { return data_; }

  bool Contains(uint64_t offset, uint64_t length) const { return offset <= size_ && length <= size_ - offset; }

  bool Read16(uint64_t offset, uint16_t* out) const { return ReadRaw(offset, out, 2); }
  bool Read32(uint64_t offset, uint32_t* out) const { return ReadRaw(offset, out, 4); }

  // Only for ranges over writable memory (the mapped image).
  bool Write32(uint64_t offset, uint32_t value) const {
    if (!Contains(offset, 4)) return false;
    std::memcpy(data_ + offset, &value, 4);
    return true;
  }

  // The zero-terminated text at `offset`, when its terminator lies inside.
  bool Text(uint64_t offset, std::string_view* out) const {
    if (offset >= size_) return false;
    const void* end = std::memchr(data_ + offset, 0, size_ - offset);
    if (end == nullptr) return false;
    *out = std::string_view(reinterpret_cast<const char*>(data_ + offset),
                            static_cast<const uint8_t*>(end) - (data_ + offset));
    return true;
  }

 private:
  bool ReadRaw(uint64_t offset, void* out, uint64_t length) const {
    if (!Contains(offset, length)) return false;
    std::memcpy(out, data_ + offset, length);
    return true;
  }

  uint8_t* data_;
  uint64_t size_;
};

}  // namespace loader
