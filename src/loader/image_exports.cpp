#include "loader/image_exports.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "loader/image_memory.h"
#include "loader/pe_layout.h"

namespace loader {

namespace {

ByteRange MappedImage(uint32_t base) {
  return ByteRange(reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(base)), ImageMemorySize(base));
}

// The offset of the NT headers when both signatures are in place, else 0.
uint64_t CheckedNtHeaders(const ByteRange& image) {
  uint16_t dos_signature = 0;
  uint32_t new_header = 0, signature = 0;
  if (!image.Read16(0, &dos_signature) || dos_signature != kDosSignature) return 0;
  if (!image.Read32(kNewHeaderOffsetField, &new_header) || !image.Contains(new_header, kNtHeadersSize)) return 0;
  if (!image.Read32(new_header, &signature) || signature != kNtSignature) return 0;
  return new_header;  // never 0: offset 0 holds the MZ signature, not PE
}

// True, with the ordinal, when `name` is the canonical decimal text of a
// 32-bit integer: reading it as an integer and writing that back gives it.
bool AsOrdinal(std::string_view name, int64_t* ordinal) {
  if (name.empty() || name.size() > 11) return false;
  const std::string text(name);
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (value < INT32_MIN || value > INT32_MAX || std::to_string(value) != text) return false;
  *ordinal = value;
  return true;
}

struct ExportDirectory {
  uint32_t base = 0, function_count = 0, name_count = 0, functions = 0, names = 0, ordinals = 0;
};

uint32_t FunctionAt(const ByteRange& image, const ExportDirectory& exports, uint64_t index) {
  uint32_t rva = 0;
  image.Read32(uint64_t{exports.functions} + 4 * index, &rva);
  return rva;
}

}  // namespace

uint32_t FindExport(uint32_t base, std::string_view name) {
  const ByteRange image = MappedImage(base);
  const uint64_t nt = CheckedNtHeaders(image);
  if (nt == 0) return 0;
  uint32_t directory = 0, directory_size = 0;
  image.Read32(nt + kDataDirectoriesField + 8 * kExportDirectory, &directory);
  image.Read32(nt + kDataDirectoriesField + 8 * kExportDirectory + 4, &directory_size);
  if (directory_size == 0 || !image.Contains(directory, kExportDirectorySize)) return 0;
  ExportDirectory exports;
  image.Read32(uint64_t{directory} + kExportBaseField, &exports.base);
  image.Read32(uint64_t{directory} + kExportFunctionCountField, &exports.function_count);
  image.Read32(uint64_t{directory} + kExportNameCountField, &exports.name_count);
  image.Read32(uint64_t{directory} + kExportFunctionsField, &exports.functions);
  image.Read32(uint64_t{directory} + kExportNamesField, &exports.names);
  image.Read32(uint64_t{directory} + kExportOrdinalsField, &exports.ordinals);

  int64_t ordinal = 0;
  if (AsOrdinal(name, &ordinal)) {
    const int64_t index = ordinal - int64_t{exports.base};
    if (index < 0 || index >= int64_t{exports.function_count}) return 0;
    const uint32_t rva = FunctionAt(image, exports, static_cast<uint64_t>(index));
    return rva == 0 ? 0 : base + rva;
  }

  // A name count that its tables cannot hold inside the image is damage.
  if (exports.name_count == 0 || !image.Contains(exports.names, 4 * uint64_t{exports.name_count}) ||
      !image.Contains(exports.ordinals, 2 * uint64_t{exports.name_count})) {
    return 0;
  }
  // The names lie back to back from the first one on, inside the export
  // table's extent: the walk ends where the table does.
  const ByteRange table(image.data(), std::min(uint64_t{directory} + directory_size, image.size()));
  uint32_t first_name = 0;
  image.Read32(exports.names, &first_name);
  if (first_name < directory) return 0;
  uint64_t at = first_name;
  for (uint64_t i = 0; i < exports.name_count; ++i) {
    std::string_view exported;
    uint16_t index = 0;
    if (!table.Text(at, &exported)) return 0;
    image.Read16(uint64_t{exports.ordinals} + 2 * i, &index);
    if (exported == name && index < exports.function_count) {
      const uint32_t rva = FunctionAt(image, exports, index);
      if (rva != 0) return base + rva;
    }
    at += exported.size() + 1;
  }
  return 0;
}

uint32_t ImageEntryPoint(uint32_t base) {
  const ByteRange image = MappedImage(base);
  uint32_t new_header = 0, entry_point = 0;
  if (!image.Read32(kNewHeaderOffsetField, &new_header) ||
      !image.Read32(uint64_t{new_header} + kEntryPointField, &entry_point)) {
    return 0;
  }
  return base + entry_point;
}

}  // namespace loader
