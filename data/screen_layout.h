// The screen's layout: where the status panel, its rows and step cells, the menu bar with its
// scales and the two navigation strips lie, in pixels (x 0..639 to the right, y 0..399 down).
//
// Read by the drawing of the panel, the menu bar and the stars (ui/, draw/), by the main loop's
// and the menu commands' click dispatch (control/) and by the exit sequence, so that a place
// drawn and the place clicked are one fact. Where a click region and a drawn box differ by a
// pixel, the original did so and the program keeps it; each such rule says so below.
#pragma once

#include <cstdint>

// ---- The status panel ----------------------------------------------------------------------

// The panel's rows, 16 pixels each from the top: text row n covers y 16 (n - 1) .. 16 n - 1.
constexpr int16_t STATUS_ROW_TITLE = 1;  // the title line; its menu is the quit prompt
constexpr int16_t STATUS_ROW_YEAR = 2;
constexpr int16_t STATUS_ROW_DATE = 3;
constexpr int16_t STATUS_ROW_TIME = 4;
constexpr int16_t STATUS_ROW_STEP = 5;
constexpr int16_t STATUS_ROW_MODE = 6;
constexpr int16_t STATUS_ROW_RA_AZIMUTH = 7;    // R.A. in the star-chart modes, Azi. otherwise
constexpr int16_t STATUS_ROW_DEC_LATITUDE = 8;  // Dec. in the star-chart modes, Lat. otherwise
constexpr int16_t STATUS_ROW_BUTTONS = 9;       // the four step cells, drawn in the graphics plane
constexpr int16_t LAST_MENU_ROW = STATUS_ROW_DEC_LATITUDE;  // rows 1..8 open a menu bar
constexpr int16_t STATUS_ROW_HEIGHT = 16;
// y below this lies on one of the nine rows (144).
constexpr int16_t STATUS_ROWS_BOTTOM = STATUS_ROW_BUTTONS * STATUS_ROW_HEIGHT;

// The panel's box (0, 0)-(PANEL_RIGHT, PANEL_BOTTOM), a colour-1 interior in a colour-7
// outline, with a rule under the title row and one over the step cells. A click is on the
// panel at x below PANEL_RIGHT and y below STATUS_ROWS_BOTTOM; the stars leave x 0..PANEL_RIGHT,
// y 0..STATUS_ROWS_BOTTOM free. The outline's right column and its bottom two rows are the
// original's: they take no click, and the stars stop short of the bottom row.
constexpr int16_t PANEL_RIGHT = 124, PANEL_BOTTOM = 145;
constexpr int16_t PANEL_TITLE_RULE_Y = 15;
constexpr int16_t PANEL_STEP_RULE_Y = (STATUS_ROW_BUTTONS - 1) * STATUS_ROW_HEIGHT;  // 128

// The step cells of row 9, divided by short rules at these x. A click at x 0..31 steps fast
// backward, 32..63 once backward, 64..96 once forward (the rule at 96 with it), 97..123 fast
// forward.
constexpr int32_t STEP_CELL_RULES = 3;
constexpr int16_t STEP_CELL_RULE_X[STEP_CELL_RULES] = {32, 64, 96};
constexpr int16_t STEP_FAST_BACKWARD_BELOW = STEP_CELL_RULE_X[0];
constexpr int16_t STEP_BACKWARD_BELOW = STEP_CELL_RULE_X[1];
constexpr int16_t STEP_FAST_FORWARD_ABOVE = STEP_CELL_RULE_X[2];

// ---- The menu bar --------------------------------------------------------------------------

// The strip (126, 0)-(588, 25) and the OK button (592, 0)-(639, 25): colour 1 inside a
// colour-7 outline. While a row is open, clicks with y below MENU_BAR_CLICK_BOTTOM lie in the
// bar (a pixel below its outline, as the original had it), and those with x above
// OK_BUTTON_CLICK_X hit the OK button.
constexpr int16_t MENU_STRIP_LEFT = 126, MENU_STRIP_RIGHT = 588;
constexpr int16_t OK_BUTTON_LEFT = 592, OK_BUTTON_RIGHT = 639;
constexpr int16_t MENU_BAR_BOTTOM = 25;
constexpr int16_t MENU_BAR_CLICK_BOTTOM = 26;
constexpr int16_t OK_BUTTON_CLICK_X = 590;

// x of scale position 0: every scale starts here, and a scale position is x - SCALE_LEFT.
constexpr int16_t SCALE_LEFT = 135;
// The scale bar's right end on every row without an end of its own in MENU_SCALES.
constexpr int16_t BAR_RIGHT = 495;

// One row's scale. A click at x in SCALE_LEFT..last_x picks (x - zero_x) * units_per_pixel
// (the date and time rows add the part of minute_of_year they keep; the step and mode rows
// read their positions otherwise: units_per_pixel 0).
//
// The last accepted x is one left of the bar's end where the end is no value of its own: the
// date scale's 500 would be day 365, the time's and the angle's 495 are 24:00 and 360 degrees,
// the first value again, and the step scale's 564 carries the tick of 100000 years, which the
// original drew but let no click pick. The year and declination scales differ by design: they
// are closed ranges whose end is a value (100000 years, +90 degrees), so last_x is the bar's
// end itself.
// The units per pixel are the calendar's minutes of a day and the binary angle's units of a
// degree (UNITS_PER_DEGREE), which the menu commands check them against.
struct MenuScale {
  int16_t bar_right;        // x of the bar's right end (its outline)
  int16_t last_x;           // the last x that picks a value
  int16_t zero_x;           // x of the value 0
  int32_t units_per_pixel;  // of the row's value: years, minutes or binary-angle units
};
constexpr MenuScale MENU_SCALES[LAST_MENU_ROW + 1] = {
    {BAR_RIGHT, 0, SCALE_LEFT, 0},      // 0: no row
    {BAR_RIGHT, 0, SCALE_LEFT, 0},      // 1: the quit prompt, no bar (its choice: QUIT_CHOICE_X)
    {535, 535, 335, 500},               // 2: year, -100000..100000, 500 years a pixel
    {500, 499, SCALE_LEFT, 1440},       // 3: date, a day a pixel
    {BAR_RIGHT, 494, SCALE_LEFT, 4},    // 4: time of day, 4 minutes a pixel
    {564, 563, SCALE_LEFT, 0},          // 5: time step, logarithmic (step_from_scale)
    {BAR_RIGHT, 557, SCALE_LEFT, 0},    // 6: the mode menu's items, which cover the bar
    {BAR_RIGHT, 494, SCALE_LEFT, 182},  // 7: R.A. or Azi., a degree a pixel
    {BAR_RIGHT, 495, 315, 91},          // 8: Dec. or Lat., half a degree a pixel
};

// The quit prompt: a click right of this flips the exit-screen choice 消去 / 保存.
constexpr int16_t QUIT_CHOICE_X = 350;

// ---- The navigation strips -----------------------------------------------------------------

// With no row open, a click with y above BOTTOM_STRIP_ABOVE turns the view left or right; in
// the star-chart modes one with x above RIGHT_STRIP_ABOVE tilts it up or down.
constexpr int16_t BOTTOM_STRIP_ABOVE = 385;
constexpr int16_t RIGHT_STRIP_ABOVE = 625;
