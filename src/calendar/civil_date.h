// Gregorian calendar arithmetic on whole days and on clock times that are
// read as China Standard Time (UTC+8, no daylight saving). The proleptic
// Gregorian calendar is used throughout.
#pragma once

#include <cstdint>

namespace calendar {

// A date-time on the China Standard Time clock.
struct DateTime {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

bool IsGregorianLeapYear(int year);

// 28..31 for month 1..12; 0 for any other month.
int DaysInMonth(int year, int month);

// True when the fields name a real moment (month 1..12, day within its month,
// hour 0..23, minute and second 0..59).
bool IsValidDateTime(const DateTime& dt);

// Days from 1970-01-01 to the given date (negative before it). Any fields
// are accepted; the result is exact for real dates.
int64_t DayNumber(int year, int month, int day);

// The date of a day number; hour, minute and second are 0.
DateTime DateOfDayNumber(int64_t day_number);

// Seconds from 1970-01-01 00:00:00 on the China Standard Time clock. The
// clock has no leaps, so differences are real durations.
int64_t ClockSeconds(const DateTime& dt);
DateTime DateTimeOfClockSeconds(int64_t seconds);

}  // namespace calendar
