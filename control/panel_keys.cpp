// The panel keys' clicks (program_panel_key_click, platform/program.h): each key is a click at
// a point of the panel's step cells or of a navigation strip, as data/screen_layout.h lays
// them out.
#include "control/state/program_state.h"
#include "data/screen_layout.h"
#include "platform/program.h"

namespace {

// The step cells' row 9, in the middle of its height.
constexpr int STEP_CELL_Y = (STATUS_ROWS_BOTTOM + PANEL_STEP_RULE_Y) / 2;  // 136
// A point in the middle of each cell used: x 64..96 one step forward, 32..63 one step back,
// 97..123 fast forward.
constexpr int STEP_FORWARD_X = (STEP_BACKWARD_BELOW + STEP_FAST_FORWARD_ABOVE) / 2;  // 80
constexpr int STEP_BACK_X = (STEP_FAST_BACKWARD_BELOW + STEP_BACKWARD_BELOW) / 2;    // 48
constexpr int FAST_FORWARD_X = (STEP_FAST_FORWARD_ABOVE + PANEL_RIGHT) / 2;          // 110

// The strips: the middle of their width, and a turn or a tilt of 100 pixels from the middle
// of the view (24.7 degrees in a planisphere, 15.4 in a star chart).
constexpr int VIEW_MIDDLE_X = 320, VIEW_MIDDLE_Y = 200;
constexpr int STRIP_OFFSET = 100;
constexpr int BOTTOM_STRIP_Y = (BOTTOM_STRIP_ABOVE + 1 + 399) / 2;  // 392
constexpr int RIGHT_STRIP_X = (RIGHT_STRIP_ABOVE + 1 + 639) / 2;    // 632

static_assert(STEP_FORWARD_X > STEP_BACKWARD_BELOW && STEP_FORWARD_X <= STEP_FAST_FORWARD_ABOVE &&
                  STEP_BACK_X >= STEP_FAST_BACKWARD_BELOW && STEP_BACK_X < STEP_BACKWARD_BELOW &&
                  FAST_FORWARD_X > STEP_FAST_FORWARD_ABOVE && FAST_FORWARD_X < PANEL_RIGHT,
              "a panel key's click is not in its cell");

}  // namespace

bool program_panel_key_click(PanelKey key, int* x, int* y) {
  const bool planisphere = is_planisphere(program_state.display_flags);
  switch (key) {
    case PANEL_KEY_LEFT: *x = VIEW_MIDDLE_X - STRIP_OFFSET, *y = BOTTOM_STRIP_Y; return true;
    case PANEL_KEY_RIGHT: *x = VIEW_MIDDLE_X + STRIP_OFFSET, *y = BOTTOM_STRIP_Y; return true;
    case PANEL_KEY_UP: *x = RIGHT_STRIP_X, *y = VIEW_MIDDLE_Y - STRIP_OFFSET; return !planisphere;
    case PANEL_KEY_DOWN: *x = RIGHT_STRIP_X, *y = VIEW_MIDDLE_Y + STRIP_OFFSET; return !planisphere;
    case PANEL_KEY_RUN: *x = FAST_FORWARD_X, *y = STEP_CELL_Y; return true;
    case PANEL_KEY_STEP_BACK: *x = STEP_BACK_X, *y = STEP_CELL_Y; return true;
    case PANEL_KEY_STEP_FORWARD: *x = STEP_FORWARD_X, *y = STEP_CELL_Y; return true;
    default: return false;
  }
}
