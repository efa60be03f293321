// The names of the name-score window and of its controls (GBK), spelled only
// here (see main_window_controls.h).
#pragma once

#include <string>

namespace name_score_controls {

// The window's own name is plain ASCII like the other windows' names, while its controls carry GBK
// names that the window builder converts with platform::FromGbk.
inline const std::string kNameScoreWindow = "NameScoreWindow";

// The inputs.
inline const std::string kInputGroup = "分组框11";
inline const std::string kSurnameLabel = "透明标签29";
inline const std::string kScoreSurnameBox = "编辑框_评分姓氏";
inline const std::string kGivenNameLabel = "透明标签27";
inline const std::string kScoreGivenNameBox = "编辑框_评分名字";
inline const std::string kBirthDateLabel = "透明标签26";
inline const std::string kScoreYearCombo = "组合框_评分年份";
inline const std::string kScoreMonthCombo = "组合框_评分月份";
inline const std::string kScoreDayCombo = "组合框_评分日子";
inline const std::string kScoreHourCombo = "组合框_评分时间";
inline const std::string kScoreMinuteCombo = "组合框_评分分钟";
// The unit labels run from year to hour; the minute combo above has no unit label of its own.
inline const std::string kYearUnitLabel = "透明标签25";
inline const std::string kMonthUnitLabel = "透明标签24";
inline const std::string kDayUnitLabel = "透明标签23";
inline const std::string kHourUnitLabel = "透明标签22";
inline const std::string kScoreButton = "按钮_评分";
inline const std::string kPointsLabel = "透明标签21";
// The same string also names a label in the about and lookup windows, each kept in its own
// namespace.
inline const std::string kNoteLabel = "透明标签1";

// The scored names.
inline const std::string kListGroup = "分组框12";
inline const std::string kScoreList = "超级列表框_评分列表";

}  // namespace name_score_controls
