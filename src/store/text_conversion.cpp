/*
 * Implements the text conversions on top of platform::ConvertCodePage. Any failed conversion gives
 * an empty result. Results converted to GBK are cut at the first NUL, so a terminator carried in
 * the input does not stay inside the text.
 */
#include "store/text_conversion.h"

#include "platform/codepage.h"

namespace {

std::string CutAtNul(std::string text) {
  size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace

ByteArray GbkToUtf8(const std::string& text) {
  ByteArray out;
  if (!platform::ConvertCodePage(platform::kGbk, platform::kUtf8, text.data(), text.size(), &out))
    return ByteArray();
  // The appended NUL lets c_str() go to the engine as a terminated string. TextLength subtracts
  // this NUL again.
  out.push_back('\0');
  return out;
}

std::string Utf8ToGbk(const ByteArray& utf8) {
  if (utf8.empty()) return std::string();
  std::string out;
  if (!platform::ConvertCodePage(platform::kUtf8, platform::kGbk, utf8.data(), utf8.size(), &out))
    return std::string();
  return CutAtNul(std::move(out));
}

ByteArray Utf8ToUtf16(const ByteArray& utf8) {
  ByteArray out;
  if (!platform::ConvertCodePage(platform::kUtf8, platform::kUtf16, utf8.data(), utf8.size(), &out))
    return ByteArray();
  return out;
}

std::string Utf16ToGbk(const ByteArray& utf16) {
  std::string out;
  // The size is rounded down to whole UTF-16 units. For example, 5 bytes convert as 4.
  size_t even = utf16.size() & ~static_cast<size_t>(1);
  if (!platform::ConvertCodePage(platform::kUtf16, platform::kGbk, utf16.data(), even, &out))
    return std::string();
  return CutAtNul(std::move(out));
}

std::string Utf8ToGbkText(const ByteArray& utf8) {
  return Utf16ToGbk(Utf8ToUtf16(utf8));
}
