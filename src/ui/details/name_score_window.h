// NameScoreWindow (caption 姓名评分): scores a typed full name together with
// the missing elements of a birth date and keeps every scored name as a row
// of 超级列表框_评分列表. The rows live only in the list and end with the
// window, which is destroyed when closed.
#pragma once

class QWidget;

// Loads the window, shown, not modal and without owner, with empty inputs
// and empty date lists (the opening command fills them). While the window is
// open it is raised instead and its five date lists are emptied, so that the
// command's filling refills them rather than doubling their items.
QWidget* LoadNameScoreWindow();

// 按钮_评分: takes both names without their blanks (TrimName); refuses an
// empty family name ("请输入姓氏") or given name ("请输入名字") with a box
// titled "提示", and a family name or given name the dictionary cannot score
// with the message of RefuseUnscorableFamilyName or RefuseUnscorableGivenName
// (the family name first); otherwise scores the name with
// AnalyzeName (which rewrites data/temp.html) and, unless the list already
// holds that name, computes the birth chart of the window's own date and
// appends the row: number, family CR LF given, the six score columns and
// "<date>时:五行缺<elements>" (or "五行不缺"; "五行无法测算" for a date
// without a chart).
void OnScoreClicked();

// The created event: nothing.
void OnScoreWindowCreated();

