// The bodies of the solar system the modern sky shows besides the stars, and the constants
// their theories share.
//
// The Sun is drawn as the catalog's Sun record (data/star_catalog.h: SUN_STAR); the Moon and
// the planets from the places of sky/body_places.h.
#pragma once

#include <cstdint>

#include "sky/angle.h"

enum Body { BODY_MOON, BODY_MERCURY, BODY_VENUS, BODY_MARS, BODY_JUPITER, BODY_SATURN, BODY_COUNT };

// The years the Moon's and the planets' theories are used for (Julian epochs of TT, whole
// years included): outside them the bodies are not computed nor drawn. The true Sun is
// computed at every year (sky/earth_heliocentric.h).
constexpr double BODY_FIRST_YEAR = -2000.0;
constexpr double BODY_LAST_YEAR = 3000.0;

constexpr double DAYS_PER_MILLENNIUM = 365250.0;  // Julian millennium
constexpr double KM_PER_AU = 149597870.7;         // the astronomical unit (IAU 2012)
constexpr double RADIANS_PER_ARCSEC = RADIANS_PER_DEGREE / 3600.0;
// The ratio of the Earth's mass to the Moon's (IERS conventions 2010).
constexpr double EARTH_MOON_MASS_RATIO = 81.30056;
// The Earth's equatorial radius, kilometres, and its flattening (the polar radius over the
// equatorial one is 1 - EARTH_FLATTENING).
constexpr double EARTH_RADIUS_KM = 6378.137;
constexpr double EARTH_FLATTENING = 1.0 / 298.257223563;
