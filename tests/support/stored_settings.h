// The config.dat that the exit tests start the program with, and what the
// program leaves in it when it ends after starting with it and no change in
// its windows: the exit adds its keys after the stored candidates.
#pragma once

inline constexpr char kStoredSettings[] = "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n";
inline constexpr char kSavedSettings[] =
    "[设置]\r\n名字记录=王 明;1;2;3;4;5;6|\r\n姓氏=\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n";
