// moon_geocentric: the geometric geocentric place of the Moon by the lunar theory ELP 2000-82
// as truncated by Meeus (data/moon_theory.h), in the mean ecliptic and equinox of the date.
#pragma once

// Given:
//   tt_days   days of TT after J2000.0
// Returned:
//   out       the Moon's centre from the Earth's, kilometres: x toward the mean equinox of
//             the date, z toward the pole of the mean ecliptic of the date
// Notes:
//   1. Meeus gives about 10" in longitude and 4" in latitude near the present; the
//      polynomials of the mean arguments hold the place within an arcminute or so of the
//      full theory over the years -2000..+3000 (sky/bodies.h's range).
//   2. Nothing is checked: any time gives an answer.
void moon_geocentric(double tt_days, double out[3]);
