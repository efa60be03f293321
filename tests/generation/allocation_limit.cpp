// Replaces the program's plain operator new and delete (the aligned forms
// keep their own pair) with malloc and free and a size test.
#include "allocation_limit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> largestAllowed{0};  // 0: no limit

}  // namespace

ScopedAllocationLimit::ScopedAllocationLimit(size_t largest_bytes) { largestAllowed = largest_bytes; }

ScopedAllocationLimit::~ScopedAllocationLimit() { largestAllowed = 0; }

void* operator new(size_t size) {
  const size_t limit = largestAllowed.load(std::memory_order_relaxed);
  if (limit != 0 && size > limit) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, size_t) noexcept { std::free(block); }
