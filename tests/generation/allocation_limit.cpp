// Replaces every unaligned form of the program's operator new and delete
// (plain and array, throwing and nothrow, sized delete) with malloc and free
// and a size test. All of them must be replaced together: a block from one
// allocator handed to another's delete is a mismatch (std::stable_sort takes
// its buffer through the nothrow form and gives it back through the plain
// delete). The aligned forms keep their own matching pair.
#include "allocation_limit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> largestAllowed{0};  // 0: no limit

// A block of `size` bytes from malloc, or nullptr when the limit forbids it
// or memory is out.
void* AllocateWithinLimit(size_t size) noexcept {
  const size_t limit = largestAllowed.load(std::memory_order_relaxed);
  if (limit != 0 && size > limit) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(size_t size) {
  if (void* block = AllocateWithinLimit(size)) return block;
  throw std::bad_alloc();
}

}  // namespace

ScopedAllocationLimit::ScopedAllocationLimit(size_t largest_bytes) { largestAllowed = largest_bytes; }

ScopedAllocationLimit::~ScopedAllocationLimit() { largestAllowed = 0; }

void* operator new(size_t size) { return AllocateOrThrow(size); }
void* operator new[](size_t size) { return AllocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return AllocateWithinLimit(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return AllocateWithinLimit(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
