// The double clicks on the seven name lists: each opens the name detail
// window for the selected row's name (OpenNameDetails), whichever place of
// the list was double-clicked. Without a selected row, or with an empty
// column 1 (a row a run has inserted but not filled yet), nothing happens.
//
// The main window's five result lists take the family name from 编辑框_姓氏:
// the given name is column 1 without its first 2 bytes when the box holds at
// most 2 bytes, else without its first 4. The candidate and name-score lists
// hold family name, CR LF, given name in column 1. Every handler passes
// column 1 as it is as the window's caption text. UI thread only.
#pragma once

// 超级列表框_高分起名 / 超级列表框_超吉起名: refused while that mode's run is
// going and not paused (its stop button enabled and its pause button reading
// 暂停) with the message "需要先停止或暂停起名操作才能查看姓名详细解释".
void OnHighScoreListDoubleClicked();
void OnSuperAuspiciousListDoubleClicked();
// 超级列表框_组合列表: refused while 按钮_组合起名_停止 is enabled, with the
// system-modal box "请先停止当前起名操作" titled "提示".
void OnCombinationListDoubleClicked();
// 超级列表框_诗名列表 / 超级列表框_小名列表: no refusal (they may run while the
// mode still adds rows). After the window they also add the name to the
// candidate list 超级列表框_记录列表 (family name, CR LF, given name, and
// columns 2 to 7 of the row, numbered with the count plus 1) unless it is
// listed there already.
void OnPoemNameListDoubleClicked();
void OnNicknameListDoubleClicked();
// 超级列表框_记录列表 of CandidateNamesWindow.
void OnCandidateListDoubleClicked();
// 超级列表框_评分列表 of NameScoreWindow: the name-score window binds its
// list's double click to this.
void OnScoreListDoubleClicked();
