#include "calendar/lunar_months.h"

#include <cmath>
#include <map>
#include <mutex>

#include "calendar/civil_date.h"
#include "calendar/new_moon.h"
#include "calendar/solar_terms.h"

namespace calendar {

namespace {

int64_t DayOfClockSeconds(double seconds) { return static_cast<int64_t>(std::floor(seconds / 86400.0)); }

int64_t NewMoonDay(int k) { return DayOfClockSeconds(NewMoonInstant(k)); }

// The lunation that begins the month holding day `day`: the last new moon
// that falls on that day or before it.
int LunationOfMonthHolding(int64_t day) {
  int k = NearestLunation(day * 86400.0 + 43200.0);
  while (NewMoonDay(k) > day) --k;
  while (NewMoonDay(k + 1) <= day) ++k;
  return k;
}

int64_t WinterSolsticeDay(int year) {
  return DayOfClockSeconds(static_cast<double>(SolarTermInstant(year, kWinterSolstice)));
}

}  // namespace

namespace {

std::vector<LunarMonth> ComputeMonthsOfSui(int year) {
  const int first = LunationOfMonthHolding(WinterSolsticeDay(year - 1));
  const int end = LunationOfMonthHolding(WinterSolsticeDay(year));
  const int count = end - first;  // 12 or 13

  std::vector<int64_t> starts;
  for (int i = 0; i <= count; ++i) starts.push_back(NewMoonDay(first + i));

  // The principal terms of the 岁: 冬至 of the year before, then 大寒, 雨水,
  // ..., 冬至 of this year. The leap month is looked for only in a 岁 of 13
  // months; looking for it elsewhere is what misplaces the leap month of
  // 2033 (a month without 中气 falls in a 岁 of 12 months there).
  int leap_index = -1;
  if (count == 13) {
    std::vector<int64_t> principal = {WinterSolsticeDay(year - 1)};
    for (int term = 2; term <= kSolarTermCount; term += 2) {
      principal.push_back(DayOfClockSeconds(static_cast<double>(SolarTermInstant(year, term))));
    }
    for (int i = 1; i < count && leap_index < 0; ++i) {
      bool holds_principal = false;
      for (int64_t day : principal) holds_principal |= day >= starts[i] && day < starts[i + 1];
      if (!holds_principal) leap_index = i;
    }
  }

  std::vector<LunarMonth> months;
  int number = 11;
  int lunar_year = year - 1;
  for (int i = 0; i < count; ++i) {
    LunarMonth m;
    if (i > 0 && i != leap_index) {
      number = number % 12 + 1;
      if (number == 1) lunar_year = year;
    }
    m.lunar_year = lunar_year;
    m.number = number;
    m.leap = i == leap_index;
    m.first_day = starts[i];
    m.days = static_cast<int>(starts[i + 1] - starts[i]);
    months.push_back(m);
  }
  return months;
}

}  // namespace

std::vector<LunarMonth> MonthsOfSui(int year) {
  // Computed once per 岁; every lunar date of the 岁 needs the same months.
  static std::mutex mutex;
  static std::map<int, std::vector<LunarMonth>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(year);
  if (it == cache.end()) it = cache.emplace(year, ComputeMonthsOfSui(year)).first;
  return it->second;
}

LunarDate LunarDateOfDay(int64_t day_number) {
  // The 岁 that ends in the date's own year, or, from the eleventh month
  // that holds this year's 冬至 on, the next one.
  const int year = DateOfDayNumber(day_number).year;
  const int sui = day_number >= NewMoonDay(LunationOfMonthHolding(WinterSolsticeDay(year))) ? year + 1 : year;
  for (const LunarMonth& m : MonthsOfSui(sui)) {
    if (day_number >= m.first_day && day_number < m.first_day + m.days) {
      return {m.lunar_year, m.number, m.leap, static_cast<int>(day_number - m.first_day) + 1};
    }
  }
  return {};  // not reached: the months of a 岁 follow each other without gaps
}

int64_t LunarNewYearDay(int year) {
  for (const LunarMonth& m : MonthsOfSui(year)) {
    if (m.number == 1 && !m.leap) return m.first_day;
  }
  return 0;  // not reached: every 岁 holds a 正月
}

}  // namespace calendar
