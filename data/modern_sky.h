// The tables of the modern sky (sky/modern_sky.h): every star's space motion and the
// long-term precession, as single-precision numbers (a float keeps a direction to 0.012",
// a 46000th of a pixel); the program computes with them in double precision.
//
// Written by the generator tools/catalog/ with ERFA from data/source/bsc5.dat (see
// data/source/README.md) into data/modern_sky.cpp; do not edit that file by hand. This header
// fixes their layout; the generator fills it.
#pragma once

#include <cstdint>

#include "data/catalog_format.h"

// ---- Space motion ----

// A star's barycentric place and velocity at the epoch J2000.0 (JD 2451545.0 TT) in the
// ICRS, as ERFA's eraStarpv gives them from the Bright Star Catalogue's J2000 place, proper
// motion, parallax and radial velocity (a star without a parallax gets the generator's
// statistical one and no radial velocity). The place is the one observed then: light left
// the star light_days before J2000.0.
struct ModernStar {
  float p[3];        // place, astronomical units
  float v[3];        // velocity, astronomical units a day
  float light_days;  // the light time of the place, |p| / MODERN_LIGHT_AU_PER_DAY, days
};

// Indexed by star number 0..STAR_COUNT - 1, as the catalog's stars (data/star_catalog.h).
extern const ModernStar MODERN_STARS[STAR_COUNT];

// The speed of light, astronomical units a day (ERFA's ERFA_DC).
extern const double MODERN_LIGHT_AU_PER_DAY;

// ---- Long-term precession ----

// The years the precession table covers, and its step. Entry k is the year
// PRECESSION_FIRST_YEAR + k * PRECESSION_STEP_YEARS (a Julian epoch); J2000, the frame of star
// chart 2, is an entry. The table runs at least one step before -PRECESSION_YEAR_LIMIT and
// two beyond +PRECESSION_YEAR_LIMIT, so that the cubic interpolation between entries k and
// k + 1 always has entries k - 1 and k + 2.
constexpr int32_t PRECESSION_YEAR_LIMIT = 100000;
constexpr int32_t PRECESSION_STEP_YEARS = 320;
constexpr int32_t PRECESSION_EPOCH_YEAR = 2000;
constexpr int32_t PRECESSION_FIRST_YEAR =
    PRECESSION_EPOCH_YEAR -
    ((PRECESSION_EPOCH_YEAR + PRECESSION_YEAR_LIMIT) / PRECESSION_STEP_YEARS + 2) *
        PRECESSION_STEP_YEARS;
constexpr int32_t PRECESSION_ENTRIES =
    (PRECESSION_YEAR_LIMIT - PRECESSION_FIRST_YEAR) / PRECESSION_STEP_YEARS + 3;

// The mean equator and equinox of one year in the ICRS: the first and third rows of ERFA's
// eraLtpb, the long-term precession of Vondrák, Capitaine and Wallace (2011) with the frame
// bias, and the mean obliquity of the ecliptic of the year, the angle between the poles of
// eraLtpequ and eraLtpecl.
struct PrecessionEntry {
  float equinox[3];  // unit vector toward the mean equinox of the year
  float pole[3];     // unit vector toward the mean pole of the equator of the year
  float obliquity;   // radians
};

extern const PrecessionEntry PRECESSION_TABLE[PRECESSION_ENTRIES];
