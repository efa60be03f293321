/*
 * Cuts text out of a page by its markers, treating FindText's result as a 1-based position and -1
 * as none. For example, "<x>" found at 3 in "ab<x>cd" keeps the text from index 3-1+3 = 5, which
 * is "cd".
 */
#include "ui/web/text_between.h"

#include "frame/find_text.h"

std::string TextBetween(const std::string& text, const std::string& start, const std::string& end) {
  const int first = FindText(text, start);
  if (first == -1 || start.empty()) return std::string();
  std::string piece = text.substr(first - 1 + start.size());
  const int next = FindText(piece, start);
  if (next != -1) piece.resize(next - 1);
  const int stop = FindText(piece, end);
  if (stop != -1) piece.resize(stop - 1);
  return piece;
}
