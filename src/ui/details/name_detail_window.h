// NameDetailWindow (form TalvoRarUzuConten, caption 姓名详细解释): explains one
// full name on up to six tabs of 高级选择夹1: tab 0 the score page
// (data/temp.html), tabs 1 to 4 the CharacterPage of each character of the
// full name (data/temp1.html to temp4.html), tab 5 the family-name page
// (data/temp5.html). The window exists at most once; every request shows its
// name in the open window. Not modal, owned by the main window. UI thread.
#pragma once

#include <string>

// The shared pipeline of the name lists' double clicks: analyses the name
// (AnalyzeName writes data/temp.html), presents the window in its opening
// state (caption 姓名详细解释, only tab 0 visible and current, showing the new
// score page; tabs 1 to 5 hidden and captioned "1" to "5"), captions it
// `caption` + "姓名详细解释", writes data/temp<k>.html for the k-th character
// of family name + given name (k = 1, 2, ...) and shows tab k captioned with
// that character (for k up to 5), then shows tab 5 captioned "姓氏起源" and
// writes data/temp5.html. A fifth character's page is thus replaced by the
// family-name page; a sixth and later get a page file but no tab.
// Does nothing when either name is empty (the analysis needs both).
void OpenNameDetails(const std::string& caption, const std::string& family_name, const std::string& given_name);

// The window's events.
// Created: 网页浏览框1 shows data/temp.html.
void OnDetailWindowCreated();
// Tab `tab` became current: for tabs 1 to 5 its browser 网页浏览框(tab+1)
// loads data/temp<tab>.html again, so it shows the file as it is now; tab 0
// keeps the page it loaded when the window opened.
void OnDetailTabChanged(int tab);
// Toolbar button `button`: 8 prints the current tab's page (print dialog),
// 10 closes and destroys the window; the others do nothing.
void OnDetailToolbarClicked(int button);
// Size changed: with client size W x H, 高级选择夹1 gets W-1 x H-70, each
// browser W-8 x H-104 and the separator 分组框4 the width W+10.
void OnDetailWindowResized();
// Closing (退出 or the close box) destroys the window: nothing of it remains
// and the next request opens a new one. The page files stay.
