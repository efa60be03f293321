// The settings file config.dat (section 设置): read once at start-up into the
// main window's inputs and the candidate list, and written once at exit from
// them, as one whole file that keeps every other section, key and line it
// held when it was read.
#pragma once

#include <string>

// Reads config.dat at configFilePath and fills the controls from 姓氏, 性别,
// 名字个数, 组合的字, 英文名字 and 名字记录; a missing file or key reads as "",
// and so does a file that is there but cannot be read (no plain file, no
// permission). Nothing is read from a program folder that cannot be reached
// by its name (see ProgramDirectoryReachable); such a file counts as
// unreadable. 名字记录 is read whole, the other values cut at the profile
// read's limit.
void RestoreSettings();

// The value of `key` in 设置 as the last RestoreSettings read it, cut at the
// profile read's limit ("" when missing).
std::string StoredSetting(const char* key);

// Sets those keys, in that order, from the controls in what RestoreSettings
// read and writes config.dat once, whole, in the program folder wherever
// that is now (through the folder the instance lock holds open; at
// configFilePath when no lock is held). Writes nothing when the file (or
// its folder) could not be read: the controls do not hold what it stores, and
// writing them would lose it. True when the file was written.
bool SaveSettings();

// True once SaveSettings has run since the last RestoreSettings (or
// ResetSettingsFileState), whether it wrote the file or not: the exit has
// reached its save.
bool SaveSettingsTried();

// Forgets what the last RestoreSettings read: config.dat counts as missing.
void ResetSettingsFileState();
