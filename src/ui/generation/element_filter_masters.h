// The four master boxes of the element filters 分组框_五行筛选条件设置 on the
// super-auspicious page. Each master heads a row of five element boxes
// (金 木 水 火 土): rows 0 and 1 limit the given name's first and second
// character, rows 2 and 3 name the elements every character must / must not
// carry.
//
// A checked master unchecks the masters it excludes (a position master both
// all-character masters; an all-character master the other three), without
// touching their rows' enabling, and enables its own row; an unchecked master
// disables its row. The element boxes keep their states throughout, and the
// masters are never disabled. So the two position masters may be checked
// together, an all-character master only alone.
#pragma once

void OnSecondCharElementClicked();      // 选择框_第二个字五行限定, row 0
void OnThirdCharElementClicked();       // 选择框_第三个字五行限定, row 1
void OnAllMustHaveElementClicked();     // 选择框_所有字必带五行, row 2
void OnAllMustNotHaveElementClicked();  // 选择框_所有字不能带五行, row 3
