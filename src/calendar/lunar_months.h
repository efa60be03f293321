// The months of the Chinese lunar calendar, computed by the rules of the
// national standard: a month begins on the day (China Standard Time) of a new
// moon; the month holding the winter solstice 冬至 is the eleventh; when the
// 岁 from one eleventh month to the next holds 13 months, the first of them
// that holds no principal term 中气 is a leap month and repeats the number
// of the month before it.
#pragma once

#include <cstdint>
#include <vector>

namespace calendar {

struct LunarMonth {
  int lunar_year = 0;     // the Gregorian year in which this year's 正月 begins
  int number = 0;         // 1..12
  bool leap = false;
  int64_t first_day = 0;  // day number (see DayNumber) of its first day
  int days = 0;           // 29 or 30
};

// The 12 or 13 months of the 岁 that ends in Gregorian year `year`: from the
// month that holds 冬至 of year − 1 up to, not including, the month that
// holds 冬至 of `year`. Each 岁 is computed once and kept; safe to call from
// any thread.
std::vector<LunarMonth> MonthsOfSui(int year);

struct LunarDate {
  int lunar_year = 0;  // as in LunarMonth
  int month = 0;       // 1..12
  bool leap = false;
  int day = 0;         // 1..30
};

// The lunar date of the day with day number `day_number`.
LunarDate LunarDateOfDay(int64_t day_number);

// The day number of 正月初一 of the lunar year that begins in Gregorian year
// `year`.
int64_t LunarNewYearDay(int year);

}  // namespace calendar
