// The menu bar along the top of the screen: the strip with the open row's value scale or list
// of choices, and the OK button 了解.
//
// Called by the main loop's draw phase while a row is open; step_from_scale by the menu
// commands.
#pragma once

#include <cstdint>

#include "data/screen_layout.h"  // the bar, its scales and its click regions

// The time-step scale's positions, 0..429: minutes from 0, hours from 71, days from 126,
// years from 229 up to 100000 years at 429.
constexpr int16_t STEP_SCALE_POSITIONS = 430;

// Draws the bar of the open row (1..8) on the drawing page and sets pending_value to
// NO_PENDING: the strip, the OK button with 了解, and by row
//   1  the quit prompt (draw_quit_menu)
//   2  the year scale, -100000..100000 at 500 years a pixel, labels -10 .. 10 and "*10^4"
//   3  the date scale, a pixel a day from 1 January at x 135, the month numbers
//   4  the time scale, 4 minutes a pixel, an hour a tick, labels 0 .. 24
//   5  the time-step scale, logarithmic in four unit ranges labelled min, hr, day, yr
//   6  the mode menu (draw_mode_menu) of the present display_flags
//   7  the angle scale, a degree a pixel: the hours 0 .. 24 in the star-chart modes, the
//      compass points N .. N in the planisphere modes
//   8  the declination or latitude scale, half a degree a pixel, labels -90 .. 90
// Every row but 1 has the scale bar (135, 4)-(R, 14) drawn first, R the row's bar_right of
// MENU_SCALES: 535, 500, 564 for rows 2, 3, 5 and 495 for the others (row 6's menu covers it
// at once). Any other row draws the strip, the OK button and the bar (to BAR_RIGHT) alone.
void draw_row_menu(int16_t row);

// The time step at a position of the time-step scale (0..429), in the time_step encoding:
// minutes, or YEAR_STEP_BASE plus years. The position picks a unit range, a decade within it
// and one of twenty mantissas 1.0 .. 9.0 of that decade: 0 gives 1 minute, 71 one hour, 126
// one day, 228 350 days, 229 one year, 428 90000 years, 429 100000 years. Positions outside
// 0..429 count as the nearer end.
int32_t step_from_scale(int16_t position);
