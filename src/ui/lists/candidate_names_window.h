// CandidateNamesWindow (caption 备选名字): the list of favourite names,
// 超级列表框_记录列表, kept between runs in config.dat. Loaded hidden at
// start-up; closing it only hides it.
#pragma once

class QWidget;

// Loads the window hidden, not modal and without owner.
QWidget* LoadCandidateNamesWindow();

// Pops up the window's menu 记录列表菜单 (item 删除名单) at the mouse.
void OnCandidateListRightClicked();
// Deletes the selected candidate (nothing without a selected row or with an
// empty column 1) and renumbers column 0 from 1.
void OnDeleteCandidateSelected();
// The close request: hides the window and refuses the close (returns false).
bool OnCandidateWindowClosing();
// The created event: nothing.
void OnCandidateWindowCreated();
