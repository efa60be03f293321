// The names of the name-detail window and of its controls (GBK), spelled only
// here (see main_window_controls.h).
#pragma once

#include <string>

namespace detail_controls {

inline const std::string kDetailWindow = "NameDetailWindow";
inline const std::string kDetailForm = "TalvoRarUzuConten";  // also finds the window
inline const std::string kDetailSeparator = "分组框4";
inline const std::string kDetailTabs = "高级选择夹1";
// The browser of tab t (from 0) is named this prefix + (t + 1).
inline const std::string kDetailBrowserPrefix = "网页浏览框";
inline const std::string kDetailStatusBar = "状态条1";
// The toolbar of the page windows (this window and the character's page).
inline const std::string kPageToolbar = "工具条1";

}  // namespace detail_controls
