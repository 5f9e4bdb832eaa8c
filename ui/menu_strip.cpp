// The menu bar's boxes (see ui/menu_strip.h).
#include "ui/menu_strip.h"

#include "data/screen_layout.h"
#include "platform/glio.h"

// The fill hides earlier drawing, so ticks and text must come after their box.
void draw_menu_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  glio_line(x1, y1, x2, y2, MENU_OUTLINE_COLOUR, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE,
            MENU_INTERIOR_COLOUR);
}

// For row 6 this also wipes the scale bar.
void draw_menu_strip() { draw_menu_box(MENU_STRIP_LEFT, 0, MENU_STRIP_RIGHT, MENU_BAR_BOTTOM); }
