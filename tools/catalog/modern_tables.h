// The tables of the modern sky (data/modern_sky.h): each star's space motion at J2000 and the
// long-term precession, from ERFA, for the catalog generator.
#pragma once

#include <string>
#include <vector>

#include "tools/catalog/bright_star_source.h"

// Writes dst/modern_sky.cpp for the catalog's stars, given in star order (statistical
// parallaxes already given), and prints how closely the program's use of the tables follows
// ERFA: the interpolated precession against eraLtpb and the obliquity, every year of
// -PRECESSION_YEAR_LIMIT..PRECESSION_YEAR_LIMIT, and the stars' places against eraStarpm.
// Returns false, with a message, when either lies beyond its bound (the table step too coarse,
// or the places not ERFA's).
bool write_modern_tables(const std::vector<BscStar>& stars, const std::string& dst);
