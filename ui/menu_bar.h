// The menu bar along the top of the screen: the strip with the open row's value scale or list
// of choices, and the OK button 了解.
//
// Called by the main loop's draw phase while a row is open; step_from_scale by the menu
// commands.
#pragma once

#include <cstdint>

// Clicks with y below this lie in the menu bar (while a row is open).
constexpr int16_t MENU_BAR_CLICK_BOTTOM = 26;
// Clicks with x above this hit the OK button.
constexpr int16_t OK_BUTTON_CLICK_X = 590;
// x of scale position 0: a scale position is x - SCALE_LEFT.
constexpr int16_t SCALE_LEFT = 135;

// Draws the bar of the open row (1..8) on the drawing page and sets pending_value to
// NO_PENDING.
void draw_row_menu(int16_t row);

// The time step at a position of the time-step scale (0..429), in the time_step encoding:
// minutes, or YEAR_STEP_BASE plus years.
int32_t step_from_scale(int16_t position);
