/*
 * Grows a platform::ByteBuffer far past its starting size with pieces that contain NUL bytes, then
 * checks that truncate, append, move construction, move assignment, clear and release leave
 * exactly the expected bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/byte_buffer.h"

namespace {

std::string Bytes(const platform::ByteBuffer& buffer) { return std::string(buffer.data(), buffer.size()); }

TEST(ByteBuffer, KeepsEveryByteThroughItsGrowth) {
  platform::ByteBuffer buffer;
  EXPECT_EQ(buffer.size(), 0u);
  std::string expected;
  // Pieces of every size, NUL bytes among them, well past several moves.
  for (size_t i = 0; expected.size() < (3u << 20); ++i) {
    const std::string piece(i % 700, static_cast<char>(i % 256));
    buffer.append(piece);
    expected += piece;
  }
  EXPECT_EQ(Bytes(buffer), expected);

  buffer.truncate(10);
  buffer.append("xyz");
  EXPECT_EQ(Bytes(buffer), expected.substr(0, 10) + "xyz");

  platform::ByteBuffer moved = std::move(buffer);
  EXPECT_EQ(Bytes(moved), expected.substr(0, 10) + "xyz");
  // A moved-from buffer reads as empty.
  EXPECT_EQ(buffer.size(), 0u);
  buffer = std::move(moved);
  EXPECT_EQ(Bytes(buffer), expected.substr(0, 10) + "xyz");

  buffer.clear();
  buffer.append(std::string("a\0b", 3));
  EXPECT_EQ(Bytes(buffer), std::string("a\0b", 3));
  // After release the buffer is empty but can still be appended to.
  buffer.release();
  EXPECT_EQ(buffer.size(), 0u);
  buffer.append("again");
  EXPECT_EQ(Bytes(buffer), "again");
}

}  // namespace
