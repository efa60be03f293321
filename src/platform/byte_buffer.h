// A growing run of bytes for stores that hold millions of small records in
// one block (a list's rows): unlike std::string it grows with realloc, which
// moves a large block by remapping its pages instead of copying them, so a
// block of hundreds of MB is never copied, nor held twice, while it grows.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ~ByteBuffer();
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  char* data() { return data_; }
  const char* data() const { return data_; }
  size_t size() const { return size_; }

  // Appends `bytes`, which must not lie inside this buffer. Throws
  // std::bad_alloc, leaving the buffer as it was, when memory runs out.
  void append(std::string_view bytes);
  // Makes room for `capacity` bytes in all (as append does when it grows).
  void reserve(size_t capacity);
  // Keeps the first `size` bytes (size <= size()); the room stays.
  void truncate(size_t size) { size_ = size; }
  // Holds no bytes; the room stays.
  void clear() { size_ = 0; }
  // Holds no bytes and gives its room back.
  void release();

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace platform
