// The four pillars 四柱 of a birth date-time: the sexagenary names of its
// year, month, day and hour.
#pragma once

#include <string>

#include "calendar/civil_date.h"

namespace calendar {

// The range the calendar vouches for, in China Standard Time.
inline constexpr DateTime kFirstSupported{1901, 2, 19, 0, 0, 0};
inline constexpr DateTime kLastSupported{2100, 12, 31, 23, 59, 59};

// True when `dt` is a real date-time within the supported range.
bool IsSupported(const DateTime& dt);

// Sexagenary indices 1..60 (1 = 甲子) of the four pillars.
struct PillarIndices {
  int year = 0, month = 0, day = 0, hour = 0;
};

// The pillars of `dt`, taken as China Standard Time:
// - the year changes at the instant of 立春 (1984 after it is 甲子);
// - the month changes at the instant of each sectional term 节 (小寒 opens
//   the 丑 month, 立春 the 寅 month, ..., 大雪 the 子 month); its stem follows
//   from the year stem (五虎遁);
// - the day counts on from 1901-01-01 (己卯) and changes at 23:00, the start
//   of the 子 hour;
// - the hour branch is 子 for 23 and 0, 丑 for 1 and 2, ...; its stem follows
//   from the stem of the (changed) day (五鼠遁).
// Returns false, leaving `out` alone, when `dt` is not supported.
bool PillarIndicesOf(const DateTime& dt, PillarIndices* out);

// The same as texts (CycleName of each index). Returns false and sets all four
// texts to "" when `dt` is not supported.
bool FourPillars(const DateTime& dt, std::string* year, std::string* month, std::string* day, std::string* hour);

}  // namespace calendar
