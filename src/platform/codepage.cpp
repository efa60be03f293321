#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

const char* IconvName(CodePage page) {
  switch (page) {
    case kGbk: return "GBK";
    case kUtf8: return "UTF-8";
    case kUtf16: return "UTF-16LE";
    case kGb18030: return "GB18030";
  }
  return "UTF-8";
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// The byte count of the well-formed UTF-8 character at `in`, or 0 when the
// bytes there are no complete character (the well-formed forms of Unicode:
// no overlong forms, no surrogates, nothing above U+10FFFF).
size_t Utf8CharacterLength(const unsigned char* in, size_t left) {
  const unsigned char c = in[0];
  if (c < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (InRange(c, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(c, 0xE0, 0xEF)) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (InRange(c, 0xF0, 0xF4)) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (left < length || !InRange(in[1], low, high)) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!InRange(in[i], 0x80, 0xBF)) return 0;
  }
  return length;
}

// The byte count of the GBK character at `in` (a lead byte 0x81 to 0xFE with
// a trail byte 0x40 to 0xFE other than 0x7F), or 0 when there is none.
size_t GbkCharacterLength(const unsigned char* in, size_t left) {
  if (in[0] < 0x80) return 1;
  if (!InRange(in[0], 0x81, 0xFE) || left < 2) return 0;
  return InRange(in[1], 0x40, 0xFE) && in[1] != 0x7F ? 2 : 0;
}

// The byte count of the GB18030 character at `in`: a four-byte sequence
// (lead, digit, lead, digit) or a GBK character; 0 when there is none.
size_t Gb18030CharacterLength(const unsigned char* in, size_t left) {
  if (left >= 4 && InRange(in[0], 0x81, 0xFE) && InRange(in[1], 0x30, 0x39) && InRange(in[2], 0x81, 0xFE) &&
      InRange(in[3], 0x30, 0x39)) {
    return 4;
  }
  return GbkCharacterLength(in, left);
}

// The byte count of the UTF-16LE character at `in` (one unit, or a
// surrogate pair), or 0 when there is none.
size_t Utf16CharacterLength(const unsigned char* in, size_t left) {
  if (left < 2) return 0;
  const unsigned unit = in[0] | (in[1] << 8);
  if (unit < 0xD800 || unit > 0xDFFF) return 2;
  if (unit >= 0xDC00 || left < 4) return 0;
  const unsigned next = in[2] | (in[3] << 8);
  return next >= 0xDC00 && next <= 0xDFFF ? 4 : 0;
}

// The bytes that one default character replaces where the conversion stopped:
// a whole character that the target cannot hold, or else the one byte (the
// one unit of UTF-16) that starts no character, so that what follows it is
// converted as usual.
size_t ReplacedBytes(CodePage from, const char* at, size_t left) {
  const auto* in = reinterpret_cast<const unsigned char*>(at);
  size_t length = 0;
  switch (from) {
    case kUtf8: length = Utf8CharacterLength(in, left); break;
    case kGbk: length = GbkCharacterLength(in, left); break;
    case kGb18030: length = Gb18030CharacterLength(in, left); break;
    case kUtf16: length = Utf16CharacterLength(in, left); break;
  }
  if (length > 0) return length;
  return from == kUtf16 && left >= 2 ? 2 : 1;
}

}  // namespace

bool ConvertCodePage(CodePage from, CodePage to, const char* data, size_t size, std::string* out) {
  out->clear();
  iconv_t cd = iconv_open(IconvName(to), IconvName(from));
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;

  std::string replacement;
  if (to == kUtf16) replacement.assign("?\0", 2); else replacement = "?";

  char* in = const_cast<char*>(data);
  size_t in_left = size;
  char buffer[4096];
  while (in_left > 0) {
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
    out->append(buffer, dst - buffer);
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    if (errno != EILSEQ && errno != EINVAL) break;
    // EILSEQ: a malformed sequence, or a character the target cannot hold;
    // EINVAL: a sequence cut off by the end of the input.
    const size_t unit = ReplacedBytes(from, in, in_left);
    out->append(replacement);
    in += unit;
    in_left -= unit;
  }
  char* dst = buffer;
  size_t dst_left = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &dst_left);
  out->append(buffer, dst - buffer);
  iconv_close(cd);
  return true;
}

}  // namespace platform
