#include "frame/split_characters.h"

namespace {

bool IsBlank(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
    } else if (i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xA1 &&
               static_cast<unsigned char>(text[i + 1]) == 0xA1) {
      i += 2;
    } else {
      return false;
    }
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
    pieces->push_back(text.substr(i, len));
    i += len;
  }
}
