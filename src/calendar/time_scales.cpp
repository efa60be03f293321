#include "calendar/time_scales.h"

#include <cmath>

namespace calendar {

namespace {

constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 00:00 UT
constexpr double kChinaOffsetSeconds = 8 * 3600.0;

double LongTermParabola(double y) {
  const double u = (y - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

// Measured ΔT at the start of 2005, 2006, ..., 2025.
constexpr double kMeasuredFrom2005[] = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32,
                                         66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97,
                                         69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.14};
constexpr int kMeasuredYears = sizeof(kMeasuredFrom2005) / sizeof(kMeasuredFrom2005[0]);
constexpr double kLastMeasuredYear = 2005 + kMeasuredYears - 1;
constexpr double kLastMeasured = kMeasuredFrom2005[kMeasuredYears - 1];

// The prediction rises from the last measured value with zero slope at the
// long-term curvature for 25 years...
double NearPrediction(double y) {
  const double u = (y - kLastMeasuredYear) / 100.0;
  return kLastMeasured + 32.0 * u * u;
}
constexpr double kJoinYear = kLastMeasuredYear + 25;

}  // namespace

double DeltaTSeconds(double y) {
  if (y < 1860.0) return LongTermParabola(y);
  if (y < 1900.0) {
    const double t = y - 1860.0;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
           0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174.0;
  }
  if (y < 1920.0) {
    const double t = y - 1900.0;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * std::pow(t, 4);
  }
  if (y < 1941.0) {
    const double t = y - 1920.0;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961.0) {
    const double t = y - 1950.0;
    return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
  }
  if (y < 1986.0) {
    const double t = y - 1975.0;
    return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
  }
  if (y < 2005.0) {
    const double t = y - 2000.0;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4) +
           0.00002373599 * std::pow(t, 5);
  }
  if (y < kLastMeasuredYear) {
    const double at = y - 2005.0;
    const int i = static_cast<int>(at);
    const double f = at - i;
    return kMeasuredFrom2005[i] * (1.0 - f) + kMeasuredFrom2005[i + 1] * f;
  }
  if (y < kJoinYear) return NearPrediction(y);
  // ...then bends to the long-term parabola, which it meets in 2150.
  if (y < 2150.0) {
    const double gap = LongTermParabola(kJoinYear) - NearPrediction(kJoinYear);
    return LongTermParabola(y) - gap * (2150.0 - y) / (2150.0 - kJoinYear);
  }
  return LongTermParabola(y);
}

double JdeOfClockSeconds(double clock_seconds) {
  const double ut_seconds = clock_seconds - kChinaOffsetSeconds;
  const double jd_ut = kUnixEpochJd + ut_seconds / 86400.0;
  const double year = 2000.0 + (jd_ut - 2451545.0) / 365.2425;
  return jd_ut + DeltaTSeconds(year) / 86400.0;
}

double ClockSecondsOfJde(double jde) {
  // ΔT changes by well under a second a year, so evaluating it at the TT
  // instant instead of the UT one costs nothing measurable.
  const double year = 2000.0 + (jde - 2451545.0) / 365.2425;
  const double jd_ut = jde - DeltaTSeconds(year) / 86400.0;
  return (jd_ut - kUnixEpochJd) * 86400.0 + kChinaOffsetSeconds;
}

}  // namespace calendar
