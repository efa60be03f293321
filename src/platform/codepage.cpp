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

// Bytes a malformed or unrepresentable source character occupies, so that the
// walk can step over it.
size_t SourceUnit(CodePage from, const char* in, size_t left) {
  if (from == kUtf16) return left >= 2 ? 2 : left;
  if (from == kGbk) {
    unsigned char c = static_cast<unsigned char>(*in);
    return (c >= 0x81 && left >= 2) ? 2 : 1;
  }
  return 1;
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
    if (errno == EILSEQ) {
      // Unrepresentable in the target: the default character takes its place.
      size_t unit = SourceUnit(from, in, in_left);
      if (from == kUtf8) {
        // Step over a whole UTF-8 sequence when it is well formed.
        unsigned char c = static_cast<unsigned char>(*in);
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (len <= in_left) unit = len;
      }
      out->append(replacement);
      in += unit;
      in_left -= unit;
      continue;
    }
    // EINVAL: an incomplete sequence at the end of the input; dropped.
    break;
  }
  char* dst = buffer;
  size_t dst_left = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &dst_left);
  out->append(buffer, dst - buffer);
  iconv_close(cd);
  return true;
}

}  // namespace platform
