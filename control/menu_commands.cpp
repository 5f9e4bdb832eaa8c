// The menu commands (see control/menu_commands.h).
#include "control/menu_commands.h"

#include "control/loop_state.h"
#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/console.h"
#include "sky/angle.h"
#include "ui/menu_bar.h"
#include "ui/mode_menu.h"
#include "ui/quit_menu.h"
#include "ui/status_panel.h"

namespace {

constexpr int16_t PREVIEW_COLOUR = CONSOLE_MAGENTA;  // a picked value not yet applied

// The scales count in the state record's units.
static_assert(MENU_SCALES[STATUS_ROW_DATE].units_per_pixel == MINUTES_PER_DAY, "a day a pixel");
static_assert(MENU_SCALES[STATUS_ROW_RA_AZIMUTH].units_per_pixel == UNITS_PER_DEGREE,
              "a degree a pixel");
static_assert(MENU_SCALES[STATUS_ROW_DEC_LATITUDE].units_per_pixel == UNITS_PER_DEGREE / 2,
              "half a degree a pixel");

// Mode row: the items start at these x (the mode label at SCALE_LEFT) and add these values.
constexpr int16_t GRID_ITEM_X = 278;
constexpr int16_t CONSTELLATION_ITEM_X = 390;
constexpr int16_t TRACE_ITEM_X = 486;
constexpr int32_t NEXT_MODE = 1;  // a carry out of the mode bits lands on 0x004, masked away

// True when a click at x picks a value on the row's scale.
// The Date row of a leap year of the Gregorian calendar is a day longer.
bool on_scale(int32_t row, int16_t x) {
  int32_t last = MENU_SCALES[row].last_x;
  if (row == STATUS_ROW_DATE) last += leap_days(program_state.calendar, program_state.year);
  return x >= SCALE_LEFT && x <= last;
}

// The value of the row's scale at x: (x - zero_x) * units_per_pixel.
int32_t scale_value(int32_t row, int16_t x) {
  return (x - MENU_SCALES[row].zero_x) * MENU_SCALES[row].units_per_pixel;
}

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
  if (row < STATUS_ROW_YEAR || row > LAST_MENU_ROW || !on_scale(row, x)) return;
  ProgramState& s = program_state;
  const int32_t minute = s.minute_of_year;
  switch (row) {
    case STATUS_ROW_DATE:  // the day changes, the time of day is kept
      s.pending_value = scale_value(row, x) + minute % MINUTES_PER_DAY;
      break;
    case STATUS_ROW_TIME:  // the time of day changes, the day is kept
      s.pending_value = scale_value(row, x) + (minute / MINUTES_PER_DAY) * MINUTES_PER_DAY;
      break;
    case STATUS_ROW_STEP:
      s.pending_value = step_from_scale(static_cast<int16_t>(x - SCALE_LEFT));
      break;
    case STATUS_ROW_MODE:
      s.pending_value = mode_item_value(x);
      draw_mode_menu(s.pending_value);
      break;
    default: s.pending_value = scale_value(row, x); break;  // year, R.A. or Azi., Dec. or Lat.
  }
}

// Copies a picked value into the record by row; the family of rows 7 and 8 is the present
// mode's.
void apply(int32_t row, int32_t v) {
  ProgramState& s = program_state;
  const bool planisphere = is_planisphere(s.display_flags);
  switch (row) {
    case STATUS_ROW_YEAR:  // the date kept (29 February a common year's 28th)
      s.minute_of_year = same_date_in_year(s.calendar, s.year, s.minute_of_year, v);
      s.year = v;
      break;
    case STATUS_ROW_DATE:
    case STATUS_ROW_TIME: s.minute_of_year = v; break;
    case STATUS_ROW_STEP: s.time_step = v; break;
    case STATUS_ROW_MODE: s.display_flags = v; break;
    case STATUS_ROW_RA_AZIMUTH:
      s.chart_ra = v;
      if (planisphere) s.view_azimuth = v;
      break;
    case STATUS_ROW_DEC_LATITUDE:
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
    if (open_row == STATUS_ROW_TITLE) {  // the main loop ends at the top of its next compute phase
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
  if (open_row == STATUS_ROW_TITLE) {
    if (x > QUIT_CHOICE_X) {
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
