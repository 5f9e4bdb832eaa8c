// The 88 constellations by their IAU names, and which figures of the line list belong to which:
// what the names on the chart write at each figure and what a star's designation is read
// against when a person types one ("α Lyr", "alpha Lyrae"). The sky pass never reads it.
//
// Written by the generator tools/catalog/ (tools/catalog/constellation_names.h) from
// data/source/constellations.txt, the IAU's list of the constellations, and the figures of
// data/constellation_lines.cpp; do not edit data/constellation_names.cpp by hand.
#pragma once

#include <cstdint>

#include "data/star_catalog_layout.h"

constexpr int32_t CONSTELLATION_COUNT = 88;  // the IAU's constellations
// Longest name or genitive in bytes, the terminating 0 apart; the generator stops on a longer
// one, so that readers can size their rows from it.
constexpr int32_t CONSTELLATION_NAME_MAX = 24;

// One constellation's names, UTF-8.
struct Constellation {
  const char* abbreviation;  // the three letters of the designations: "Lyr", "CVn", "Boo"
  const char* name;          // "Lyra", "Canes Venatici", "Boötes"
  const char* genitive;      // "Lyrae", "Canum Venaticorum", "Boötis"
  const char* ank_name;      // the name in ASCII, as the machine's 8 x 16 characters write
                             // it on the chart: "Bootes"
};

// One figure of the line list (data/constellation_lines.h): the words first_word up to, not
// including, end_word of CONSTELLATION_LINES, ending with LINE_FIGURE_END (the last figure's
// with LINE_LIST_END) at end_word.
struct ConstellationFigure {
  int16_t constellation;  // index into CONSTELLATIONS
  int16_t first_word;
  int16_t end_word;
};

// ---- Globals of the constellation names ----

// The 88, in the order of the IAU's list of abbreviations (alphabetical by name).
extern const Constellation CONSTELLATIONS[CONSTELLATION_COUNT];
// The figures in the order of the line list; Serpens has two (Caput and Cauda).
extern const ConstellationFigure CONSTELLATION_FIGURES[CONSTELLATION_FIGURE_COUNT];
