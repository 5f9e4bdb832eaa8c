// earth_heliocentric: the heliocentric place of the Earth at every year -100000..+100000, in
// the axes of the ICRS; the geocentric place of the true Sun is its opposite.
#pragma once

#include "sky/precession_frame.h"

// Given:
//   tt_days   days of TT after J2000.0
//   date      the precession frame of the date (sky/modern_sky.h: precession_frame of the
//             Julian epoch of tt_days)
// Returned:
//   out       the Earth's centre from the Sun's, AU, ICRS axes
// Notes:
//   1. Within BODY_FIRST_YEAR..BODY_LAST_YEAR (sky/bodies.h): the Earth-Moon barycentre of
//      Simon et al. 1994 (sky/planet_heliocentric.h) less the Moon's share of the geocentric
//      Moon (sky/moon_geocentric.h), 1 / (1 + EARTH_MOON_MASS_RATIO).
//   2. Beyond them, a Kepler orbit in the mean ecliptic of the date of the long-term
//      precession (the pole of the ecliptic from the frame's pole and obliquity): the
//      eccentricity and the perihelion of Berger 1978 (sky/earth_orbit_long_term.h), the
//      perihelion referred to the moving equinox by the general precession in longitude of
//      the long-term precession, and the mean longitude of the theory's polynomial (without
//      its periodic terms) carried from the fixed equinox of J2000 to the equinox of the date
//      by the same precession. At each end of the range the differences of the three
//      elements from the theory's own are added, and fade out with the time from the end
//      (e-folding LONG_TERM_FADE_YEARS); over the last JOIN_YEARS inside the range the two
//      places are blended linearly, so that the place runs on without a jump.
//   3. The Sun is taken as the centre of the solar system: the Sun's own motion about the
//      barycentre moves its light-time place by under 0.01".
void earth_heliocentric(double tt_days, const PrecessionFrame& date, double out[3]);

// The general precession in longitude of a date, radians: the longitude of the mean equinox
// of J2000.0 on the mean ecliptic and equinox of the date (positive after 2000). `date` is the
// precession frame of the Julian epoch `epoch`.
double precession_in_longitude(const PrecessionFrame& date, double epoch);

// The geocentric Moon of sky/moon_geocentric.h in ICRS axes, AU: turned from the ecliptic of
// the date to its equator by the frame's obliquity, and by the frame to the ICRS.
void moon_geocentric_icrs(double tt_days, const PrecessionFrame& date, double out[3]);
