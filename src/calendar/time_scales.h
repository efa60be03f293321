// Conversions between the China Standard Time clock and the uniform time of
// the ephemerides (Terrestrial Time, as Julian Ephemeris Days).
#pragma once

#include <cstdint>

namespace calendar {

// ΔT = TT − UT in seconds at a decimal Gregorian year (2014.5 = mid-2014).
// 1860..2005: the Espenak–Meeus polynomials; 2005..2025: the measured values
// at the start of each year, joined linearly; after 2025 a prediction: a slow
// rise at the long-term tidal curvature, joining the long-term parabola
// −20 + 32·((y−1820)/100)² by a linear correction that ends in 2150. Outside
// 1860..2150 the long-term parabola alone.
double DeltaTSeconds(double decimal_year);

// The Julian Ephemeris Day of a moment given in China Standard Time clock
// seconds since 1970-01-01 00:00:00 (fractions allowed), and back.
double JdeOfClockSeconds(double clock_seconds);
double ClockSecondsOfJde(double jde);

}  // namespace calendar
