// The status panel: rows 2 to 8 of the text screen's top-left corner, showing the year, the
// date, the time, the time step, the mode and the two view angles.
//
// Called by the screen composition (every row, colour 7) and by the menu commands (the row
// being edited, colour 5, to preview a picked value).
#pragma once

#include <cstdint>

#include "data/screen_layout.h"  // the rows STATUS_ROW_*

// Writes one value row to the text screen, from column 2, in console colour colour.
//   row     STATUS_ROW_YEAR .. STATUS_ROW_DEC_LATITUDE; any other row only moves the cursor
//           there and sets the colour
//   colour  console colour code 0..9
//   value   what the row shows, in the program state record's units:
//     2  year                   "Year %7ld" (a year of 0 prints the digit 0)
//     3  minute of the year     "Date   %2d/%2d", month and day; beyond the year's end the days
//                               count on past 12/31, before its start down from 1/0
//     4  minute of the year     "Time   %2d:%2d", the signed remainder of a day
//     5  time step              "Step %6ld%3s", the count and min, hr, day or yr; every step
//                               above YEAR_STEP_BASE shows its years
//     6  display flags          "Mode  " and 　星図 or 早見盤 by the value's own mode
//     7  binary angle           "R.A.   %2dh%2dm" or "Azi.     %3dﾟ" by the present mode
//     8  binary angle           "Dec.  " or "Lat.  " by the present mode, " %5.1lfﾟ" and a
//                               newline
// Angles become degrees by dividing by 182 (truncating for rows 7, in doubles for row 8).
void draw_status_row(int16_t row, int16_t colour, int32_t value);
