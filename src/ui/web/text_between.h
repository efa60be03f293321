// Cutting a piece out of a fetched page's text by its surrounding markers.
#pragma once

#include <string>

// The part of `text` after the first occurrence of `start`, up to whichever
// comes first: `end`, `start` again, or the end of the text. "" when `start`
// does not occur, occurs only at the very end, or is followed at once by
// `end` or by itself. Searches compare bytes at GBK character boundaries
// (FindText).
std::string TextBetween(const std::string& text, const std::string& start, const std::string& end);
