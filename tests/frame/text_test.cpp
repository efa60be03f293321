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

// A malformed byte becomes one "?" and the conversion goes on at the next
// byte, so the text after it is kept; a whole well-formed character that the
// target cannot hold becomes one "?".
TEST(TextConversion, MalformedInputLosesOnlyItsOwnBytes) {
  using Convert = std::string (*)(const std::string&);
  const auto gbk_to_utf8 = [](const std::string& text) { return GbkToUtf8(text); };
  const auto utf16_of = [](const std::string& utf8) { return Utf8ToUtf16(utf8); };
  const struct {
    const char* what;
    Convert convert;
    std::string in, out;
  } cases[] = {
      {"Utf8ToGbk", &Utf8ToGbk, "A\xFF" "BCDE", "A?BCDE"},
      {"Utf8ToGbk", &Utf8ToGbk, "Ren\xE9" "e.txt", "Ren?e.txt"},
      {"Utf8ToGbk", &Utf8ToGbk, "\xE5\xBCx\xE5\xBC\xA0", "??x张"},  // a cut character, then a whole one
      {"Utf8ToGbk", &Utf8ToGbk, "\xC0\xAFx", "??x"},                  // overlong form
      {"Utf8ToGbk", &Utf8ToGbk, "\xED\xA0\x80x", "???x"},            // encoded surrogate
      {"Utf8ToGbk", &Utf8ToGbk, "\x80\x80" "ab", "??ab"},             // stray continuation bytes
      {"Utf8ToGbk", &Utf8ToGbk, "ab\xE5\xBC", "ab??"},                // cut at the end
      {"Utf8ToGbk", &Utf8ToGbk, "\xF0\x9F\x98\x80x", "?x"},          // whole, but not in GBK
      {"Utf8ToGbkText", &Utf8ToGbkText, "A\xFF" "BCDE", "A?BCDE"},
      {"Utf8ToGbkText", &Utf8ToGbkText, "Ren\xE9" "e.txt", "Ren?e.txt"},
      {"Utf8ToGbkText", &Utf8ToGbkText, "\xF0\x9F\x98\x80x", "?x"},
      {"Utf8ToUtf16", utf16_of, "A\xF8" "B", std::string("A\0?\0B\0", 6)},
      {"Utf16ToGbk", &Utf16ToGbk, std::string("\x00\xDC" "A\0", 4), "?A"},          // lone low surrogate
      {"Utf16ToGbk", &Utf16ToGbk, std::string("\x00\xD8" "A\0", 4), "?A"},          // lone high surrogate
      {"Utf16ToGbk", &Utf16ToGbk, std::string("\x3D\xD8\x00\xDE" "A\0", 6), "?A"},  // a pair not in GBK
      {"GbkToUtf8", gbk_to_utf8, "\xFF" "ABC", std::string("?ABC\0", 5)},             // no lead byte
      {"GbkToUtf8", gbk_to_utf8, "\xD5 x", std::string("? x\0", 4)},                  // lead without a trail
      {"GbkToUtf8", gbk_to_utf8, "x\xD5", std::string("x?\0", 3)},                    // cut at the end
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.what << " " << c.in;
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

TEST(TrimName, DropsHalfWidthFullWidthAndTabBlanksAnywhereInTheName) {
  struct Case {
    std::string typed;
    std::string name;
  } cases[] = {
      {"张", "张"},
      {" 张 ", "张"},
      {"张　", "张"},
      {"\t　欧阳 \t", "欧阳"},
      {"欧 阳", "欧阳"},
      {"明　华", "明华"},
      {"明\t华 \t　", "明华"},
      {"", ""},
      {"　", ""},
      {" \t　 ", ""},
      // The end of 啊 (B0 A1) and a lone A1 after it make no full-width blank.
      {"\xB0\xA1\xA1", "\xB0\xA1\xA1"},
      {"\xB0\xA1\xA1\xA1\xB0\xA1", "\xB0\xA1\xB0\xA1"},  // 啊, a full-width blank, 啊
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
