#include "loader/image_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <map>

namespace loader {

namespace {

constexpr uint64_t kFourGiB = uint64_t{1} << 32;
constexpr int kProtection = PROT_READ | PROT_WRITE | PROT_EXEC;

// base -> size asked for. munmap needs the length that VirtualFree finds by
// itself, and the loader needs the bound of every image it reads.
std::map<uint32_t, uint64_t>& Reservations() {
  static std::map<uint32_t, uint64_t> reservations;
  return reservations;
}

uint64_t PageRounded(uint64_t size) {
  const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  return (size + page - 1) / page * page;
}

void* TryPreferred(uint32_t preferred, uint64_t length) {
  const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  if (preferred == 0 || preferred % page != 0 || preferred + length > kFourGiB) return nullptr;
  void* hint = reinterpret_cast<void*>(static_cast<uintptr_t>(preferred));
  void* at = mmap(hint, length, kProtection, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
  if (at == MAP_FAILED) return nullptr;
  if (at != hint) {  // a kernel that does not know the flag treats it as a hint
    munmap(at, length);
    return nullptr;
  }
  return at;
}

}  // namespace

uint32_t ReserveImageMemory(uint32_t preferred, uint64_t size) {
  if (size == 0 || size >= kFourGiB) return 0;
  const uint64_t length = PageRounded(size);
  void* at = TryPreferred(preferred, length);
  if (at == nullptr) {
    at = mmap(nullptr, length, kProtection, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    if (at == MAP_FAILED) return 0;
  }
  const uintptr_t address = reinterpret_cast<uintptr_t>(at);
  if (address + length > kFourGiB) {  // cannot happen with MAP_32BIT; never hand out a truncated address
    munmap(at, length);
    return 0;
  }
  Reservations()[static_cast<uint32_t>(address)] = size;
  return static_cast<uint32_t>(address);
}

bool ReleaseImageMemory(uint32_t base) {
  auto found = Reservations().find(base);
  if (found == Reservations().end()) return false;
  if (munmap(reinterpret_cast<void*>(static_cast<uintptr_t>(base)), PageRounded(found->second)) != 0) return false;
  Reservations().erase(found);
  return true;
}

uint64_t ImageMemorySize(uint32_t base) {
  auto found = Reservations().find(base);
  return found == Reservations().end() ? 0 : found->second;
}

size_t LiveImageReservations() { return Reservations().size(); }

}  // namespace loader
