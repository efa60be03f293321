// The candidate list hands out the names in the order they were appended,
// pairings made name by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/candidate_names.h"

namespace {

TEST(CandidateNamesTest, ListsSingleNamesAndPairingsInAppendOrder) {
  CandidateNames names;
  EXPECT_TRUE(names.empty());
  names.push_back("明");
  names.AppendPairs({"一", "二"}, {"甲", "乙", "丙"});
  names.AppendPairs({}, {"甲"});  // adds nothing
  names.push_back("月");
  names.push_back("星");
  names.AppendPairs({"子"}, {"丑"});

  const TextArray expected = {"明", "一甲", "一乙", "一丙", "二甲", "二乙", "二丙", "月", "星", "子丑"};
  ASSERT_EQ(names.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(names[i], expected[i]) << i;
  EXPECT_EQ(names, expected);
  EXPECT_EQ(ToTextArray(names), expected);
  EXPECT_EQ(names.back(), "子丑");
  EXPECT_EQ(std::find(names.begin() + 2, names.end(), "二乙") - names.begin(), 5);

  names.clear();
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(names, TextArray{});
}

}  // namespace
