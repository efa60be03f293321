// The calendar against reference tables from an independent calendar library
// (lunar-javascript 1.7.7, its own solar and lunar theory and ΔT), written by
// tools/calendar-check/make_reference.js and committed beside this file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/four_pillars.h"
#include "calendar/lunar_months.h"
#include "calendar/solar_terms.h"

using calendar::DateTime;

namespace {

std::vector<std::string> ReadRows(const char* name) {
  std::ifstream in(std::string(NAMESMITH_SOURCE_DIR) + "/tests/calendar/" + name);
  std::vector<std::string> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) rows.push_back(line);
  return rows;
}

std::string Format(const DateTime& dt) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour, dt.minute,
                dt.second);
  return buf;
}

}  // namespace

// Every solar term 1901..2100. Where ΔT has been measured (to 2025) and
// where both libraries predict nearly the same ΔT (to 2050) the instants
// agree within 3 s, the reference's own error; later the two ΔT predictions
// drift apart by up to 7 s.
TEST(CalendarReference, SolarTermInstants) {
  const std::vector<std::string> rows = ReadRows("reference_solar_terms.tsv");
  ASSERT_EQ(rows.size(), 200u * 24u);
  for (const std::string& row : rows) {
    int year, term;
    DateTime ref;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d\t%d\t%d-%d-%d %d:%d:%d", &year, &term, &ref.year, &ref.month, &ref.day,
                          &ref.hour, &ref.minute, &ref.second),
              8);
    const int64_t ours = calendar::SolarTermInstant(year, term);
    const int64_t tolerance = year <= 2050 ? 3 : 8;
    EXPECT_LE(std::llabs(ours - calendar::ClockSeconds(ref)), tolerance)
        << year << " term " << term << ": ours " << Format(calendar::DateTimeOfClockSeconds(ours)) << ", reference "
        << Format(ref);
  }
}

// Every lunar month 1901..2100: first day, number, leap flag and length.
// The reference follows the calendars published before 1929, which counted
// days in Beijing local time (UTC+7:45:40); this calendar counts in UTC+8 as
// the national standard does throughout. The two part where a new moon fell
// in the first quarter hour after midnight UTC+8: 1914-11-18 00:02,
// 1916-02-04 00:05 and 1920-11-11 00:05. There the month begins a day later
// here, and the month before it is a day longer.
TEST(CalendarReference, LunarMonths) {
  struct Shift {
    int lunar_year, month;  // the month that begins a day later
  };
  const Shift shifts[] = {{1914, 10}, {1916, 1}, {1920, 10}};
  auto shifted = [&](int y, int m) {
    for (const Shift& s : shifts)
      if (s.lunar_year == y && s.month == m) return true;
    return false;
  };
  auto before_shift = [&](int y, int m) {
    for (const Shift& s : shifts)
      if ((s.month == 1 && y == s.lunar_year - 1 && m == 12) || (s.month > 1 && y == s.lunar_year && m == s.month - 1))
        return true;
    return false;
  };

  const std::vector<std::string> rows = ReadRows("reference_lunar_months.tsv");
  ASSERT_GT(rows.size(), 2470u);
  std::set<int> leap_years;
  for (const std::string& row : rows) {
    int lunar_year, month, leap, y, m, d, days;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d\t%d\t%d\t%d-%d-%d\t%d", &lunar_year, &month, &leap, &y, &m, &d, &days), 7);
    int64_t first = calendar::DayNumber(y, m, d);
    if (shifted(lunar_year, month) && !leap) {
      ++first;
      --days;
    }
    if (before_shift(lunar_year, month) && !leap) ++days;
    const calendar::LunarDate start = calendar::LunarDateOfDay(first);
    EXPECT_EQ(start.lunar_year, lunar_year) << row;
    EXPECT_EQ(start.month, month) << row;
    EXPECT_EQ(start.leap, leap == 1) << row;
    EXPECT_EQ(start.day, 1) << row;
    const calendar::LunarDate last = calendar::LunarDateOfDay(first + days - 1);
    EXPECT_EQ(last.day, days) << row;
    EXPECT_EQ(last.month, month) << row;
    if (leap) leap_years.insert(lunar_year);
  }
  EXPECT_GT(leap_years.size(), 70u);
}

// The four pillars at 600 whole-hour date-times spread over the range, with
// the day changing at 23:00.
TEST(CalendarReference, FourPillars) {
  const std::vector<std::string> rows = ReadRows("reference_pillars.tsv");
  ASSERT_EQ(rows.size(), 600u);
  for (const std::string& row : rows) {
    DateTime dt;
    calendar::PillarIndices ref;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d-%d-%d %d:%d:%d\t%d\t%d\t%d\t%d", &dt.year, &dt.month, &dt.day, &dt.hour,
                          &dt.minute, &dt.second, &ref.year, &ref.month, &ref.day, &ref.hour),
              10);
    calendar::PillarIndices ours;
    ASSERT_TRUE(calendar::PillarIndicesOf(dt, &ours)) << row;
    EXPECT_EQ(ours.year, ref.year) << row;
    EXPECT_EQ(ours.month, ref.month) << row;
    EXPECT_EQ(ours.day, ref.day) << row;
    EXPECT_EQ(ours.hour, ref.hour) << row;
  }
}
