// The astronomer's time scales of the modern sky: TT from UT (delta T), and the Earth's turn
// against the stars (the Greenwich mean sidereal angle) at a UT.
//
// Called by program control when it makes the instant of a frame (control/sky_instant.h),
// and by the tests and tools that need an instant of their own.
#pragma once

#include "sky/sky_instant.h"

constexpr double J2000_JD = 2451545.0;  // JD TT of the epoch J2000.0
constexpr double DAYS_PER_JULIAN_CENTURY = 36525.0;
constexpr double SECONDS_PER_DAY = 86400.0;
constexpr double DAYS_PER_GREGORIAN_YEAR = 365.2425;

// delta T = TT - UT in seconds at a year given as a decimal Gregorian year (2000.0 is the
// start of 2000, 2000.5 its middle).
//   -1999..3000: the polynomials of Espenak and Meeus (2006, NASA's Five Millennium Canon of
//     Solar Eclipses), piece by piece; 2000.0 gives 63.86 s, 1900.0 -2.79 s.
//   Before -1999 and after 3000: their long-term parabola -20 + 32 u^2 s, u = (y - 1820) / 100
//     centuries, which the polynomials themselves use before -500 and after 2150, so that it
//     joins them without a jump.
// Notes:
//   1. Beyond the centuries of records the value is a model of the tides' braking of the
//      Earth, not a measurement; at -100000 it is about a year.
//   2. NaN gives NaN.
double delta_t_seconds(double year);

// The Earth rotation angle at the Julian date UT1 ut_day + ut_fraction (IAU 2000, as ERFA's
// eraEra00), radians 0..2 pi.
double earth_rotation_angle(double ut_day, double ut_fraction);

// The Greenwich mean sidereal angle, radians 0..2 pi, at the Julian dates UT1 and TT given as
// split pairs (UT1 is taken as UT).
//   TT within MEAN_SIDEREAL_IAU_FIRST..MEAN_SIDEREAL_IAU_LAST (Julian epochs): IAU 2006, the
//     Earth rotation angle plus the precession of the equinox in right ascension as the
//     polynomial of Capitaine et al. (2003) gives it; as ERFA's eraGmst06 to a few
//     microarcseconds.
//   Outside: the Earth rotation angle plus that polynomial's value at the nearer end, plus the
//     long-term precession since then: the general precession in longitude of the
//     long-term model of the star places (data/modern_sky.h, Vondrak et al. 2011), measured
//     between the two equinoxes on the ecliptic of J2000, times the cosine of the mean
//     obliquity of the date. So the angle joins the IAU one without a jump, and local mean
//     time stays the hour angle of the mean Sun referred to the equinox the stars are
//     referred to.
double mean_sidereal_angle(double ut_day, double ut_fraction, double tt_day, double tt_fraction);
constexpr double MEAN_SIDEREAL_IAU_FIRST = 1000.0;
constexpr double MEAN_SIDEREAL_IAU_LAST = 3000.0;

// The Julian epoch of a Julian date given as a split pair: 2000 + (jd - J2000_JD) / 365.25.
double julian_epoch(double day, double fraction);

// An instant at a Julian epoch of TT, for a caller that knows only the year of the stars:
// tt_epoch = star_year = epoch exactly, the Julian dates of that TT and of the UT delta T before
// it, the longitude and latitude 0, the sidereal angle of that UT.
SkyInstant instant_at_epoch(double epoch);
