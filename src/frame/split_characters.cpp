#include "frame/split_characters.h"

#include "frame/text_spaces.h"

namespace {

// True for an empty text or for one made only of half- and full-width spaces; a tab counts as
// content here.
bool IsBlank(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t space = SpaceLengthAt(text, i);
    if (space == 0) return false;
    i += space;
  }
  return true;
}

}  // namespace

void SplitCharacters(const std::string& text, TextArray* pieces) {
  pieces->clear();
  if (IsBlank(text)) return;
  for (size_t i = 0; i < text.size();) {
    // The threshold is 122, not 127: bytes 0x7B..0x7F lead a pair as well.
    size_t len = (static_cast<unsigned char>(text[i]) > 122 && i + 1 < text.size()) ? 2 : 1;
    // For the bytes 0x61 0xD5 0xC5 this pushes "a" and then one two-byte piece; a single 0xD5 at
    // the very end would be pushed alone.
    pieces->push_back(text.substr(i, len));
    i += len;
  }
}
