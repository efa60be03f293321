#include "platform/shared_object_file.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

#if defined(__x86_64__)
// Checks a file before dlopen: it must be a 64-bit ELF shared object for this processor and byte
// order. Its program header table, loadable segment bytes and section header table must lie within
// the file's size. Each step reads only the headers it needs, with pread, and stops at the first
// failure.
constexpr uint16_t kThisMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kThisMachine = EM_AARCH64;
#else
#error "the machine type of shared objects for this processor is not known"
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kThisByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kThisByteOrder = ELFDATA2MSB;
#endif

// True when `count` entries of `entry_size` bytes from `offset` lie inside
// a file of `file_size` bytes (no arithmetic overflow on the way).
bool InsideFile(uint64_t offset, uint64_t count, uint64_t entry_size, uint64_t file_size) {
  // Dividing the room left, not multiplying count by entry size, cannot overflow: with 1000 bytes,
  // offset 936 and 56-byte entries, (1000-936)/56 is 1, so one entry fits and two do not.
  if (offset > file_size) return false;
  return entry_size == 0 || count <= (file_size - offset) / entry_size;
}

bool ReadAt(int fd, uint64_t offset, void* out, size_t length) {
  return pread(fd, out, length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length);
}

bool IsForThisMachine(const Elf64_Ehdr& header) {
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
         header.e_ident[EI_DATA] == kThisByteOrder && header.e_type == ET_DYN && header.e_machine == kThisMachine;
}

// The program header table and every loadable segment's file bytes.
bool SegmentsInside(int fd, const Elf64_Ehdr& header, uint64_t file_size) {
  // Entries are read straight into Elf64_Phdr, so their stated size must match it exactly; the
  // whole table is bounds-checked before any entry is read.
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(Elf64_Phdr) ||
      !InsideFile(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), file_size)) {
    return false;
  }
  bool any_load = false;
  for (uint64_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    if (!ReadAt(fd, header.e_phoff + i * sizeof segment, &segment, sizeof segment)) return false;
    if (segment.p_type != PT_LOAD) continue;
    // With p_filesz as the entry size and a count of one, this asks that p_filesz <= file_size -
    // p_offset.
    if (!InsideFile(segment.p_offset, 1, segment.p_filesz, file_size)) return false;
    any_load = true;
  }
  return any_load;
}

// The section header table, whose count a first entry holds when it is too
// large for the ELF header.
bool SectionsInside(int fd, const Elf64_Ehdr& header, uint64_t file_size) {
  // An offset of zero means no table, accepted only with a section count of zero.
  if (header.e_shoff == 0) return header.e_shnum == 0;
  if (header.e_shentsize != sizeof(Elf64_Shdr) || !InsideFile(header.e_shoff, 1, sizeof(Elf64_Shdr), file_size)) {
    return false;
  }
  uint64_t count = header.e_shnum;
  // A zero count with a table present means the real count sits in the first entry's sh_size,
  // whose bounds were checked just above.
  if (count == 0) {
    Elf64_Shdr first;
    if (!ReadAt(fd, header.e_shoff, &first, sizeof first)) return false;
    count = first.sh_size;
  }
  return InsideFile(header.e_shoff, count, sizeof(Elf64_Shdr), file_size);
}

}  // namespace

bool IsCompleteSharedObject(const std::string& native_path) {
  const int fd = open(native_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  Elf64_Ehdr header;
  // S_ISREG turns away directories and devices before any header is read.
  const bool complete = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ReadAt(fd, 0, &header, sizeof header) &&
                        IsForThisMachine(header) && SegmentsInside(fd, header, static_cast<uint64_t>(status.st_size)) &&
                        SectionsInside(fd, header, static_cast<uint64_t>(status.st_size));
  close(fd);
  return complete;
}

}  // namespace platform
