// The pop-up menu of the main window's result lists and the copying of a
// result row into the candidate list.
#pragma once

// Forgets the list that opened the menu last (none before any right click).
void ResetResultListMenu();

// Right clicks on 超级列表框_高分起名, 超级列表框_超吉起名 and
// 超级列表框_组合列表: each remembers its list as the menu's source and pops up
// the main window's menu 记录列表菜单 at the mouse.
void OnHighScoreListRightClicked();
void OnSuperAuspiciousListRightClicked();
void OnCombinationListRightClicked();

// Item 添加到备选名字: copies the selected row of the list that was right
// clicked into 超级列表框_记录列表, as family name (the current 编辑框_姓氏),
// CR LF, given name (the full name without the family name's 2 or 4 bytes),
// and columns 2 to 7; numbered with the row count plus 1. Nothing when that
// list has no selected row or the candidate is listed already.
void OnAddToCandidatesSelected();
