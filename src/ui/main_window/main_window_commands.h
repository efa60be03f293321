// The main window's toolbar dispatcher, the items of its first menu and the
// events with no behaviour.
#pragma once

// Toolbar positions 0 (模式选择), 2 (生辰八字), 4 (姓名评分), 6 (备选名字)
// and 8 (新华字典); every other position does nothing. Refused, with a
// message, while a high-score, super-auspicious or combination run is active
// (one of their generate buttons is disabled), from the menu as well.
void OnToolbarCommand(int position);

// Menu " 菜  单 [&C]": the first five call OnToolbarCommand with 0, 2, 4, 6
// and 8; 退出程序 runs the exit sequence.
void OnModeMenuSelected();
void OnBirthChartMenuSelected();
void OnNameScoreMenuSelected();
void OnNameRecordsMenuSelected();
void OnDictionaryMenuSelected();
void OnExitSelected();

// Events with no behaviour.
void OnMainTabEvent();
void OnSuperMenuEvent();
void OnModeGroupPressed();
