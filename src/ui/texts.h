// The fixed texts of the main window's start-up, exit and commands (GBK).
#pragma once

inline constexpr char kSettingsSection[] = "设置";

inline constexpr char kRunActiveRefusal[] = "请先停止当前的起名操作才能选择其它模式";
inline constexpr char kAlreadyRunning[] = "应用程序已经运行！";
// Said at start-up, followed by the program folder, when the folder cannot be
// locked: another copy may be running there, so this one does not start.
inline constexpr char kInstanceLockUnavailable[] =
    "无法确认本程序是否已在运行（程序所在的文件夹无法加锁），为免候选名字丢失，程序将退出：";
// Said at start-up, followed by the program folder, when the folder's name
// cannot be read back (see ProgramDirectoryReachable).
inline constexpr char kFolderUnusable[] =
    "程序所在的文件夹名称无法识别，数据库和设置文件都无法使用，候选名字不能保存。请把程序移到其它文件夹后再运行：";
// Said at start-up when the program folder was not found at all (see
// ProgramDirectoryFound).
inline constexpr char kFolderNotFound[] =
    "找不到程序所在的文件夹，数据库和设置文件都无法使用，候选名字不能保存。";
// Said at exit, followed by the path of config.dat.
inline constexpr char kSettingsNotSaved[] = "设置和候选名字未能保存：无法写入文件 ";
inline constexpr char kLoadingText[] = "正在加载程序......";
inline constexpr char kStartPagePath[] = "//page/qmzs/";
