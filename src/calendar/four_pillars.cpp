#include "calendar/four_pillars.h"

#include "calendar/calendar_names.h"
#include "calendar/solar_terms.h"

namespace calendar {

bool IsSupported(const DateTime& dt) {
  if (!calendar::IsValidDateTime(dt)) return false;
  const int64_t s = calendar::ClockSeconds(dt);
  return s >= calendar::ClockSeconds(kFirstSupported) && s <= calendar::ClockSeconds(kLastSupported);
}

bool PillarIndicesOf(const DateTime& dt, PillarIndices* out) {
  if (!IsSupported(dt)) return false;
  const int64_t now = calendar::ClockSeconds(dt);

  // The governing term: the latest term of this calendar year that has begun
  // (0 before 小寒).
  int governing = 0;
  for (int term = 1; term <= calendar::kSolarTermCount; ++term) {
    if (calendar::SolarTermInstant(dt.year, term) > now) break;
    governing = term;
  }

  // Year: 1984 (from 立春 on) is 甲子, index 1; 1901 is 辛丑, index 38.
  int year_offset = ((dt.year - 1901) % 60 + 60) % 60;
  if (governing < calendar::kBeginningOfSpring) year_offset = (year_offset + 59) % 60;
  const int year_index = year_offset + 38 > 60 ? year_offset + 38 - 60 : year_offset + 38;
  const int year_stem = (year_index - 1) % 10;

  // Month: terms 1 and 2 (and the days before 小寒, which still belong to
  // 大雪 of last year) the 丑 month, 3 and 4 寅, ..., 23 and 24 子.
  const int term_pair = governing == 0 ? 24 : governing;
  const int month_branch = ((term_pair - 1) / 2 + 1) % 12;  // 0 子 .. 11 亥
  const int first_month_stem = (year_stem % 5 * 2 + 2) % 10;  // stem of the 寅 month
  const int month_stem = (first_month_stem + (month_branch - 2 + 12) % 12) % 10;

  // Day: 1901-01-01 is 己卯 (16); the 子 hour from 23:00 opens the next day.
  const int64_t days = calendar::DayNumber(dt.year, dt.month, dt.day) - calendar::DayNumber(1901, 1, 1);
  int day_offset = static_cast<int>(((days + 15) % 60 + 60) % 60);  // index − 1
  if (dt.hour == 23) day_offset = (day_offset + 1) % 60;
  const int day_stem = day_offset % 10;

  // Hour: 子 for 23 and 0, then one branch for every two hours.
  const int hour_branch = dt.hour == 23 ? 0 : (dt.hour + 1) / 2;
  const int hour_stem = (day_stem % 5 * 2 + hour_branch) % 10;

  out->year = year_index;
  out->month = CycleIndex(month_stem, month_branch);
  out->day = day_offset + 1;
  out->hour = CycleIndex(hour_stem, hour_branch);
  return true;
}

bool FourPillars(const DateTime& dt, std::string* year, std::string* month, std::string* day, std::string* hour) {
  PillarIndices p;
  const bool ok = PillarIndicesOf(dt, &p);
  *year = CycleName(ok ? p.year : 0);
  *month = CycleName(ok ? p.month : 0);
  *day = CycleName(ok ? p.day : 0);
  *hour = CycleName(ok ? p.hour : 0);
  return ok;
}

}  // namespace calendar
