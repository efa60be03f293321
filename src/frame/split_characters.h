// Splitting a GBK text into its characters.
#pragma once

#include <string>
#include <vector>

using TextArray = std::vector<std::string>;

// Replaces `pieces` with the characters of `text` in order. A byte above 0x7A
// starts a two-byte piece (so "{b" is one piece); a lone such byte at the end
// is a piece of its own; every other byte is a one-byte piece. A text that is
// empty or holds only half- and full-width spaces gives an empty array.
void SplitCharacters(const std::string& text, TextArray* pieces);
