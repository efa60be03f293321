// BirthChartWindow (caption 生辰八字查询): shows the birth chart of the main
// window's date or of a date of the user's own. It also holds the chart for
// the rest of the program: the chart text in 编辑框_八字信息 and, in the hidden
// labels 八字五行标签 and 缺五行标签, the element texts and the missing
// elements that the name-score window reads. Loaded hidden at start-up, it
// lives to the end of the program: closing it only hides it.
#pragma once

class QWidget;

// Loads the window hidden, not modal and without owner, with 单选框1 checked
// and the four date combo boxes empty.
QWidget* LoadBirthChartWindow();

// 按钮_八字查询: recomputes the chart (ComputeBirthChart with no date), from
// this window's combo boxes when 单选框_自定义日期 is checked, else from the
// main window's.
void OnBirthChartQueryClicked();
// The close request: hides the window and refuses the close (returns false).
bool OnBirthChartWindowClosing();
// The created event: nothing.
void OnBirthChartWindowCreated();
