#include "calendar/new_moon.h"

#include <cmath>

#include "calendar/time_scales.h"

namespace calendar {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kLunationZeroJde = 2451550.09766;

double Sin(double degrees) { return std::sin(degrees * kDegree); }

// Julian Ephemeris Day of the new moon of lunation k.
double NewMoonJde(int lunation) {
  const double k = lunation;
  const double t = k / 1236.85;
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double jde = kLunationZeroJde + kSynodicMonthDays * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;

  // Eccentricity factor of the Earth's orbit, and the mean anomalies of the
  // Sun (m) and the Moon (mp), the Moon's argument of latitude (f) and the
  // longitude of its ascending node (om), in degrees.
  const double e = 1 - 0.002516 * t - 0.0000074 * t2;
  const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
  const double mp = 201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
  const double f = 160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
  const double om = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;

  jde += -0.40720 * Sin(mp) + 0.17241 * e * Sin(m) + 0.01608 * Sin(2 * mp) + 0.01039 * Sin(2 * f) +
         0.00739 * e * Sin(mp - m) - 0.00514 * e * Sin(mp + m) + 0.00208 * e * e * Sin(2 * m) -
         0.00111 * Sin(mp - 2 * f) - 0.00057 * Sin(mp + 2 * f) + 0.00056 * e * Sin(2 * mp + m) -
         0.00042 * Sin(3 * mp) + 0.00042 * e * Sin(m + 2 * f) + 0.00038 * e * Sin(m - 2 * f) -
         0.00024 * e * Sin(2 * mp - m) - 0.00017 * Sin(om) - 0.00007 * Sin(mp + 2 * m) +
         0.00004 * Sin(2 * mp - 2 * f) + 0.00004 * Sin(3 * m) + 0.00003 * Sin(mp + m - 2 * f) +
         0.00003 * Sin(2 * mp + 2 * f) - 0.00003 * Sin(mp + m + 2 * f) + 0.00003 * Sin(mp - m + 2 * f) -
         0.00002 * Sin(mp - m - 2 * f) - 0.00002 * Sin(3 * mp + m) + 0.00002 * Sin(4 * mp);

  // Planetary arguments.
  const double a[14][3] = {
      {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
      {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
      {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
      {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
      {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
  };
  for (int i = 0; i < 14; ++i) {
    double argument = a[i][0] + a[i][1] * k;
    if (i == 0) argument -= 0.009173 * t2;
    jde += a[i][2] * Sin(argument);
  }
  return jde;
}

}  // namespace

double NewMoonInstant(int k) { return ClockSecondsOfJde(NewMoonJde(k)); }

int NearestLunation(double clock_seconds) {
  const double k0 = (JdeOfClockSeconds(clock_seconds) - kLunationZeroJde) / kSynodicMonthDays;
  int k = static_cast<int>(std::lround(k0));
  // The true new moon strays up to about 14 hours from the mean one.
  for (int i = 0; i < 3; ++i) {
    const double here = std::fabs(NewMoonInstant(k) - clock_seconds);
    if (std::fabs(NewMoonInstant(k - 1) - clock_seconds) < here) {
      --k;
    } else if (std::fabs(NewMoonInstant(k + 1) - clock_seconds) < here) {
      ++k;
    } else {
      break;
    }
  }
  return k;
}

}  // namespace calendar
