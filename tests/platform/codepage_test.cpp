#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace {

// A character the target cannot hold becomes one "?" as a whole, whatever
// the length of its bytes in the source; malformed bytes become one "?" each.
TEST(CodePageTest, UnheldCharacterBecomesOneDefaultCharacter) {
  struct Case {
    platform::CodePage from, to;
    std::string in, out;
  } cases[] = {
      // U+20000 is four bytes in GB18030 and has no GBK form.
      {platform::kGb18030, platform::kGbk, "a\x95\x32\x82\x36" "b", "a?b"},
      {platform::kUtf8, platform::kGbk, "a\xF0\xA0\x80\x80" "b", "a?b"},
      {platform::kGb18030, platform::kUtf8, "a\x95\x32\x82\x36" "b", "a\xF0\xA0\x80\x80" "b"},
      {platform::kGb18030, platform::kUtf8, "a\xFF" "b", "a?b"},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(platform::ConvertCodePage(c.from, c.to, c.in.data(), c.in.size(), &out)) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
}

}  // namespace
