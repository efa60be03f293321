/*
 * Checks the built-in character pools and given-name lists against fixed numbers: byte size, piece
 * count, distinct pieces, first and last piece. It also checks that every character takes two
 * bytes and that NicknameChars is MaleNameChars followed by FemaleNameChars. Character pools are
 * cut with SplitCharacters, and the name lists with the local comma splitter.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/data/name_pools.h"
#include "frame/split_characters.h"

namespace {

TextArray Characters(std::string_view pool) {
  TextArray pieces;
  SplitCharacters(std::string(pool), &pieces);
  return pieces;
}

// Split at ","; the empty piece after the final "," is dropped.
TextArray Names(std::string_view list) {
  TextArray names;
  size_t start = 0;
  for (size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',', start)) {
    names.emplace_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  // Adds a last piece only when text follows the final comma, so a trailing comma adds nothing.
  if (start < list.size()) names.emplace_back(list.substr(start));
  return names;
}

// Every pool in one table: the character pools are cut into characters, the
// given-name lists at their commas (each name then two characters).
TEST(NamePools, EveryPoolHoldsItsPieces) {
  const struct {
    const char* name;
    std::string_view pool;
    bool comma_separated;
    size_t bytes, count, distinct;
    const char* first;
    const char* last;
  } cases[] = {
      {"MaleNameChars", MaleNameChars, false, 3708, 1854, 1854, "湛", "苗"},
      {"FemaleNameChars", FemaleNameChars, false, 1946, 973, 973, "筠", "苓"},
      {"NicknameChars", NicknameChars, false, 5654, 2827, 2124, "湛", "苓"},
      {"MaleGivenNames", MaleGivenNames, true, 14550, 2910, 2878, "博涛", "翰波"},
      {"FemaleGivenNames", FemaleGivenNames, true, 10670, 2134, 2091, "梦璐", "晓梅"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TextArray pieces = c.comma_separated ? Names(c.pool) : Characters(c.pool);
    // For example, MaleGivenNames has 14550 bytes for 2910 names: five bytes each, two two-byte
    // characters plus a comma.
    const size_t characters_per_piece = c.comma_separated ? 2 : 1;
    EXPECT_EQ(c.pool.size(), c.bytes);
    if (c.comma_separated) {
      EXPECT_EQ(c.pool.back(), ',');
    }
    ASSERT_EQ(pieces.size(), c.count);
    // A distinct count below the count means repeats; NicknameChars has 2827 = 1854 + 973 pieces
    // but only 2124 distinct ones.
    EXPECT_EQ(std::set<std::string>(pieces.begin(), pieces.end()).size(), c.distinct);
    EXPECT_EQ(pieces.front(), c.first);
    EXPECT_EQ(pieces.back(), c.last);
    for (const std::string& piece : pieces) {
      ASSERT_EQ(piece.size(), 2 * characters_per_piece) << piece;
      // Checks that each piece also splits into exactly the expected number of characters, beyond
      // its byte length.
      ASSERT_EQ(Characters(piece).size(), characters_per_piece) << piece;
    }
  }
  EXPECT_EQ(NicknameChars, std::string(MaleNameChars) + std::string(FemaleNameChars));
}

}  // namespace
