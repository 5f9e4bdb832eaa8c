// The constellation figures as dotted grey-violet lines between the screen places of their
// stars.
//
// Called by the screen composition after the grid and before the stars, only when
// FLAG_CONSTELLATIONS is set and the sky is dark (shade 0).
#pragma once

#include <cstdint>

// Draws the figures of CONSTELLATION_LINES (data/constellation_lines.h) on the drawing page.
void draw_constellations();

// Draws the figures of a line list of words words, in the form of CONSTELLATION_LINES.
// The pen starts up; each word in turn:
//   LINE_LIST_END            ends the drawing, as does having read LINE_LIST_MAX_WORDS words or
//                            the whole list
//   any other negative word  lifts the pen
//   star number v            lifts the pen when star_x[v] is HIDDEN_X_LIMIT or more; else with
//                            the pen up puts it down at (star_x[v], star_y[v]), and with the
//                            pen down draws a dotted segment (colour 4, style AAAAh) from the
//                            pen to there, where the pen then stays
// Star numbers must lie below STAR_CACHE_ENTRIES. A place beyond the screen's edge is still a
// valid end: the graphics kit clips the segment.
void draw_line_list(const int16_t* list, int32_t words);
