// A test program's stand-in for a machine without enough memory: while a
// ScopedAllocationLimit lives, every single allocation through operator new
// larger than the limit throws std::bad_alloc, on every thread.
#pragma once

#include <cstddef>

class ScopedAllocationLimit {
 public:
  explicit ScopedAllocationLimit(size_t largest_bytes);
  ~ScopedAllocationLimit();
  ScopedAllocationLimit(const ScopedAllocationLimit&) = delete;
  ScopedAllocationLimit& operator=(const ScopedAllocationLimit&) = delete;
};
