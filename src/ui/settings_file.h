// The settings file config.dat (section 设置), read into the main window's
// inputs and the candidate list at start-up and written from them at exit.
#pragma once

// Reads 姓氏, 性别, 名字个数, 组合的字, 英文名字 and 名字记录 from
// configFilePath into their controls; a missing file or key reads as "".
// 名字记录 is read whole, the other values cut at the profile read's limit.
void RestoreSettings();

// Writes those keys in that order from the controls.
void SaveSettings();
