// The character lookup (新华字典): CharacterLookupWindow (form
// TalvoRarUzuWord, caption 汉字查询) takes a text in 编辑框1; 按钮_查询 writes
// its CharacterPage to data/temp.html and shows it in WordPageWindow (form
// TalvoRarUzuConten), which can print it. UI thread only.
#pragma once

class QWidget;

// Loads CharacterLookupWindow, shown modal and owned by `owner`, with an
// empty 编辑框1. Closing it destroys it and the WordPageWindow it owns.
void LoadCharacterLookupWindow(QWidget* owner);

// 按钮_查询: the text of 编辑框1 without its blanks (TrimName; not
// cut to one character) becomes the CharacterPage in data/temp.html;
// WordPageWindow (opened, or the open one brought to the front) shows it
// under the caption " 汉字[ " + text + " ]的详细解释". A text the dictionary
// lacks gives the page with empty values, and no message; so does a text that
// is empty once trimmed. The lookup window stays open.
void OnLookupClicked();

// WordPageWindow's toolbar button `button`: 8 prints the page (print
// dialog), 10 closes and destroys the window; the others do nothing.
void OnWordPageToolbarClicked(int button);
// WordPageWindow's size changed: with client size W x H, 网页浏览框1 gets
// W-1 x H-70 and the separator 分组框4 the width W+10.
void OnWordPageWindowResized();
