// Where the Sun stands on the ecliptic, as the solar terms are defined by it.
#pragma once

namespace calendar {

// The Sun's apparent geocentric ecliptic longitude in degrees, 0 <= λ < 360,
// referred to the true equinox of date, at the Julian Ephemeris Day `jde`
// (Terrestrial Time): ApparentSolarLongitudeFromSeries refined by the fitted
// correction series of solar_longitude_correction.h. Within about 0.02"
// (half a second of the Sun's motion) of the IAU 2006/2000A standard model
// over 1895..2105.
double ApparentSolarLongitude(double jde);

// The same from the truncated VSOP87 series alone (Earth's heliocentric
// position, series D, with the equinox moved to the modern precession rate),
// with nutation in longitude and annual aberration; within about 0.6" over
// 1895..2105. Used by the tool that fits the correction series.
double ApparentSolarLongitudeFromSeries(double jde);

// Nutation in longitude Δψ in arcseconds at `jde` (IAU 1980 theory, its 31
// largest terms: what is left out stays below 0.01").
double NutationInLongitude(double jde);

}  // namespace calendar
