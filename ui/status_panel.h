// The status panel: rows 2 to 8 of the text screen's top-left corner, showing the year, the
// date, the time, the time step, the mode and the two view angles.
//
// Called by the screen composition (every row, colour 7) and by the menu commands (the row
// being edited, colour 5, to preview a picked value).
#pragma once

#include <cstdint>

// Writes one value row to the text screen.
//   row     2..8
//   colour  console colour code 0..9
//   value   what the row shows, in the program state record's units
void draw_status_row(int16_t row, int16_t colour, int32_t value);
