// The constellation line list: the figures that the constellation drawing joins with dotted
// lines, as a list of signed 16-bit words read in order: star numbers (0 and above, see
// data/star_catalog.h), on to which the line goes, and the markers below.
//
// A reader stops at LINE_LIST_END or after LINE_LIST_MAX_WORDS words, whichever comes first.
// Built by tools/catalog/ from the Western figures of data/source/clines.dat: one figure per
// constellation with at least one segment between catalog stars, its segments joined into
// as few strokes as the greedy walk finds; do not edit data/constellation_lines.cpp by hand.
#pragma once

#include <cstdint>

#include "data/star_catalog_layout.h"

// Markers of the list; star numbers are 0 and above.
constexpr int16_t LINE_BREAK = -1;       // the next star starts a new stroke of the same figure
constexpr int16_t LINE_FIGURE_END = -2;  // end of a figure; the next star starts a new stroke
constexpr int16_t LINE_LIST_END = -3;    // end of the list
constexpr int32_t LINE_LIST_MAX_WORDS = 900;  // a reader never reads further

// ---- Globals of the constellation line list ----

// The list, CONSTELLATION_LINE_WORDS words ending with LINE_LIST_END.
extern const int16_t CONSTELLATION_LINES[CONSTELLATION_LINE_WORDS];
