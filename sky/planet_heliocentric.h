// planet_heliocentric: the heliocentric place of a planet or of the Earth-Moon barycentre by
// the theory of Simon et al. 1994, in the axes of the mean equator and equinox of J2000.0.
#pragma once

#include "data/planet_theory.h"

// Given:
//   body      THEORY_MERCURY .. THEORY_SATURN, or THEORY_EMB
//   tt_days   days of TT after J2000.0
// Returned:
//   out       the place, AU: x toward the equinox of J2000.0, z toward the pole of its mean
//             equator (the ecliptic turned by PLANET_THEORY_OBLIQUITY_ARCSEC)
// Notes:
//   1. The elements of sky/planet_orbit.h with their periodic terms; Kepler's equation solved
//      by Newton's method to 1e-12 radians.
//   2. The frame is the ICRS to within the frame bias (0.02"), which is left out.
void planet_heliocentric(PlanetTheoryBody body, double tt_days, double out[3]);
