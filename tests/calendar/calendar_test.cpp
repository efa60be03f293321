/*
 * Tests the calendar's names for the sixty-item cycle, lunar months and lunar days, the parsing of
 * date-time text, and the supported range. It also tests the four pillars around the instants
 * where they change, lunar date formatting and where the leap month of 2033 falls. Pillars wraps
 * FourPillars and returns the year, month, day and hour pillars in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/lunar_calendar.h"
#include "calendar/lunar_months.h"
#include "calendar/solar_terms.h"

using calendar::DateTime;
using calendar::CycleName;
using calendar::FormatLunarDate;
using calendar::ParseDateTime;

namespace {

// A failed FourPillars call is recorded through EXPECT_TRUE, and the test goes on with whatever
// the four strings then hold.
std::vector<std::string> Pillars(const DateTime& dt) {
  std::vector<std::string> p(4);
  EXPECT_TRUE(calendar::FourPillars(dt, &p[0], &p[1], &p[2], &p[3]));
  return p;
}

}  // namespace

TEST(Calendar, Names) {
  EXPECT_EQ(CycleName(1), "甲子");
  EXPECT_EQ(CycleName(2), "乙丑");
  EXPECT_EQ(CycleName(16), "己卯");
  EXPECT_EQ(CycleName(38), "辛丑");
  EXPECT_EQ(CycleName(60), "癸亥");
  // Numbers outside 1..60 give an empty name rather than wrapping around.
  EXPECT_EQ(CycleName(0), "");
  EXPECT_EQ(CycleName(61), "");
  // Stem (n-1)%10 and branch (n-1)%12 map back to n: for n = 16 that is stem 5 and branch 3, which
  // gives 己卯.
  for (int n = 1; n <= 60; ++n) EXPECT_EQ(calendar::CycleIndex((n - 1) % 10, (n - 1) % 12), n);
  // Stem 0 with branch 1 differ in parity, so no cycle item has them, and the result is 0.
  EXPECT_EQ(calendar::CycleIndex(0, 1), 0);

  const char* months[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                          "七月", "八月", "九月", "十月", "冬月", "腊月"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(calendar::LunarMonthName(m, false), months[m - 1]);
    EXPECT_EQ(calendar::LunarMonthName(m, true), std::string("闰") + months[m - 1]);
  }
  EXPECT_EQ(calendar::LunarMonthName(13, false), "");

  std::string days;
  // Days 0 and 31 have empty names, which is why the expected text starts with one blank and ends
  // with two.
  for (int d = 0; d <= 31; ++d) days += calendar::LunarDayName(d) + " ";
  EXPECT_EQ(days,
            " 初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 十一 十二 十三 十四 十五 十六 十七 十八 十九 二十 "
            "廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 三十  ");
}

TEST(Calendar, ParseDateTime) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"2014年1月1日0时", true},   {"2014年12月31日23时", true}, {"2016年2月29日5时", true},
      {"2000年2月29日0时", true},  {"2014年2月29日0时", false}, {"1900年2月29日0时", false},
      {"2014年2月30日0时", false}, {"2014年4月31日0时", false}, {"2014年1月1日24时", false},
      {"2014年13月1日0时", false}, {"2014年0月1日0时", false},  {"年月日时", false},
      {"2014年1月1日", false},     {"2014年1月1日0时 ", false}, {"2014年1月a日0时", false},
  };
  // The cases cover leap years (2000 yes, 1900 no), month lengths, hour 24, months 0 and 13,
  // missing parts, a trailing blank, and letters in place of digits.
  for (const Case& c : cases) EXPECT_EQ(ParseDateTime(c.text).has_value(), c.valid) << c.text;
  // Leading zeros are accepted, and minutes and seconds come out as zero.
  EXPECT_EQ(*ParseDateTime("2014年01月02日07时"), (DateTime{2014, 1, 2, 7, 0, 0}));
}

TEST(Calendar, SupportedRange) {
  std::string y, m, d, h;
  // One second before 1901-02-19 is out of range; the call fails and leaves all four strings
  // empty.
  EXPECT_FALSE(calendar::FourPillars({1901, 2, 18, 23, 59, 59}, &y, &m, &d, &h));
  EXPECT_EQ(y + m + d + h, "");
  EXPECT_TRUE(calendar::FourPillars({1901, 2, 19, 0, 0, 0}, &y, &m, &d, &h));
  // The last hour of 2100 is still accepted, although its day pillar has already turned at 23:00.
  EXPECT_TRUE(calendar::FourPillars({2100, 12, 31, 23, 0, 0}, &y, &m, &d, &h));
  EXPECT_FALSE(calendar::FourPillars({2101, 1, 1, 0, 0, 0}, &y, &m, &d, &h));
  EXPECT_FALSE(calendar::FourPillars({2014, 2, 30, 0, 0, 0}, &y, &m, &d, &h));
  EXPECT_EQ(FormatLunarDate({2101, 1, 1, 0, 0, 0}, "%Y%M%D"), "");
}

// The year and the month change at the instant of the term, not at midnight
// nor at the lunar new year; the day changes at 23:00.
TEST(Calendar, FourPillarsAtTheirBoundaries) {
  const int64_t lichun = calendar::SolarTermInstant(2014, calendar::kBeginningOfSpring);
  EXPECT_EQ(calendar::DateTimeOfClockSeconds(lichun).hour, 6);
  EXPECT_EQ(calendar::DateTimeOfClockSeconds(lichun).minute, 3);

  // The second before the 立春 instant and the instant itself differ in both year and month pillars.
  const DateTime before = calendar::DateTimeOfClockSeconds(lichun - 1);
  const DateTime at = calendar::DateTimeOfClockSeconds(lichun);
  EXPECT_EQ(Pillars(before)[0], "癸巳");
  EXPECT_EQ(Pillars(before)[1], "乙丑");
  EXPECT_EQ(Pillars(at)[0], "甲午");
  EXPECT_EQ(Pillars(at)[1], "丙寅");

  // 06:00 and 07:00 straddle the 06:03 term: the year and month pillars change between them, but
  // the day stays 丙午.
  EXPECT_EQ(Pillars({2014, 2, 4, 6, 0, 0}), (std::vector<std::string>{"癸巳", "乙丑", "丙午", "辛卯"}));
  EXPECT_EQ(Pillars({2014, 2, 4, 7, 0, 0}), (std::vector<std::string>{"甲午", "丙寅", "丙午", "壬辰"}));
  EXPECT_EQ(Pillars({2014, 1, 1, 0, 0, 0}), (std::vector<std::string>{"癸巳", "甲子", "壬申", "庚子"}));
  EXPECT_EQ(Pillars({2014, 1, 1, 22, 0, 0}), (std::vector<std::string>{"癸巳", "甲子", "壬申", "辛亥"}));
  // Compared with 22:00, 23:00 moves the day from 壬申 to 癸酉 and the hour branch to 子.
  EXPECT_EQ(Pillars({2014, 1, 1, 23, 0, 0}), (std::vector<std::string>{"癸巳", "甲子", "癸酉", "壬子"}));
  // Anchors of the counts: 1901-01-01 is 己卯; 1984 after 立春 is 甲子.
  EXPECT_EQ(Pillars({1984, 3, 1, 12, 0, 0})[0], "甲子");
  // 1901-03-01 is after 1901's 立春, so it takes that year's pillar.
  EXPECT_EQ(Pillars({1901, 3, 1, 12, 0, 0})[0], "辛丑");
}

TEST(Calendar, LunarDates) {
  struct Case {
    DateTime dt;
    const char* text;
  } cases[] = {
      {{2014, 1, 1, 0, 0, 0}, "癸巳年    腊月  初一日  "},
      {{2014, 1, 20, 12, 0, 0}, "癸巳年    腊月  二十日  "},
      {{2014, 1, 31, 0, 0, 0}, "癸巳年    正月  初一日  "},  // the year pillar changes only at 立春
      {{2014, 2, 4, 7, 0, 0}, "甲午年    正月  初五日  "},
      {{2014, 1, 30, 23, 0, 0}, "癸巳年    腊月  三十日  "},  // the lunar day changes at midnight
      {{2020, 5, 23, 0, 0, 0}, "庚子年    闰四月  初一日  "},
      {{2023, 3, 22, 0, 0, 0}, "癸卯年    闰二月  初一日  "},
      {{2033, 12, 22, 0, 0, 0}, "癸丑年    闰冬月  初一日  "},
      {{2034, 1, 20, 0, 0, 0}, "癸丑年    腊月  初一日  "},
      {{2034, 2, 19, 0, 0, 0}, "甲寅年    正月  初一日  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatLunarDate(c.dt, "%Y年    %M  %D日  "), c.text) << c.dt.month << "/" << c.dt.day;
  }
  // A repeated %D is expanded each time, while an unknown %x and a lone % are copied unchanged.
  EXPECT_EQ(FormatLunarDate({2014, 1, 1, 0, 0, 0}, "%D-%D %x %"), "初一-初一 %x %");
}

// In 2033 a month without 中气 falls in the 岁 of only 12 months (the eighth
// month); the leap month is the one after the eleventh, in the next 岁.
TEST(Calendar, LeapMonthOf2033) {
  // The 2033 岁 must have no leap month, and the 2034 岁 exactly one: leap month 11, starting
  // 2033-12-22.
  for (int sui : {2033, 2034}) {
    int leaps = 0;
    for (const calendar::LunarMonth& m : calendar::MonthsOfSui(sui)) {
      if (m.leap) {
        ++leaps;
        EXPECT_EQ(sui, 2034);
        EXPECT_EQ(m.number, 11);
        EXPECT_EQ(m.first_day, calendar::DayNumber(2033, 12, 22));
      }
    }
    EXPECT_EQ(leaps, sui == 2034 ? 1 : 0);
  }
  EXPECT_EQ(calendar::LunarNewYearDay(2034), calendar::DayNumber(2034, 2, 19));
  // The lunar new year of 1901 is the first day of the range that SupportedRange checks.
  EXPECT_EQ(calendar::LunarNewYearDay(1901), calendar::DayNumber(1901, 2, 19));
}
