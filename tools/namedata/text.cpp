/*
 * Handles UTF-8 for the data build. DecodeUtf8 is where bytes become code points, and the other
 * helpers decode first, work on code points and encode back with EncodeUtf8. GbkBytes asks iconv
 * for the GBK form of one code point and caches each answer, and IsGbkCharacter, IsGbkText and
 * KeepGbk build on it. IsGbkText and KeepGbk also reject the U+FFFD that stands for a malformed
 * byte. The cache, the converter and the mutex are shared by all callers for the life of the
 * process.
 */
#include "text.h"

#include <iconv.h>

#include <mutex>
#include <unordered_map>

namespace namedata {

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte fixes the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and
    // 11110xxx gives 4. A continuation byte, or 0xF8 and above, gives 0.
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A bad lead byte, or a sequence cut off by the end of the text, yields U+FFFD and advances by
    // one byte.
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // For example, C3 A9 has length 2, starts from 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      unsigned char d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad continuation byte only the lead is consumed, so that byte is decoded again as a
    // lead of its own.
    i += ok ? length : 1;
  }
  return out;
}

std::string EncodeUtf8(char32_t cp) {
  std::string out;
  // For example, U+4E00 is below 0x10000 and gives E4 B8 80.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& code_points) {
  std::string out;
  for (char32_t cp : code_points) out += EncodeUtf8(cp);
  return out;
}

std::vector<std::string> Utf8Characters(const std::string& text) {
  std::vector<std::string> out;
  for (char32_t cp : DecodeUtf8(text)) out.push_back(EncodeUtf8(cp));
  return out;
}

std::string GbkBytes(char32_t cp) {
  // ASCII maps to itself and bypasses both the converter and the cache.
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  static std::mutex mutex;
  static std::unordered_map<char32_t, std::string> known;
  // The descriptor is opened once, on the first non-ASCII call. If the open fails it holds -1, and
  // every non-ASCII code point then gets "".
  static iconv_t cd = iconv_open("GBK", "UTF-32LE");
  // One lock covers both the cache and the descriptor, whose conversion state is shared by every
  // caller.
  std::lock_guard<std::mutex> hold(mutex);
  auto found = known.find(cp);
  if (found != known.end()) return found->second;
  // The code point is laid out as four little-endian bytes to match the UTF-32LE source encoding.
  char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
  char out[8];
  char* in_ptr = in;
  char* out_ptr = out;
  size_t in_left = 4, out_left = sizeof out;
  std::string bytes;
  if (cd != reinterpret_cast<iconv_t>(-1)) {
    // Resets the descriptor's shift state before each conversion.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Only a conversion that consumes all four input bytes counts; otherwise `bytes` stays empty.
    if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<size_t>(-1) && in_left == 0) {
      bytes.assign(out, out_ptr);
    }
  }
  // Failures are cached as "" too, so each code point is converted at most once.
  known[cp] = bytes;
  return bytes;
}

bool IsGbkCharacter(char32_t cp) { return !GbkBytes(cp).empty(); }

bool IsGbkText(const std::string& text) {
  for (char32_t cp : DecodeUtf8(text)) {
    if (cp == 0xFFFD || !IsGbkCharacter(cp)) return false;
  }
  return true;
}

std::string KeepGbk(const std::string& text) {
  std::u32string kept;
  for (char32_t cp : DecodeUtf8(text)) {
    if (cp != 0xFFFD && IsGbkCharacter(cp)) kept.push_back(cp);
  }
  return EncodeUtf8(kept);
}

std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Scanning byte by byte is enough, because in UTF-8 the bytes of &, < and > never occur inside
    // a multi-byte character.
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

std::string TruncateCharacters(const std::string& text, size_t limit) {
  std::u32string cps = DecodeUtf8(text);
  // A text within the limit is returned byte for byte. A cut text is re-encoded, so any malformed
  // byte in it comes back as the UTF-8 of U+FFFD.
  if (cps.size() <= limit) return text;
  cps.resize(limit);
  return EncodeUtf8(cps);
}

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n";
  size_t begin = text.find_first_not_of(blanks);
  // An empty or all-blank text gives "".
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(blanks);
  return text.substr(begin, end - begin + 1);
}

}  // namespace namedata
