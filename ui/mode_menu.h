// The mode and toggle menu of status row 6: one line naming the display mode and the state of
// the grid, the constellation lines and trace.
//
// Called by the menu bar drawing when row 6 opens, and by the menu commands after every click
// that changes the pending flags.
#pragma once

#include <cstdint>

// Draws the mode line for a display-flags value (only the mode and the three option bits of
// its low 16 bits matter).
void draw_mode_menu(int32_t flags);
