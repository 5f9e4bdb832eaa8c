// The exit sequence (see control/exit_sequence.h).
#include "control/exit_sequence.h"

#include "control/loop_state.h"
#include "control/state/program_state.h"
#include "data/screen_layout.h"
#include "data/sky_tables.h"
#include "platform/console.h"
#include "platform/glio.h"
#include "platform/mouse.h"

namespace {

constexpr int16_t BACKGROUND_COLOUR = PALETTE_BLACK;  // the sky background
constexpr int16_t OUTLINE_COLOUR = PALETTE_WHITE;

// Console sequences (\x1b is ESC): text screen cleared, white text, cursor shown; the same
// without the clearing; cursor to row 23, column 1, white text, cursor shown.
const char* const ERASED_TEXT_SCREEN = "\x1b[2J\x1b[37m\x1b[>5l";
const char* const KEPT_TEXT_SCREEN = "\x1b[37m\x1b[>5l";
const char* const KEPT_PICTURE_TEXT = "\x1b[23;01H\x1b[37m\x1b[>5l";

}  // namespace

void exit_sequence() {
  mouse_close();
  if (program_state.erase_on_exit != 0) {
    glio_close();
    console_printf("%s", quit_state == QUIT_NO_MOUSE ? KEPT_TEXT_SCREEN : ERASED_TEXT_SCREEN);
    return;
  }
  console_printf("%s", KEPT_PICTURE_TEXT);
  // The menu bar area, filled and outlined in the background colour.
  glio_line(MENU_STRIP_LEFT, 0, OK_BUTTON_RIGHT, MENU_BAR_BOTTOM, BACKGROUND_COLOUR,
            GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE, BACKGROUND_COLOUR);
  // The status panel's box: background inside its white outline.
  if (quit_state != QUIT_NO_MOUSE)
    glio_line(0, 0, PANEL_RIGHT, PANEL_BOTTOM, OUTLINE_COLOUR, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE,
              BACKGROUND_COLOUR);
}
