// UTF-8 helpers of the data build. Every text of the build is UTF-8; the
// program reads the database through GBK, so every text that the program can
// show must also be encodable in GBK.
#pragma once

#include <string>
#include <vector>

namespace namedata {

// The code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

// The UTF-8 bytes of one code point, of a sequence of them.
std::string EncodeUtf8(char32_t code_point);
std::string EncodeUtf8(const std::u32string& code_points);

// The characters of a UTF-8 text, one UTF-8 string each.
std::vector<std::string> Utf8Characters(const std::string& text);

// True when every character of the text has a GBK encoding (the empty text too).
bool IsGbkText(const std::string& text);
bool IsGbkCharacter(char32_t code_point);

// The GBK bytes of one code point; "" when GBK has none.
std::string GbkBytes(char32_t code_point);

// The text with every character that GBK cannot hold removed.
std::string KeepGbk(const std::string& text);

// &, < and > written as HTML entities: the program inserts values into its
// pages unescaped, so a value must never carry markup by accident.
std::string EscapeHtml(const std::string& text);

// At most `limit` characters of the text (whole characters, never cut bytes).
std::string TruncateCharacters(const std::string& text, size_t limit);

// Leading and trailing blanks, tabs and line breaks removed.
std::string Trim(const std::string& text);

}  // namespace namedata
