// Filling the program's HTML page templates: placeholders (a name in curly
// brackets, such as {天格}) replaced by values. Shared by every page writer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Replaces every occurrence of `from` in `text` by `to`, scanning once from
// the start; the inserted text is not searched again. An occurrence must begin
// at a character boundary (a byte of 0x80 or above and the byte after it form
// one character), so the trail byte of a GBK character never starts a match.
// An empty `from` changes nothing.
void ReplaceAll(std::string* text, std::string_view from, std::string_view to);

// One placeholder (with its brackets) and the text that replaces it.
using TemplateValue = std::pair<std::string, std::string>;

// Replaces the placeholders one after the other, in the order given, each
// everywhere in `page` (ReplaceAll). A value that itself contains the text of
// a later placeholder is therefore filled in turn; one that contains an
// earlier placeholder keeps it as text.
std::string FillTemplate(std::string page, const std::vector<TemplateValue>& values);

// `text` with & < > " ' written as HTML character references, for text typed
// by the user. GBK trail bytes are never below 0x40, so they are left alone.
std::string HtmlEscape(std::string_view text);
