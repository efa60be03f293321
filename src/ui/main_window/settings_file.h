// The settings file config.dat (section 设置), read into the main window's
// inputs and the candidate list at start-up and written from them at exit.
#pragma once

// Reads 姓氏, 性别, 名字个数, 组合的字, 英文名字 and 名字记录 from
// configFilePath into their controls; a missing file or key reads as "", and
// so does a file that is there but cannot be read, which is then remembered.
// Nothing is read from a program folder that cannot be reached by its name
// (see ProgramDirectoryReachable), and that too is remembered.
// 名字记录 is read whole, the other values cut at the profile read's limit.
void RestoreSettings();

// Writes those keys in that order from the controls. Writes nothing when the
// last RestoreSettings could not read the file (or its folder): the controls
// do not hold what it stores, and writing them would lose it. True when every
// key was written.
bool SaveSettings();

// Forgets that the last RestoreSettings could not read the file.
void ResetSettingsFileState();
