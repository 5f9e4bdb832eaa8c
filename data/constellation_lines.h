// The constellation line list: the figures that the constellation drawing joins with dotted
// lines, as a list of signed 16-bit words read in order.
//
//   0 and above  star number (data/star_catalog.h); the line goes on to this star
//   LINE_BREAK   the next star starts a new stroke of the same figure
//   LINE_FIGURE_END  end of a figure; the next star starts a new stroke
//   LINE_LIST_END    end of the list
//
// A reader stops at LINE_LIST_END or after LINE_LIST_MAX_WORDS words, whichever comes first.
// Built by tools/catalog/ from the Western figures of data/source/clines.dat: one figure per
// constellation with at least one segment between catalog stars, its segments joined into
// as few strokes as the greedy walk finds; do not edit data/constellation_lines.cpp by hand.
#pragma once

#include <cstdint>

#include "data/catalog_format.h"
#include "data/star_catalog_layout.h"

// ---- Globals of the constellation line list ----

// The list, CONSTELLATION_LINE_WORDS words ending with LINE_LIST_END.
extern const int16_t CONSTELLATION_LINES[CONSTELLATION_LINE_WORDS];
