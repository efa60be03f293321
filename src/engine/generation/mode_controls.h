// The controls of the main window that the poem, combination, nickname,
// classic and English modes read and write, by their names (GBK). The window
// and the controls every run uses are in main_window_controls.h.
#pragma once

#include <string>

namespace mode_controls {

// Poem mode: the poem page's own tab control and its page "生成名字".
inline const std::string kPoemTabs = "高级选择夹2";
constexpr int kPoemNamesPage = 2;
inline const std::string kPoemList = "超级列表框_诗名列表";

// Combination mode.
inline const std::string kCombinationText = "编辑框_组合的字";
inline const std::string kCombinationStop = "按钮_组合起名_停止";
inline const std::string kCombinationExport = "按钮_组合起名_导出列表";

// Nickname mode: the list and the pattern radio buttons, in the order in
// which the pattern builder tests them.
inline const std::string kNicknameList = "超级列表框_小名列表";
inline const std::string kPatternDouble = "单选框_AA型";
inline const std::string kPatternLittle = "单选框_小A型";
inline const std::string kPatternSuffix = "单选框_A儿型";
inline const std::string kPatternDear = "单选框_阿A型";

// Classic mode: its edit box, on page 10 of 高级选择夹1.
inline const std::string kClassicText = "编辑框_经典名字";
constexpr int kClassicPage = 10;

// English mode: the given name it reads, its style radio buttons (style
// values 1, 2, 3 in this order) and its list.
inline const std::string kEnglishGivenName = "编辑框_英文名字";
inline const std::string kStyleMasculine = "单选框_男性化";
inline const std::string kStyleFeminine = "单选框_女性化";
inline const std::string kStyleNeutral = "单选框_中性化";
inline const std::string kEnglishList = "超级列表框_英文列表";

}  // namespace mode_controls
