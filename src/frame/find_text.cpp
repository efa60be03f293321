#include "frame/find_text.h"

#include <cstring>

#include "frame/text_spaces.h"

int FindText(const std::string& text, const std::string& needle) {
  if (text.empty()) return -1;
  if (needle.empty()) return 1;
  // There is no start to try when the needle is longer than the text, for example a text of 3
  // bytes and a needle of 4.
  const size_t last_start = text.size() >= needle.size() ? text.size() - needle.size() : std::string::npos;
  if (last_start == std::string::npos) return -1;
  for (size_t i = 0; i <= last_start;) {
    if (text[i] == needle[0] && std::memcmp(text.data() + i, needle.data(), needle.size()) == 0) {
      return static_cast<int>(i) + 1;
    }
    i += CharacterLengthAt(text, i);
  }
  return -1;
}
