// The dictionary page of one character (CharacterPage): the character large
// and red beside its pinyin, stroke counts and radical, then its basic and
// detailed explanations, from the character's MK_CNWord row. The name detail
// window shows one per character of a name; the character lookup shows one
// for any typed text.
#pragma once

#include <string>

// CharacterPageTemplate: GBK HTML declaring charset gb2312, with the
// placeholders {汉字} (title and the large cell), {拼音}, {简体笔划}, {部首},
// {繁体笔划}, {基本解释} and {详细解释}. The same object on every call.
const std::string& CharacterPageTemplate();

// The page of `text` (GBK, usually one character): {汉字} becomes `text`
// escaped for HTML (it may be typed by the user), the other placeholders the
// columns 拼音2, 简体笔画数, 部首, 繁体笔画数, 基本解释 and 详细解释 of the
// MK_CNWord row whose 汉字 equals `text`, inserted unchanged (they are the
// program's own texts and may hold markup). Without such a row (or before
// the database is loaded) those values are empty.
std::string CharacterPage(const std::string& text);

// Writes the CharacterPage of `character` to data/temp<k>.html (k in
// decimal, e.g. data/temp1.html), replacing the earlier file. A failed write
// is not reported: the tab then shows whatever the file holds. Returns true.
bool WriteCharacterPage(const std::string& character, int k);
