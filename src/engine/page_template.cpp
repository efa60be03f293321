/*
 * Fills HTML templates. ReplaceAll walks the text one character at a time, so a match begins only
 * on a character boundary. FillTemplate applies the placeholders in order, and HtmlEscape escapes
 * user text byte by byte.
 */
#include "engine/page_template.h"

#include "frame/text_spaces.h"

void ReplaceAll(std::string* text, std::string_view from, std::string_view to) {
  // A text shorter than from cannot hold a match and is left untouched.
  if (from.empty() || text->size() < from.size()) return;
  std::string result;
  size_t copied = 0;  // text before this position is already in result
  size_t i = 0;
  bool found = false;
  while (i + from.size() <= text->size()) {
    if (std::string_view(*text).substr(i, from.size()) == from) {
      // Reserved only on the first match, so a text without one allocates nothing.
      if (!found) result.reserve(text->size());
      found = true;
      // For text "a{x}b", from "{x}" and to "1", this appends "a" and then "1", with copied = 4;
      // the tail "b" follows after the loop, giving "a1b".
      result.append(*text, copied, i - copied);
      result.append(to);
      i += from.size();
      copied = i;
    } else {
      // Skips a whole character, so the trail byte of a two-byte character never starts a match.
      i += CharacterLengthAt(*text, i);
    }
  }
  // Without a match, result is dropped and text keeps its storage.
  if (!found) return;
  result.append(*text, copied, std::string::npos);
  text->swap(result);
}

std::string FillTemplate(std::string page, const std::vector<TemplateValue>& values) {
  for (const TemplateValue& value : values) ReplaceAll(&page, value.first, value.second);
  return page;
}

std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}
