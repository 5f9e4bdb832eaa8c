// The built-in star catalog: the 32 zone test points, 1615 stars and the Sun, as one table of
// signed 16-bit words (format: data/catalog_format.h), with the Bright Star Catalogue number
// of every star beside it.
//
// The table and STAR_HR are written by the generator tools/catalog/ from the sources in
// data/source/ (see data/source/README.md); do not edit data/star_catalog.cpp by hand.
#pragma once

#include <cstdint>

#include "data/catalog_format.h"
#include "data/star_catalog_layout.h"

// The one word of the table rewritten at run time: the Sun's longitude.
constexpr int32_t SUN_LONGITUDE_WORD = SUN_RECORD + 1;

// ---- Globals of the star catalog ----

// The catalog, STAR_CATALOG_WORDS signed 16-bit words: the records above and the
// terminating 0. Not const: the main loop rewrites STAR_CATALOG[SUN_LONGITUDE_WORD], the
// Sun's ecliptic longitude of date, before every sky pass.
extern int16_t STAR_CATALOG[STAR_CATALOG_WORDS];

// Bright Star Catalogue (HR) number of each star, indexed by star number 0..1615; entry
// SUN_STAR, the Sun, is 0. Not read by the sky pass; the position export names stars by it.
extern const int16_t STAR_HR[STAR_COUNT + 1];
