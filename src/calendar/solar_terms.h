// The 24 solar terms: the instants at which the Sun's apparent longitude
// reaches a multiple of 15°.
#pragma once

#include <cstdint>

namespace calendar {

// Terms are numbered in the order of the calendar year: 1 小寒 (285°),
// 2 大寒 (300°), 3 立春 (315°), ..., 24 冬至 (270°). Odd numbers are the
// sectional terms 节 that open the months of the four pillars; even numbers
// are the principal terms 中气 that name the lunar months.
constexpr int kSolarTermCount = 24;
constexpr int kMinorCold = 1;      // 小寒
constexpr int kBeginningOfSpring = 3;  // 立春
constexpr int kWinterSolstice = 24;    // 冬至

// The Sun's apparent longitude in degrees at term `term` (1..24).
double SolarTermLongitude(int term);

// The instant of term `term` (1..24) of the Gregorian year `year`, as China
// Standard Time clock seconds (see ClockSeconds), rounded to the nearest
// second. Meaningful for years where ΔT is known or predicted (see
// DeltaTSeconds); the calendar uses 1900..2101. Each year is computed once
// and kept; safe to call from any thread.
int64_t SolarTermInstant(int year, int term);

// The same instant unrounded, in clock seconds.
double SolarTermInstantExact(int year, int term);

}  // namespace calendar
