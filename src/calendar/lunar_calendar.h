// The Chinese calendar operations of the program: reading a
// birth date-time, its four pillars, sexagenary names and its lunar date.
// Texts are GBK. Date-times are Gregorian and taken as China Standard Time.
#pragma once

#include <optional>
#include <string>

#include "calendar/calendar_names.h"
#include "calendar/civil_date.h"
#include "calendar/four_pillars.h"

namespace calendar {

// Reads "<year>年<month>月<day>日<hour>时" with decimal numbers (minute and
// second become 0), e.g. "2014年1月1日0时". Empty when the text has another
// form or names no real date-time: a day beyond its month (2月30日, 2月29日
// outside Gregorian leap years), an hour outside 0..23, year 0.
std::optional<DateTime> ParseDateTime(const std::string& text);

// `format` with every "%Y" replaced by the sexagenary name of the year pillar
// of `dt` (which changes at 立春, not at the lunar new year), every "%M" by
// the name of the lunar month (LunarMonthName) and every "%D" by the name of
// the lunar day (LunarDayName); other bytes are copied. The lunar date is
// that of the calendar day of `dt` (it changes at midnight). Returns "" when
// `dt` is not supported (IsSupported).
std::string FormatLunarDate(const DateTime& dt, const std::string& format);

}  // namespace calendar
