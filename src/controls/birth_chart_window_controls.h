// The names of the birth-chart window and of its controls (GBK), spelled only
// here (see main_window_controls.h).
#pragma once

#include <string>

namespace birth_chart_controls {

inline const std::string kBirthChartWindow = "BirthChartWindow";

// The choice of the date: the naming date or a date of the user's own.
inline const std::string kDateChoiceGroup = "分组框15";
inline const std::string kNamingDateRadio = "单选框1";
inline const std::string kNamingDateLabel = "透明标签_起名日期";
inline const std::string kCustomDateRadio = "单选框_自定义日期";
inline const std::string kBirthDateLabel = "透明标签34";
inline const std::string kChartYearCombo = "组合框_八字年份";
inline const std::string kChartMonthCombo = "组合框_八字月份";
inline const std::string kChartDayCombo = "组合框_八字日子";
inline const std::string kChartHourCombo = "组合框_八字时间";
inline const std::string kYearUnitLabel = "透明标签33";
inline const std::string kMonthUnitLabel = "透明标签32";
inline const std::string kDayUnitLabel = "透明标签31";
inline const std::string kHourUnitLabel = "透明标签13";
inline const std::string kQueryButton = "按钮_八字查询";

// The chart.
inline const std::string kResultGroup = "分组框14";
inline const std::string kChartEdit = "编辑框_八字信息";
inline const std::string kElementsLabel = "八字五行标签";
inline const std::string kMissingLabel = "缺五行标签";

}  // namespace birth_chart_controls
