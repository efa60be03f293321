// Walking a GBK text by characters, and its blanks: the half-width space,
// the full-width space (0xA1 0xA1) and, in a typed name, the tab.
#pragma once

#include <cstddef>
#include <string>

// The length of the character that starts at byte `at` (< text.size()): 2
// when that byte is 0x80 or above and another byte follows, else 1.
size_t CharacterLengthAt(const std::string& text, size_t at);

// The length of the space that starts at byte `at` of `text`: 1 for a
// half-width space (0x20), 2 for a full-width space, 0 for anything else
// (also past the end). The caller keeps `at` on a character boundary.
size_t SpaceLengthAt(const std::string& text, size_t at);

// A typed name or character as the program uses it: `text` without any of
// its half-width spaces, tabs and full-width spaces, around or between its
// characters (names never hold blanks). A full-width space counts only on a
// character boundary (a byte of 0x80 or above starts a two-byte character),
// so the second byte of one character and the first of the next never make
// one.
std::string TrimName(const std::string& text);
