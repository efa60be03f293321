// The page of one poem that the poem picker shows in 网页浏览框1, written to
// data/temp.html (the file the score page and the character lookup write
// too).
#pragma once

#include <string>

// The page (GBK, declaring charset gb2312): title "poet:title", the same in
// bold as a heading, two line breaks, then the poem's text with a line break
// after every "。". Poet, title and text come from the poem collection, which
// holds them as the page is to show them, so nothing is escaped. The page
// ends with "</body><html>".
std::string PoemPage(const std::string& poet, const std::string& title, const std::string& content);
