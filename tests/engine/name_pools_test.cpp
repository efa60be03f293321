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
  if (start < list.size()) names.emplace_back(list.substr(start));
  return names;
}

TEST(NamePools, CharacterPools) {
  const struct {
    std::string_view pool;
    size_t bytes, count, distinct;
    const char* first;
    const char* last;
  } cases[] = {
      {MaleNameChars, 3708, 1854, 1854, "湛", "苗"},
      {FemaleNameChars, 1946, 973, 973, "筠", "苓"},
      {NicknameChars, 5654, 2827, 2124, "湛", "苓"},
  };
  for (const auto& c : cases) {
    TextArray pieces = Characters(c.pool);
    EXPECT_EQ(c.pool.size(), c.bytes);
    ASSERT_EQ(pieces.size(), c.count);
    EXPECT_EQ(std::set<std::string>(pieces.begin(), pieces.end()).size(), c.distinct);
    EXPECT_EQ(pieces.front(), c.first);
    EXPECT_EQ(pieces.back(), c.last);
    for (const std::string& piece : pieces) ASSERT_EQ(piece.size(), 2u);
  }
  EXPECT_EQ(NicknameChars, std::string(MaleNameChars) + std::string(FemaleNameChars));
}

TEST(NamePools, GivenNameLists) {
  const struct {
    std::string_view list;
    size_t bytes, count, distinct;
    const char* first;
    const char* last;
  } cases[] = {
      {MaleGivenNames, 14550, 2910, 2878, "博涛", "翰波"},
      {FemaleGivenNames, 10670, 2134, 2091, "梦璐", "晓梅"},
  };
  for (const auto& c : cases) {
    TextArray names = Names(c.list);
    EXPECT_EQ(c.list.size(), c.bytes);
    EXPECT_EQ(c.list.back(), ',');
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), c.distinct);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
    for (const std::string& name : names) ASSERT_EQ(Characters(name).size(), 2u) << name;
  }
}

}  // namespace
