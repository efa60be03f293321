#include "engine/generation/hanzi_filter.h"

#include "frame/text_spaces.h"

namespace {

// `text` without its half-width (0x20) and full-width (0xA1 0xA1) spaces.
// 0x20 is never part of a double-byte character, so every one goes; a
// full-width space is only recognised at a character boundary, so the second
// byte of one character and the first of the next never make one.
std::string WithoutSpaces(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (char byte : text) {
    if (byte != ' ') kept.push_back(byte);
  }
  std::string rest;
  rest.reserve(kept.size());
  for (size_t i = 0; i < kept.size();) {
    const size_t length = CharacterLengthAt(kept, i);
    if (SpaceLengthAt(kept, i) != 2) rest.append(kept, i, length);
    i += length;
  }
  return rest;
}

bool StartsWithGb2312Hanzi(const std::string& piece) {
  if (piece.size() < 2) return false;
  const unsigned char first = static_cast<unsigned char>(piece[0]);
  const unsigned char second = static_cast<unsigned char>(piece[1]);
  return first >= 0xB0 && first <= 0xF7 && second >= 0xA1 && second <= 0xFE;
}

}  // namespace

bool IsHanzi(const std::string& piece) { return StartsWithGb2312Hanzi(WithoutSpaces(piece)); }

std::string KeepHanzi(const std::string& text) {
  const std::string rest = WithoutSpaces(text);
  std::string kept;
  kept.reserve(rest.size());
  for (size_t i = 0; i < rest.size();) {
    const size_t length = CharacterLengthAt(rest, i);
    // The pieces are spaceless already, so the test needs no second pass.
    if (length == 2 && StartsWithGb2312Hanzi(rest.substr(i, 2))) kept.append(rest, i, 2);
    i += length;
  }
  return kept;
}
