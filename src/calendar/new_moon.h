// New moons (conjunctions of the Moon with the Sun in longitude).
#pragma once

#include <cstdint>

namespace calendar {

// The instant of the new moon of lunation `k`, counted from the new moon of
// 2000-01-06 (k = 0), as China Standard Time clock seconds (unrounded).
// Meeus' method (Astronomical Algorithms, chapter 49): mean phase, periodic
// terms and planetary arguments; within a few seconds of ELP-2000/82.
double NewMoonInstant(int k);

// The lunation whose new moon lies nearest to clock seconds `clock_seconds`.
int NearestLunation(double clock_seconds);

}  // namespace calendar
