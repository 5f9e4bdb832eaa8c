// The menu commands: a left click in the menu bar of the open status row picks a value on the
// row's scale or list, keeps it in pending_value and previews it on the status row; the OK
// button (了解, every x above OK_BUTTON_CLICK_X) applies it to the state record. On the quit
// row a click flips the exit-screen choice 消去/保存 and OK ends the program.
//
// Called by the main loop's input wait for a left click in the menu bar while a row is open.
#pragma once

#include <cstdint>

// What a click on each row picks (x the pointer's x; outside the accepted x nothing), by the
// rows' scales of MENU_SCALES (data/screen_layout.h):
//   2 Year    135..535  (x - 335) * 500
//   3 Date    135..499  (x - 135) * 1440 + minute_of_year mod 1440  (the time of day kept)
//   4 Time    135..494  (x - 135) * 4 + (minute_of_year / 1440) * 1440  (the day kept)
//   5 Step    135..563  step_from_scale(x - 135)
//   6 Mode    135..557  the picked (or present) flags plus 1 (mode), 0x10 (grid), 0x40
//                       (constellations) or 0x100 (trace) by item, ANDed with 0x153
//   7 R.A./Azi. 135..494  (x - 135) * 182
//   8 Dec./Lat. 135..495  (x - 315) * 91
// Arguments: open_row 1..8, the pointer x and y (y is not used), and the main loop's
// recompute, quit (quit_state) and leave_wait, set here:
//   OK on row 1            leave_wait, quit_state, recompute 1 (the program ends)
//   OK on rows 2..8        the picked value, if any, into its field (rows 7 and 8 also
//                          into view_azimuth and latitude in the planisphere modes); then
//                          leave_wait 1, recompute 1, quit_state 0, open_row 0
//   any other click        leave_wait, recompute, quit_state 0: back to waiting, no redraw
// mod and / truncate toward zero.
void handle_menu_click(int32_t& open_row, int16_t x, int16_t y, int32_t& recompute, int32_t& quit,
                       int32_t& leave_wait);
