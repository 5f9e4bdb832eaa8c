// The mean equator and equinox of a year from the long-term precession the modern sky
// tabulates (data/modern_sky.h): the frame the modern sky's stars and bodies are referred to.
#pragma once

#include "data/modern_sky.h"

constexpr double DAYS_PER_JULIAN_YEAR = 365.25;
constexpr double J2000_YEAR =
    PRECESSION_EPOCH_YEAR;  // the epoch of the star table and of star chart 2

// The mean equator and equinox of one year as a rotation from the ICRS.
struct PrecessionFrame {
  double m[3][3];    // rows: toward the equinox, 90 degrees east of it on the equator, the pole
  double obliquity;  // mean obliquity of the ecliptic of the year, radians
};

// The frame of a year (a Julian epoch; held to -PRECESSION_YEAR_LIMIT..PRECESSION_YEAR_LIMIT,
// NaN taken as the first year) from a table of data/modern_sky.h's layout: each of the seven
// numbers interpolated by the cubic through the four entries around the year, the pole and
// the equinox then made orthonormal again. At a year of the table the entry itself.
void precession_frame(const PrecessionEntry* table, double year, PrecessionFrame* out);
