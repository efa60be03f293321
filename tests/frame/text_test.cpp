#include <gtest/gtest.h>

#include "frame/show_message.h"
#include "frame/split_characters.h"
#include "frame/text_spaces.h"
#include "store/text_conversion.h"
#include "support/message_recorder.h"

TEST(TextConversion, GbkToUtf8AppendsOneNul) {
  EXPECT_EQ(GbkToUtf8(""), std::string(1, '\0'));
  EXPECT_EQ(GbkToUtf8("张"), std::string("\xE5\xBC\xA0\0", 4));
  EXPECT_EQ(GbkToUtf8("a张b"), std::string("a\xE5\xBC\xA0" "b\0", 6));
}

TEST(TextConversion, Utf8ToGbkStopsAtNulAndEmpty) {
  EXPECT_EQ(Utf8ToGbk(""), "");
  EXPECT_EQ(Utf8ToGbk("\xE5\xBC\xA0"), "张");
  EXPECT_EQ(Utf8ToGbk(std::string("\xE5\xBC\xA0\0\xE4\xB8\x89", 7)), "张");
  // A character GBK cannot hold becomes the default character.
  EXPECT_EQ(Utf8ToGbk("\xF0\x9F\x98\x80x"), "?x");
}

TEST(TextConversion, Utf8ToGbkTextConvertsExactlyTheGivenBytes) {
  std::string buffer = "\xE5\xBC\xA0\xE4\xB8\x89";
  EXPECT_EQ(Utf8ToGbkText(buffer.substr(0, 3)), "张");
  EXPECT_EQ(Utf8ToUtf16("\xE5\xBC\xA0"), std::string("\x20\x5F", 2));
  EXPECT_EQ(Utf16ToGbk(std::string("\x20\x5F\x09\x4E", 4)), "张三");
}

TEST(SplitCharacters, Cases) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"张三", {"张", "三"}},
      {"张 三", {"张", " ", "三"}},
      {"", {}},
      {"  \xA1\xA1 ", {}},
      {"a{b", {"a", "{b"}},
      {"1a璟", {"1", "a", "璟"}},
      {"张\xD5", {"张", "\xD5"}},
  };
  for (const Case& c : cases) {
    TextArray pieces = {"old"};
    SplitCharacters(c.text, &pieces);
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

TEST(TrimName, DropsHalfWidthFullWidthAndTabBlanksAroundTheName) {
  struct Case {
    std::string typed;
    std::string name;
  } cases[] = {
      {"张", "张"},
      {" 张 ", "张"},
      {"张　", "张"},
      {"\t　欧阳 \t", "欧阳"},
      {"欧 阳", "欧 阳"},  // blanks between characters stay
      {"", ""},
      {"　", ""},
      {" \t　 ", ""},
      // The end of 啊 (B0 A1) and a lone A1 after it make no full-width blank.
      {"\xB0\xA1\xA1", "\xB0\xA1\xA1"},
      {"张\xA1", "张\xA1"},  // a lone lead byte at the end is a character
  };
  for (const Case& c : cases) EXPECT_EQ(TrimName(c.typed), c.name) << c.typed;
}

TEST(ShowMessage, DefaultTitleAndResultMinusOne) {
  MessageRecorder recorder;
  EXPECT_EQ(ShowMessage("请输入姓氏"), 0);
  ASSERT_EQ(recorder.Boxes().size(), 1u);
  EXPECT_EQ(recorder.Boxes()[0].title, "信息");
  EXPECT_EQ(recorder.Boxes()[0].text, "请输入姓氏");
}

TEST(ShowMessage, TimeoutClosesTheBoxByItself) {
  // The real box, offscreen: nobody answers it, the time-out closes it.
  EXPECT_EQ(ShowMessage("x", 0, "提示", nullptr, 50), platform::kIdTimeout - 1);
}
