// The birth chart 生辰八字 of a date and hour, computed without touching any
// window: the four pillars, their element texts and nayin, the missing
// elements, the five chart lines and the zodiac advice. Texts are GBK.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calendar/civil_date.h"

// Whether the chart could be drawn up.
enum class BirthChartStatus {
  kComplete,      // a supported date-time: every part of the chart is there
  kNoSuchDate,    // the texts name no real date-time (2月30日, hour 24, empty)
  kOutOfRange,    // a real date-time outside the calendar's range
};

// One computed chart. The names follow the state the birth-chart window
// shows; see ComposeBirthChart for what each holds.
struct BirthChart {
  // The date as given: decimal numbers as the combo boxes show them.
  std::string yearText, monthText, dayText, hourText;
  std::optional<calendar::DateTime> birthDateTime;  // minute and second 0
  BirthChartStatus status = BirthChartStatus::kComplete;

  std::string yearPillar, monthPillar, dayPillar, hourPillar;  // "" unless complete
  std::string pillarsLine;  // 癸巳年  甲子月  壬申日  庚子时
  std::array<std::string, 4> pillarElements;  // year, month, day, hour: "水,火,"
  std::array<std::string, 4> pillarNayin;     // "长流水"

  std::string elementsText;  // the four element texts joined: the text of 八字五行标签
  std::string missingLabel;  // the text of 缺五行标签
  std::string missingText;   // "五行缺：土" / "五行不缺" (what MissingElements returns)
  std::string chartText;     // the five lines, each followed by CR LF CR LF
  std::string adviceText;    // the zodiac advice (when there is a year pillar) and the closing note
};

// Computes the chart of "<year>年<month>月<day>日<hour>时" (China Standard
// Time). For a complete chart the five lines read, for 2014年1月1日0时:
//   公历日期：2014年1月1日0时
//   农历日期：癸巳年    腊月  初一日  庚子时
//   八字四柱：癸巳年  甲子月  壬申日  庚子时
//   八字五行：水,火,木,水,水,金,金,水, ( 五行缺：土 ) 
//   五行纳音：长流水  海中金  剑锋金  壁上土
// When the date-time does not exist or lies outside the calendar's range, the
// lines 2 to 5 say so in words instead of showing pillars, elementsText is
// empty, missingLabel reads "（无法测算）" and missingText "五行无法测算".
BirthChart ComposeBirthChart(const std::string& yearText, const std::string& monthText,
                             const std::string& dayText, const std::string& hourText);

// The missing elements of a chart whose joined element texts are
// `elementsText`: each of 金 木 水 火 土, in that order, that the text does not
// contain. Sets *missingLabel to them (maybe "") and returns "五行缺：" and
// them, or "五行不缺" when none is missing.
std::string MissingElementsOf(const std::string& elementsText, std::string* missingLabel);

// The texts that stand for the missing elements when a chart has no pillars.
extern const char* const kUnknownMissingLabel;  // （无法测算）
extern const char* const kUnknownMissingText;   // 五行无法测算
