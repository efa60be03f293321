#include "frame/text_spaces.h"

namespace {

constexpr unsigned char kFullWidthSpaceByte = 0xA1;

size_t BlankLengthAt(const std::string& text, size_t at) {
  return text[at] == '\t' ? 1 : SpaceLengthAt(text, at);
}

}  // namespace

size_t CharacterLengthAt(const std::string& text, size_t at) {
  return (static_cast<unsigned char>(text[at]) >= 0x80 && at + 1 < text.size()) ? 2 : 1;
}

size_t SpaceLengthAt(const std::string& text, size_t at) {
  if (at >= text.size()) return 0;
  if (text[at] == ' ') return 1;
  const bool full_width = at + 1 < text.size() && static_cast<unsigned char>(text[at]) == kFullWidthSpaceByte &&
                          static_cast<unsigned char>(text[at + 1]) == kFullWidthSpaceByte;
  return full_width ? 2 : 0;
}

std::string TrimName(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t blank = BlankLengthAt(text, begin);
    if (blank == 0) break;
    begin += blank;
  }
  // Walks the characters after the leading blanks; the name ends after the
  // last one that is no blank.
  size_t end = begin;
  for (size_t at = begin; at < text.size();) {
    const size_t blank = BlankLengthAt(text, at);
    if (blank != 0) {
      at += blank;
    } else {
      at += CharacterLengthAt(text, at);
      end = at;
    }
  }
  return text.substr(begin, end - begin);
}
