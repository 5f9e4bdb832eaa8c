// The menu commands (see control/menu_commands.h).
#include "control/menu_commands.h"

#include "control/program_state.h"
#include "sky/angle.h"
#include "ui/menu_bar.h"
#include "ui/mode_menu.h"
#include "ui/quit_menu.h"
#include "ui/status_panel.h"

namespace {

// Status rows and their menus.
enum Row : int32_t {
  QUIT_ROW = 1,
  YEAR_ROW,
  DATE_ROW,
  TIME_ROW,
  STEP_ROW,
  MODE_ROW,
  RA_ROW,
  DEC_ROW
};

constexpr int16_t PREVIEW_COLOUR = 5;  // magenta: a picked value not yet applied

// The last accepted x of each row's scale; every scale starts at SCALE_LEFT.
constexpr int16_t YEAR_SCALE_LAST = 535;
constexpr int16_t DATE_SCALE_LAST = 499;
constexpr int16_t TIME_SCALE_LAST = 494;
constexpr int16_t STEP_SCALE_LAST = 563;
constexpr int16_t MODE_ITEMS_LAST = 557;
constexpr int16_t RA_SCALE_LAST = 494;
constexpr int16_t DEC_SCALE_LAST = 495;

// Year scale: 500 years a pixel, year 0 at x 335.
constexpr int16_t YEAR_ZERO_X = 335;
constexpr int32_t YEARS_PER_PIXEL = 500;
// Time scale: 4 minutes a pixel.
constexpr int32_t MINUTES_PER_PIXEL = 4;
// Declination scale: half a degree (91 units) a pixel, 0 at x 315.
constexpr int16_t DEC_ZERO_X = 315;
constexpr int32_t DEC_UNITS_PER_PIXEL = UNITS_PER_DEGREE / 2;

// Mode row: the items start at these x (the mode label at SCALE_LEFT) and add these values.
constexpr int16_t GRID_ITEM_X = 278;
constexpr int16_t CONSTELLATION_ITEM_X = 390;
constexpr int16_t TRACE_ITEM_X = 486;
constexpr int32_t NEXT_MODE = 1;  // a carry out of the mode bits lands on 0x004, masked away

// Quit row: clicks right of this flip the exit-screen choice.
constexpr int16_t SCREEN_CHOICE_ABOVE = 350;

bool on_scale(int16_t x, int16_t last) { return x >= SCALE_LEFT && x <= last; }

// The row-6 value for a click at x in 135..557, built on the value picked so far.
int32_t mode_item_value(int16_t x) {
  const ProgramState& s = program_state;
  const int32_t base = value_picked(s.pending_value) ? s.pending_value : s.display_flags;
  int32_t add = NEXT_MODE;
  if (x >= GRID_ITEM_X) add = FLAG_GRID;
  if (x >= CONSTELLATION_ITEM_X) add = FLAG_CONSTELLATIONS;
  if (x >= TRACE_ITEM_X) add = FLAG_TRACE;
  return (base + add) & FLAG_PERSISTENT_MASK;  // a set option carries into a masked bit
}

// Picks the value of a click at x on rows 2..8 into pending_value; outside the row's
// accepted range it stays as it was.
void pick(int32_t row, int16_t x) {
  ProgramState& s = program_state;
  const int32_t minute = s.minute_of_year;
  const int32_t p = x - SCALE_LEFT;
  switch (row) {
    case YEAR_ROW:
      if (on_scale(x, YEAR_SCALE_LAST)) s.pending_value = (x - YEAR_ZERO_X) * YEARS_PER_PIXEL;
      break;
    case DATE_ROW:
      if (on_scale(x, DATE_SCALE_LAST))
        s.pending_value = p * MINUTES_PER_DAY + minute % MINUTES_PER_DAY;
      break;
    case TIME_ROW:
      if (on_scale(x, TIME_SCALE_LAST))
        s.pending_value = p * MINUTES_PER_PIXEL + (minute / MINUTES_PER_DAY) * MINUTES_PER_DAY;
      break;
    case STEP_ROW:
      if (on_scale(x, STEP_SCALE_LAST)) s.pending_value = step_from_scale(static_cast<int16_t>(p));
      break;
    case MODE_ROW:
      if (on_scale(x, MODE_ITEMS_LAST)) {
        s.pending_value = mode_item_value(x);
        draw_mode_menu(s.pending_value);
      }
      break;
    case RA_ROW:
      if (on_scale(x, RA_SCALE_LAST)) s.pending_value = p * UNITS_PER_DEGREE;
      break;
    case DEC_ROW:
      if (on_scale(x, DEC_SCALE_LAST)) s.pending_value = (x - DEC_ZERO_X) * DEC_UNITS_PER_PIXEL;
      break;
  }
}

// Copies a picked value into the record by row; the family of rows 7 and 8 is the present
// mode's.
void apply(int32_t row, int32_t v) {
  ProgramState& s = program_state;
  const bool planisphere = is_planisphere(s.display_flags);
  switch (row) {
    case YEAR_ROW: s.year = v; break;
    case DATE_ROW:
    case TIME_ROW: s.minute_of_year = v; break;
    case STEP_ROW: s.time_step = v; break;
    case MODE_ROW: s.display_flags = v; break;
    case RA_ROW:
      s.chart_ra = v;
      if (planisphere) s.view_azimuth = v;
      break;
    case DEC_ROW:
      s.chart_dec = v;
      if (planisphere) s.latitude = v;
      break;
  }
}

}  // namespace

void handle_menu_click(int32_t& open_row, int16_t x, int16_t, int32_t& recompute, int32_t& quit,
                       int32_t& leave_wait) {
  ProgramState& s = program_state;
  if (x > OK_BUTTON_CLICK_X) {
    if (open_row == QUIT_ROW) {  // the main loop ends at the top of its next compute phase
      leave_wait = 1;
      quit = QUIT_REQUESTED;
      recompute = 1;
      return;
    }
    if (value_picked(s.pending_value)) apply(open_row, s.pending_value);
    leave_wait = 1;
    recompute = 1;
    quit = QUIT_RUNNING;
    open_row = 0;
    return;
  }
  if (open_row == QUIT_ROW) {
    if (x > SCREEN_CHOICE_ABOVE) {
      s.erase_on_exit = (s.erase_on_exit + 1) % 2;
      draw_quit_menu();
    }
  } else {
    pick(open_row, x);
    if (value_picked(s.pending_value))
      draw_status_row(static_cast<int16_t>(open_row), PREVIEW_COLOUR, s.pending_value);
  }
  leave_wait = 0;
  recompute = 0;
  quit = QUIT_RUNNING;
}
