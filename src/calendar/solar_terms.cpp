#include "calendar/solar_terms.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "calendar/civil_date.h"
#include "calendar/solar_longitude.h"
#include "calendar/time_scales.h"

namespace calendar {

namespace {

constexpr double kTropicalYearDays = 365.2422;

// The signed difference a − b of two longitudes, in (−180, 180].
double LongitudeDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

}  // namespace

double SolarTermLongitude(int term) { return std::fmod(285.0 + 15.0 * (term - 1), 360.0); }

namespace {

double ComputeSolarTermInstant(int year, int term) {
  const double target = SolarTermLongitude(term);
  // 小寒 falls on January 5 or 6; each further term follows about 15.2 days
  // later. Start there and step by the mean motion: the Sun's true motion
  // differs from it by under 4%, so every step shrinks the error 25-fold.
  const double start = static_cast<double>(ClockSeconds({year, 1, 6, 0, 0, 0})) +
                       (term - 1) * kTropicalYearDays / 24.0 * 86400.0;
  double jde = JdeOfClockSeconds(start);
  for (int i = 0; i < 30; ++i) {
    const double step = LongitudeDifference(target, ApparentSolarLongitude(jde)) * kTropicalYearDays / 360.0;
    jde += step;
    if (std::fabs(step) < 1e-9) break;  // 0.1 ms
  }
  return ClockSecondsOfJde(jde);
}

// The instants of a year, computed once: a chart or a lunar year asks for the
// same few years over and over.
const std::array<double, kSolarTermCount>& InstantsOfYear(int year) {
  static std::mutex mutex;
  static std::map<int, std::array<double, kSolarTermCount>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(year);
  if (it == cache.end()) {
    std::array<double, kSolarTermCount> instants;
    for (int term = 1; term <= kSolarTermCount; ++term) instants[term - 1] = ComputeSolarTermInstant(year, term);
    it = cache.emplace(year, instants).first;
  }
  return it->second;  // map nodes never move
}

}  // namespace

double SolarTermInstantExact(int year, int term) { return InstantsOfYear(year)[term - 1]; }

int64_t SolarTermInstant(int year, int term) {
  return static_cast<int64_t>(std::llround(SolarTermInstantExact(year, term)));
}

}  // namespace calendar
