// The text search that the engine and the windows use to test whether one
// GBK text holds another.
#pragma once

#include <string>

// The 1-based byte position of the first occurrence of `needle` in `text`, or
// -1. Bytes compare exactly; a match starts only at a character boundary (a
// byte of 0x80 or above and the byte after it form one character), so "张"
// is never found across the halves of two neighbouring characters. An empty
// needle is found at position 1 of any non-empty text; an empty text holds
// nothing.
int FindText(const std::string& text, const std::string& needle);

// FindText(text, needle) != -1.
inline bool ContainsText(const std::string& text, const std::string& needle) {
  return FindText(text, needle) != -1;
}
