// The poem picker on page 2 of the main window's 高级选择夹1: the poet list,
// the poems of the selected poet, the selected poem in 网页浏览框1, and the
// check boxes made for the characters of the chosen poem (PoemCharBoxes),
// from which the poem mode builds names. Everything runs on the UI thread.
#pragma once

#include <QString>

#include <vector>

class QGroupBox;
class QWidget;

// The group box 分组框_诗词字符 of the page "诗词取名": it scrolls a panel that
// holds the hidden template check box 选择框1 and, once a poem is used, the
// character boxes.
QGroupBox* BuildPoemCharGroup();

// Fills 超级列表框_诗人列表 from MK_Poet in OrderId order (row i: number i + 1
// and the poet's name), replacing what it held.
void FillPoetList();

// The poem mode's preparation of 按钮_起名: fills the poet list, selects its
// first row, lists that poet's poems and shows page 2 of 高级选择夹1.
void ShowPoemPicker();

// Selection events of 超级列表框_诗人列表: list the selected poet's poems in
// 超级列表框_诗词残 and select the first, which shows it.
void OnPoetListChanged();
void OnPoetSelected();

// Selection events of 超级列表框_诗词残: write the selected poem's page to
// data/temp.html and show it in 网页浏览框1.
void OnPoemListChanged();
void OnPoemSelected();

// 网页浏览框1 asks before it shows a context menu: never.
bool OnPoemBrowserContextMenu();

// 按钮2 "使用此诗词": destroys the previous boxes, then makes one check box per
// character of the selected poem (its "，" and "。" left out; a character
// that occurs n times gets n boxes), ticked when the character is among the
// poem's marked characters (首字母), lays them out and shows page 1 of
// 高级选择夹2. Without a selected poem: "请选择一首诗词".
void OnUsePoemClicked();

// Places the boxes, in order, fifteen to a row from the panel's top left.
// Every box gets the same size, at least 40 x 20 and large enough for the
// widest and tallest caption, and the next box starts where one ends, so no
// two overlap; the panel grows to hold them all, so a long poem scrolls.
void LayoutPoemCharBoxes(const std::vector<QWidget*>& boxes);

// 按钮3 "全选", 按钮6 "反选", 按钮4 "全清": tick every box, invert every box,
// untick every box.
void OnSelectAllCharsClicked();
void OnInvertCharsClicked();
void OnClearCharsClicked();
