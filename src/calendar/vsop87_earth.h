// Earth's heliocentric ecliptic coordinates (mean equinox and ecliptic of
// date) from the VSOP87 theory of Bretagnon and Francou, series D, truncated
// to its larger terms.
#pragma once

namespace calendar {

struct HeliocentricPosition {
  double longitude;  // radians, not reduced to one turn
  double latitude;   // radians
  double radius;     // astronomical units
};

// Position at `tau` Julian millennia of Terrestrial Time from J2000.0.
HeliocentricPosition EarthPosition(double tau);

}  // namespace calendar
