// The way into the name detail window from the lists that hold names.
#pragma once

#include <string>

// Opens (or resets and raises) the name detail window for the full name
// familyName + givenName: the score page and the pages of its characters and
// of the family name; `caption` (the list's column 1 as it holds it) followed
// by 姓名详细解释 becomes the window's caption. Both names are non-empty GBK
// texts. UI thread only.
void ShowNameDetail(const std::string& caption, const std::string& familyName, const std::string& givenName);
