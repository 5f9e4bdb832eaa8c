// The rigorous place of a Bright Star Catalogue star in any year: its space motion (ERFA
// eraStarpm: J2000 place, proper motion, parallax and radial velocity; straight-line motion
// with light time), in the ICRS. A star without a usable parallax gets a statistical one
// first (give_parallaxes), so that its proper motion is kept. The catalog generator fits its
// records to these places; the accuracy report measures the program's sky against them.
#pragma once

#include <vector>

#include "tools/catalog/bright_star_source.h"
#include "tools/catalog/measure.h"

constexpr double JD_J2000 = 2451545.0;    // Julian date of J2000.0
constexpr double JD_J1900 = 2415020.0;    // Julian date of J1900.0
constexpr double DAYS_PER_YEAR = 365.25;  // Julian year

// Days from J2000.0 to the Julian epoch of a year.
inline double jd_offset(double year) { return (year - 2000.0) * DAYS_PER_YEAR; }

// A star whose catalogued parallax is blank, zero or negative gets a statistical one: the
// distance at which its V gives the median absolute magnitude of the catalogue's stars of its
// spectral class that have a parallax above 0. Its radial velocity is dropped, since what it
// does to the path depends on the distance. ERFA would put such a star at a default distance
// so great that its proper motion exceeds half the speed of light, and then zero its space
// motion: the star would never move. With no radial velocity the path on the sky, the angle
// atan(proper motion * t) along a great circle, hardly depends on the distance chosen.
// Returns the median absolute magnitude of each spectral class. A star of a class of which no
// star has a parallax stops the tool.
std::vector<double> give_parallaxes(std::vector<BscStar>* stars);

// Stops the tool unless an ERFA call returned status 0. Every star has a parallax above 0 once
// give_parallaxes has run, so no distance is overridden, and no speed reaches the limit beyond
// which ERFA would zero the space motion: any other status is a fault of the source.
void require_erfa_ok(int status, const char* call, const BscStar& s);

// Proper motion in right ascension as ERFA takes it: radians a year of right ascension.
double pm_ra_radians(const BscStar& s);

// Direction of a star at a year (Julian epoch), in the ICRS, from its space motion.
Vec3 icrs_direction(const BscStar& s, double year);
