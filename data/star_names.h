// The names of the catalog's stars, by star number: what the hosts show of the star under the
// pointer and what the position export writes beside each star. The sky pass never reads it.
//
// Written by the generator tools/catalog/ (tools/catalog/star_names.h) from data/source/bsc5.dat
// and data/source/IAU-CSN.txt, the IAU Working Group on Star Names' list of approved names;
// do not edit data/star_names.cpp by hand.
#pragma once

#include <cstdint>

#include "data/catalog_format.h"

// Longest texts of the table in bytes, the terminating 0 apart; the generator stops on a
// longer one, so that readers can size their rows from these.
constexpr int32_t STAR_PROPER_NAME_MAX = 40;
constexpr int32_t STAR_DESIGNATION_MAX = 16;

// One star's names, UTF-8 texts, "" where the star has none.
struct StarName {
  const char* proper;       // IAU proper name: "Betelgeuse"; the Sun's entry is "Sun"
  const char* designation;  // Bayer letter in Greek with its superscript and constellation
                            // ("α Ori", "θ¹ Ori", "α² Cen"), else the Flamsteed number
                            // ("61 Cyg")
  int16_t v_centi;          // visual magnitude V in hundredths (Betelgeuse 50, the Sun -2674)
};

// ---- Globals of the names table ----

// The names of stars 0..STAR_COUNT - 1 in star number order (the order of the catalog), then
// the Sun's, entry SUN_STAR.
extern const StarName STAR_NAMES[STAR_COUNT + 1];
