#include "loader/map_image.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "loader/image_memory.h"
#include "loader/pe_layout.h"
#include "platform/library.h"

namespace loader {

namespace {

// The header fields that MapImage uses, read from the image bytes.
struct ImageHeaders {
  uint64_t nt = 0;  // e_lfanew
  uint16_t section_count = 0;
  uint16_t characteristics = 0;
  uint32_t entry_point = 0;
  uint32_t image_base = 0;
  uint32_t section_alignment = 0;
  uint32_t size_of_image = 0;
  uint32_t relocation_rva = 0, relocation_size = 0;
  uint32_t import_rva = 0;
  uint64_t header_bytes = 0;  // NT headers' end plus the section table
};

struct SectionHeader {
  uint32_t virtual_size = 0, virtual_address = 0, raw_size = 0, raw_pointer = 0;
};

uint8_t* Pointer(uint32_t base) { return reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(base)); }

bool ReadHeaders(const ByteRange& file, ImageHeaders* headers) {
  uint16_t dos_signature = 0;
  uint32_t new_header = 0;
  if (file.size() < kDosHeaderSize || !file.Read16(0, &dos_signature) || dos_signature != kDosSignature) return false;
  file.Read32(kNewHeaderOffsetField, &new_header);
  if (static_cast<int32_t>(new_header) < 0 || !file.Contains(new_header, kNtHeadersSize)) return false;
  const uint64_t nt = new_header;
  uint32_t signature = 0;
  file.Read32(nt, &signature);
  if (signature != kNtSignature) return false;
  file.Read16(nt + kCharacteristicsField, &headers->characteristics);
  if ((headers->characteristics & kExecutableImage) == 0) return false;
  file.Read16(nt + kNumberOfSectionsField, &headers->section_count);
  headers->header_bytes = nt + kNtHeadersSize + kSectionHeaderSize * headers->section_count;
  if (headers->header_bytes > file.size()) return false;
  headers->nt = nt;
  file.Read32(nt + kEntryPointField, &headers->entry_point);
  file.Read32(nt + kImageBaseField, &headers->image_base);
  file.Read32(nt + kSectionAlignmentField, &headers->section_alignment);
  file.Read32(nt + kSizeOfImageField, &headers->size_of_image);
  file.Read32(nt + kDataDirectoriesField + 8 * kRelocationDirectory, &headers->relocation_rva);
  file.Read32(nt + kDataDirectoriesField + 8 * kRelocationDirectory + 4, &headers->relocation_size);
  file.Read32(nt + kDataDirectoriesField + 8 * kImportDirectory, &headers->import_rva);
  return true;
}

SectionHeader ReadSection(const ByteRange& file, const ImageHeaders& headers, int index) {
  const uint64_t at = headers.nt + kNtHeadersSize + kSectionHeaderSize * index;
  SectionHeader section;
  file.Read32(at + kSectionVirtualSize, &section.virtual_size);
  file.Read32(at + kSectionVirtualAddress, &section.virtual_address);
  file.Read32(at + kSectionRawSize, &section.raw_size);
  file.Read32(at + kSectionRawPointer, &section.raw_pointer);
  return section;
}

bool IsCopied(const SectionHeader& section) { return section.raw_size > 0 && section.virtual_address != 0; }

// The size to reserve: the larger of SizeOfImage and every section's end
// rounded to the section alignment, so every copied section lies inside.
// 0 when the image cannot be laid out: no section alignment, raw data beyond
// the bytes, or room too small for the headers.
uint64_t ImageSize(const ByteRange& file, const ImageHeaders& headers) {
  if (headers.section_alignment == 0) return 0;
  uint64_t size = headers.size_of_image;
  for (int i = 0; i < headers.section_count; ++i) {
    const SectionHeader section = ReadSection(file, headers, i);
    const uint64_t end = AlignUp(uint64_t{section.virtual_address} + std::max(section.raw_size, section.virtual_size),
                                 headers.section_alignment);
    size = std::max(size, end);
    if (IsCopied(section) && !file.Contains(section.raw_pointer, section.raw_size)) return 0;
  }
  return size < headers.header_bytes ? 0 : size;
}

// Adds the distance between the actual and the preferred base to every 32-bit
// absolute address the relocation blocks name. The walk ends at the first
// block whose page address is 0; a block that is shorter than its header,
// leaves the image or names a place outside it fails the walk, as does a walk
// that reaches the end of the image without its end block.
bool ApplyRelocations(const ByteRange& image, const ImageHeaders& headers, uint32_t base) {
  const uint32_t delta = base - headers.image_base;
  uint64_t block = headers.relocation_rva;
  for (;;) {
    uint32_t page = 0, block_size = 0;
    if (!image.Read32(block, &page) || !image.Read32(block + 4, &block_size)) return false;
    if (page == 0) return true;
    if (block_size < kRelocationBlockHeaderSize || !image.Contains(block, block_size)) return false;
    const uint64_t entries = (block_size - kRelocationBlockHeaderSize) / 2;
    for (uint64_t i = 0; i < entries; ++i) {
      uint16_t entry = 0;
      image.Read16(block + kRelocationBlockHeaderSize + 2 * i, &entry);
      if ((entry >> 12) != kRelocationHighLow) continue;
      const uint64_t target = uint64_t{page} + (entry & 0xFFF);
      uint32_t value = 0;
      if (!image.Read32(target, &value) || !image.Write32(target, value + delta)) return false;
    }
    block += block_size;
  }
}

// The address of one import: the resolver's answer when it has one, else the
// system's (an import by ordinal has none: shared objects export no ordinals).
uintptr_t ImportAddress(platform::LibraryHandle library, const std::string& library_name, uint32_t entry,
                        const ByteRange& image, ImportResolver resolver, uint32_t user_data, bool* readable) {
  *readable = true;
  std::string function;
  const bool by_ordinal = (entry & kImportByOrdinal) != 0;
  if (by_ordinal) {
    function = std::to_string(entry & 0xFFFF);
  } else {
    std::string_view name;
    if (!image.Text(uint64_t{entry} + 2, &name)) {
      *readable = false;
      return 0;
    }
    function.assign(name);
  }
  uintptr_t address = 0;
  if (resolver != nullptr) address = resolver(library_name.c_str(), function.c_str(), user_data);
  if (address == 0 && !by_ordinal) {
    address = reinterpret_cast<uintptr_t>(platform::FindEntryPoint(library, function.c_str()));
  }
  return address;
}

// Binds every import address table entry to its function. Fails at the first
// import without an address (or one that a 32-bit entry cannot hold) and at
// any descriptor, name or table entry outside the image.
bool ResolveImports(const ByteRange& image, const ImageHeaders& headers, ImportResolver resolver,
                    uint32_t user_data) {
  for (uint64_t descriptor = headers.import_rva;; descriptor += kImportDescriptorSize) {
    uint32_t name = 0, thunk = 0;
    if (!image.Contains(descriptor, kImportDescriptorSize)) return false;
    image.Read32(descriptor + kImportNameField, &name);
    image.Read32(descriptor + kImportFirstThunkField, &thunk);
    if (thunk == 0) return true;
    std::string_view library_text;
    if (!image.Text(name, &library_text)) return false;
    const std::string library_name(library_text);
    // Loaded for the imports and kept for the rest of the run, as the system
    // loader would keep it.
    platform::LibraryHandle library = platform::LoadLibraryAt(library_name);
    for (uint64_t slot = thunk;; slot += 4) {
      uint32_t entry = 0;
      if (!image.Read32(slot, &entry)) return false;
      if (entry == 0) break;
      bool readable = true;
      const uintptr_t address = ImportAddress(library, library_name, entry, image, resolver, user_data, &readable);
      if (!readable || address == 0 || address > UINT32_MAX) return false;
      image.Write32(slot, static_cast<uint32_t>(address));
    }
  }
}

bool IsDllWithEntry(uint16_t characteristics, uint32_t entry_point) {
  return (characteristics & kDllImage) != 0 && entry_point != 0;
}

int32_t CallEntry(uint32_t base, uint32_t entry_point, uint32_t reason) {
  auto routine = reinterpret_cast<DllEntryRoutine>(static_cast<uintptr_t>(base + entry_point));
  return routine(base, reason, 0);
}

// Base -> entry point of every mapped image whose entry the load called with
// process attach. The unload detaches from this, not from the mapped
// headers: the image's own sections or code may have written over those.
std::map<uint32_t, uint32_t>& AttachedEntries() {
  static std::map<uint32_t, uint32_t> entries;
  return entries;
}

}  // namespace

uint64_t AlignUp(uint64_t value, uint64_t alignment) { return (value + alignment - 1) / alignment * alignment; }

uint32_t MapImage(const uint8_t* bytes, size_t length, ImportResolver resolver, uint32_t user_data) {
  if (bytes == nullptr) return 0;
  const ByteRange file(bytes, length);
  ImageHeaders headers;
  if (!ReadHeaders(file, &headers)) return 0;
  const uint64_t size = ImageSize(file, headers);
  if (size == 0) return 0;
  // An entry point outside the image would jump into foreign memory.
  if (IsDllWithEntry(headers.characteristics, headers.entry_point) && headers.entry_point >= size) return 0;

  const uint32_t base = ReserveImageMemory(headers.image_base, size);
  if (base == 0) return 0;
  const ByteRange image(Pointer(base), size);
  std::memcpy(image.data(), bytes, headers.header_bytes);
  for (int i = 0; i < headers.section_count; ++i) {
    const SectionHeader section = ReadSection(file, headers, i);
    if (IsCopied(section)) {
      std::memcpy(image.data() + section.virtual_address, bytes + section.raw_pointer, section.raw_size);
    }
  }
  if ((headers.relocation_size > 0 && !ApplyRelocations(image, headers, base)) ||
      (headers.import_rva > 0 && !ResolveImports(image, headers, resolver, user_data))) {
    ReleaseImageMemory(base);
    return 0;
  }
  if (IsDllWithEntry(headers.characteristics, headers.entry_point) &&
      CallEntry(base, headers.entry_point, kProcessAttach) == 0) {
    CallEntry(base, headers.entry_point, kProcessDetach);
    ReleaseImageMemory(base);
    return 0;
  }
  if (IsDllWithEntry(headers.characteristics, headers.entry_point)) AttachedEntries()[base] = headers.entry_point;
  return base;
}

bool UnloadImage(uint32_t base) {
  const ByteRange image(Pointer(base), ImageMemorySize(base));
  if (image.size() == 0) return false;
  uint16_t dos_signature = 0;
  uint32_t new_header = 0, signature = 0;
  if (!image.Read16(0, &dos_signature) || dos_signature != kDosSignature) return false;
  if (!image.Read32(kNewHeaderOffsetField, &new_header) || !image.Read32(new_header, &signature) ||
      signature != kNtSignature) {
    return false;
  }
  const auto attached = AttachedEntries().find(base);
  if (attached != AttachedEntries().end()) {
    const uint32_t entry_point = attached->second;
    AttachedEntries().erase(attached);  // detached once, whatever the release does
    CallEntry(base, entry_point, kProcessDetach);
  }
  return ReleaseImageMemory(base);
}

}  // namespace loader
