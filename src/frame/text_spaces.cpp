/*
 * Measures characters and blanks in GBK text, where a byte of 0x80 or above starts a two-byte
 * character. TrimName uses both measures to copy a name without its blanks.
 */
#include "frame/text_spaces.h"

namespace {

// Both bytes of the full-width space have this value.
constexpr unsigned char kFullWidthSpaceByte = 0xA1;

// Adds the tab to the spaces that SpaceLengthAt recognises; only TrimName uses it.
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
  std::string name;
  name.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t blank = BlankLengthAt(text, at);
    if (blank != 0) {
      at += blank;
      continue;
    }
    // Stepping by whole characters keeps `at` on a boundary. For example, with 0xB0 0xA1 0xA1 0xA1
    // the first pair is copied as one character, and only then is the second pair read as a
    // full-width space and dropped.
    const size_t length = CharacterLengthAt(text, at);
    name.append(text, at, length);
    at += length;
  }
  return name;
}
