// The menu bar's boxes: the strip along the top of the screen that every row's menu is drawn
// on, and the other boxes of the bar (the OK button, the scale bar).
//
// Called by the menu bar drawing (ui/menu_bar.h) for the whole bar, and by the mode and quit
// menus, which redraw the strip alone before their line.
#pragma once

#include <cstdint>

#include "data/sky_tables.h"

constexpr int16_t MENU_OUTLINE_COLOUR = PALETTE_WHITE;
constexpr int16_t MENU_INTERIOR_COLOUR = PALETTE_DARK_BLUE;

// A box (x1, y1)-(x2, y2) of the bar: MENU_INTERIOR_COLOUR inside a MENU_OUTLINE_COLOUR
// outline, on the drawing page.
void draw_menu_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Draws the strip of the menu bar (MENU_STRIP_LEFT..MENU_STRIP_RIGHT, data/screen_layout.h),
// covering whatever it showed.
void draw_menu_strip();
