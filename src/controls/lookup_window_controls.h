// The names of the character-lookup window, of the window that shows a
// character's page, and of their controls (GBK), spelled only here (see
// main_window_controls.h).
#pragma once

#include <string>

namespace lookup_controls {

inline const std::string kLookupWindow = "CharacterLookupWindow";
inline const std::string kLookupForm = "TalvoRarUzuWord";  // also finds the window
inline const std::string kPromptLabel = "透明标签1";
inline const std::string kCharacterBox = "编辑框1";
inline const std::string kLookupButton = "按钮_查询";

inline const std::string kWordPageWindow = "WordPageWindow";
inline const std::string kWordPageForm = "TalvoRarUzuConten";  // also finds the window
inline const std::string kWordPageSeparator = "分组框4";
inline const std::string kWordPageBrowser = "网页浏览框1";
inline const std::string kWordPageStatusBar = "状态条1";

}  // namespace lookup_controls
