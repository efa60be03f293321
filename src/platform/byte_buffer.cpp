/*
 * Keeps one malloc'd block that only reserve moves, through realloc; append picks a doubled
 * capacity for it, and release and the destructor free it.
 */
#include "platform/byte_buffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

ByteBuffer::~ByteBuffer() { std::free(data_); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  // Self-move would otherwise free the block and then keep the freed pointer.
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

void ByteBuffer::reserve(size_t capacity) {
  if (capacity <= capacity_) return;
  void* grown = std::realloc(data_, capacity);
  // realloc keeps the old block when it fails, so the buffer stays unchanged.
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
}

void ByteBuffer::append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes.size() > capacity_ - size_) {
    // Doubling keeps the number of moves small for any number of appends.
    const size_t needed = size_ + bytes.size();
    // size_t wrapped around: the sum fell below the old size.
    if (needed < size_) throw std::bad_alloc();
    // E.g. an empty buffer given 100 bytes starts at 64, doubles to 128 and reserves 128; if
    // doubling would wrap, `needed` itself is taken.
    size_t capacity = capacity_ < 64 ? 64 : capacity_;
    while (capacity < needed) capacity = capacity * 2 > capacity ? capacity * 2 : needed;
    reserve(capacity);
  }
  std::memcpy(data_ + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

void ByteBuffer::release() {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
  capacity_ = 0;
}

}  // namespace platform
