#include "calendar/solar_longitude.h"

#include <cmath>

#include "calendar/solar_longitude_correction.h"
#include "calendar/vsop87_earth.h"

namespace calendar {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

double Centuries(double jde) { return (jde - 2451545.0) / 36525.0; }

// One nutation term: multiples of D, M, M', F, Ω and the coefficient of
// sin(argument) in units of 0.0001", with its change per century.
struct NutationTerm {
  int d, m, mp, f, om;
  double s, st;
};

constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},         {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},           {-2, 0, 0, 2, 0, -22, 0},       {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},        {2, 0, -1, 0, 1, 16, 0},        {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},
};

}  // namespace

double NutationInLongitude(double jde) {
  const double t = Centuries(jde);
  const double t2 = t * t, t3 = t2 * t;
  // Fundamental arguments in degrees: mean elongation of the Moon, mean
  // anomalies of the Sun and the Moon, the Moon's argument of latitude and
  // the longitude of its ascending node.
  const double d = 297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0;
  const double m = 357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0;
  const double mp = 134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0;
  const double f = 93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0;
  const double om = 125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0;
  double sum = 0;
  for (const NutationTerm& n : kNutation) {
    const double arg = (n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om) * kDegree;
    sum += (n.s + n.st * t) * std::sin(arg);
  }
  return sum * 1e-4;
}

double ApparentSolarLongitudeFromSeries(double jde) {
  const double tau = Centuries(jde) / 10.0;
  const HeliocentricPosition earth = EarthPosition(tau);
  // The Sun seen from the Earth stands opposite the Earth seen from the Sun.
  double longitude = earth.longitude / kDegree + 180.0;
  // VSOP87 counts longitudes from an equinox that moves with the precession
  // rate of 1976; the measured rate (IAU 2000) is 0.3" a century slower. Left
  // alone, the difference would shift the solar terms by about 7 s a century
  // away from 2000. The equinox stays the dynamical one of VSOP87 (no shift
  // to the FK5 catalogue equinox): that is the equinox of the modern model.
  const double t = Centuries(jde);
  longitude += (-0.29965 * t) / 3600.0;
  longitude += NutationInLongitude(jde) / 3600.0;
  // Annual aberration: the Sun appears displaced against the Earth's motion.
  longitude += -20.4898 / earth.radius / 3600.0;
  longitude = std::fmod(longitude, 360.0);
  if (longitude < 0) longitude += 360.0;
  return longitude;
}

double ApparentSolarLongitude(double jde) {
  const double tau = Centuries(jde) / 10.0;
  double correction = 0;  // arcseconds
  for (const SolarLongitudeCorrectionTerm& t : kSolarLongitudeCorrection) {
    correction += t.amplitude * std::cos(t.phase + t.frequency * tau);
  }
  const double t = Centuries(jde);
  const double* c = kSolarLongitudeCorrectionPolynomial;
  correction += c[0] + t * (c[1] + t * (c[2] + t * c[3]));
  double longitude = std::fmod(ApparentSolarLongitudeFromSeries(jde) + correction / 3600.0, 360.0);
  if (longitude < 0) longitude += 360.0;
  return longitude;
}

}  // namespace calendar
