/*
 * Converts between Gregorian dates and a count of days from 1970-01-01, and between date-times and
 * a count of seconds from the same start; every division of a value that can be negative goes
 * through FloorDiv so that moments before 1970 land on the right day.
 */
#include "calendar/civil_date.h"

namespace calendar {

namespace {

// Division rounded toward negative infinity: FloorDiv(-1, 86400) is -1, where plain / gives 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

bool IsGregorianLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsGregorianLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool IsValidDateTime(const DateTime& dt) {
  return dt.month >= 1 && dt.month <= 12 && dt.day >= 1 && dt.day <= DaysInMonth(dt.year, dt.month) &&
         dt.hour >= 0 && dt.hour <= 23 && dt.minute >= 0 && dt.minute <= 59 && dt.second >= 0 &&
         dt.second <= 59;
}

// Days-from-civil in the form of H. Hinnant's date algorithms: years start in
// March so the leap day is the last day of a year.
int64_t DayNumber(int year, int month, int day) {
  const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Months counted from March (March 0 .. February 11), so (153·mp + 2)/5 is the number of days
  // before the month; e.g. mp 1 (April) gives 31.
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days; subtracting 719468 moves the origin from 0000-03-01,
  // whose doe is 0, to 1970-01-01.
  return era * 146097 + doe - 719468;
}

DateTime DateOfDayNumber(int64_t day_number) {
  const int64_t z = day_number + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  DateTime dt;
  dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  dt.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  dt.year = static_cast<int>(yoe + era * 400 + (dt.month <= 2 ? 1 : 0));
  return dt;
}

int64_t ClockSeconds(const DateTime& dt) {
  return DayNumber(dt.year, dt.month, dt.day) * 86400 + dt.hour * 3600 + dt.minute * 60 + dt.second;
}

DateTime DateTimeOfClockSeconds(int64_t seconds) {
  // Floor division keeps rest within 0..86399 for negative seconds: -1 gives day -1 (1969-12-31)
  // at 23:59:59.
  const int64_t days = FloorDiv(seconds, 86400);
  int64_t rest = seconds - days * 86400;
  DateTime dt = DateOfDayNumber(days);
  dt.hour = static_cast<int>(rest / 3600);
  rest %= 3600;
  dt.minute = static_cast<int>(rest / 60);
  dt.second = static_cast<int>(rest % 60);
  return dt;
}

}  // namespace calendar
