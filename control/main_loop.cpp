// The main loop (see control/main_loop.h).
#include "control/main_loop.h"

#include "control/menu_commands.h"
#include "control/navigation.h"
#include "control/sky_instant.h"
#include "control/sky_view.h"
#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "control/typed_values.h"
#include "data/screen_layout.h"
#include "data/sky_tables.h"
#include "data/star_catalog.h"
#include "platform/console.h"
#include "platform/glio.h"
#include "platform/mouse.h"
#include "platform/ports.h"
#include "platform/program.h"
#include "platform/typed_entry.h"
#include "sky/graticule_pass.h"
#include "sky/modern_sky.h"
#include "sky/precession.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "ui/menu_bar.h"
#include "ui/screen_composition.h"
#include "ui/ui_globals.h"

static_assert(MODE_CHART_2 == MODE_EQUINOX_2000, "star chart 2 is the sky pass's equinox of 2000");
static_assert(YEAR_LIMIT <= PRECESSION_YEAR_LIMIT, "the modern sky's tables cover every year");

namespace {

// Twilight shade of MODE_PLANISPHERE_1 from the Sun's X (16384 sin altitude): X / 400 + 12,
// held to 0..15 (12 at the horizon, 0 from X = -4800, 15 from X = 1200).
constexpr int32_t SHADE_X_PER_STEP = 400;
constexpr int32_t SHADE_AT_HORIZON = 12;
constexpr int16_t SHADE_DARKEST = 0;
constexpr int16_t SHADE_BRIGHTEST = 15;

constexpr char CLEAR_TEXT_SCREEN[] = "\x1b[2J";  // every cell blank, the cursor home

// The pixel set to the background before every wait (the screen's bottom-right corner).
constexpr int16_t CORNER_X = 639, CORNER_Y = 399;

enum Region { SKY, OUTSIDE, MENU_BAR, STATUS_PANEL, BOTTOM_STRIP, RIGHT_STRIP };

int16_t display_mode() { return static_cast<int16_t>(program_state.display_flags & FLAG_MODE); }

// The end asked for by the person (the window closed, the script run out): the program ends
// as the quit row's OK with 消去 would. True once it has been asked for.
bool take_end_request() {
  if (!machine_end_requested()) return false;
  quit_state = QUIT_REQUESTED;
  program_state.erase_on_exit = 1;
  return true;
}

// The sky the person asked for (machine_take_sky_request): the record's date and time are
// carried into its calendar with the same month, day and time (29 February becomes the 28th
// in the original's year), an open menu is closed. True when a sky was asked for.
bool take_sky_request() {
  ProgramSky sky;
  if (!machine_take_sky_request(&sky)) return false;
  ProgramState& s = program_state;
  const int32_t calendar = sky == SKY_MODERN ? CALENDAR_GREGORIAN : CALENDAR_365;
  s.minute_of_year = same_date_in_calendar(s.calendar, calendar, s.year, s.minute_of_year);
  s.calendar = calendar;
  shown_sky = sky;
  s.pending_value = NO_PENDING;
  loop_state.open_row = 0;
  return true;
}

// ---- 1. Compute ---------------------------------------------------------------------------

void compute_sky() {
  const ProgramState& s = program_state;
  const int16_t mode = display_mode();
  const SkyView v = sky_view(s);
  STAR_CATALOG[SUN_LONGITUDE_WORD] = sun_longitude(v.sun_minute);

  if (shown_sky == SKY_MODERN) {
    modern_sky_pass(v.instant, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  } else {
    sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
    hide_bodies();  // the original sky has no Moon and no planets
  }

  // The Sun was the last point projected; the graticule pass overwrites last_view_x.
  int32_t shade = last_view_x / SHADE_X_PER_STEP + SHADE_AT_HORIZON;
  if (shade < SHADE_DARKEST) shade = SHADE_DARKEST;
  if (shade > SHADE_BRIGHTEST) shade = SHADE_BRIGHTEST;
  loop_state.sky_shade = mode == MODE_PLANISPHERE_1 ? static_cast<int16_t>(shade) : SHADE_DARKEST;

  if (s.display_flags & FLAG_GRID) graticule_pass(mode);
  loop_state.caches_stale = false;
}

// ---- 2. Draw ------------------------------------------------------------------------------

void draw_phase() {
  LoopState& l = loop_state;
  if (l.open_row != 0) {
    draw_row_menu(static_cast<int16_t>(l.open_row));  // straight onto the page on the screen
    return;
  }
  if (l.caches_stale) compute_sky();  // a full redraw shows the caches of the state it shows
  int16_t clear = 0;
  const int32_t tracing = FLAG_TRACE | FLAG_RUNNING;
  if ((program_state.display_flags & tracing) != tracing) {
    const int16_t page = l.draw_page;
    l.draw_page = l.spare_page;
    l.spare_page = page;
    port_out(PORT_DRAWING_PAGE, static_cast<uint8_t>(l.draw_page));  // the page not shown
    clear = 1;
  }
  compose_screen(l.sky_shade, clear);
  port_out(PORT_DISPLAY_PAGE, static_cast<uint8_t>(l.draw_page));
}

// ---- 3. Run check -------------------------------------------------------------------------

// True while a continuous run goes on (the input wait is skipped).
bool run_check() {
  LoopState& l = loop_state;
  if (l.run_mode == RUN_NONE) {
    mouse_wait_release();
    return false;
  }
  if (l.run_mode == RUN_STARTED) {
    l.run_mode = RUN_GOING;
    mouse_wait_release();  // the click that started the run is let go
  }
  int16_t left_state, left_count, right_state, right_count, x, y;
  mouse_left_press(&left_state, &left_count, &x, &y);
  mouse_right_press(&right_state, &right_count, &x, &y);
  const int32_t presses = left_count + right_count + (left_state != 0) + (right_state != 0);
  // A value typed during the run stops it as a click would, and is taken by the input wait
  // that follows.
  if (presses > 0 || entry_waiting()) {  // the click that stops the run does nothing else
    l.recompute = 0;
    l.run_mode = RUN_NONE;
    mouse_wait_release();
  }
  return l.run_mode != RUN_NONE;
}

// ---- 4. Input wait ------------------------------------------------------------------------

Region region_of(int16_t x, int16_t y) {
  const bool row_open = loop_state.open_row != 0;
  Region r = row_open ? OUTSIDE : SKY;
  if (row_open && y < MENU_BAR_CLICK_BOTTOM) r = MENU_BAR;
  if (x < PANEL_RIGHT && y < STATUS_ROWS_BOTTOM) r = STATUS_PANEL;
  if (!row_open && y > BOTTOM_STRIP_ABOVE) r = BOTTOM_STRIP;
  if (!row_open && x > RIGHT_STRIP_ABOVE && !is_planisphere(program_state.display_flags))
    r = RIGHT_STRIP;
  return r;
}

void status_panel_click(int16_t x, int16_t y) {
  LoopState& l = loop_state;
  l.step_direction = 0.0;
  program_state.pending_value = NO_PENDING;
  l.run_mode = RUN_NONE;
  const int32_t row = y / STATUS_ROW_HEIGHT + 1;
  if (row <= LAST_MENU_ROW) {
    l.open_row = row;  // also when another row was open
    return;
  }
  if (l.open_row != 0) {  // the step buttons while a row is open only close it
    l.open_row = 0;
    return;
  }
  program_state.display_flags |= FLAG_RUNNING;
  l.step_direction = x < STEP_BACKWARD_BELOW ? -1.0 : 1.0;
  l.run_mode =
      (x < STEP_FAST_BACKWARD_BELOW || x > STEP_FAST_FORWARD_ABOVE) ? RUN_STARTED : RUN_NONE;
  int16_t state, count, px, py;  // read to clear the driver's press counts
  mouse_left_press(&state, &count, &px, &py);
  mouse_right_press(&state, &count, &px, &py);
  l.recompute = 1;
}

void left_click(int16_t x, int16_t y) {
  LoopState& l = loop_state;
  l.recompute = 0;
  program_state.display_flags &= FLAG_CLEAR_RUNNING;
  switch (region_of(x, y)) {
    case STATUS_PANEL: status_panel_click(x, y); return;
    case MENU_BAR:
      handle_menu_click(l.open_row, x, y, l.recompute, quit_state, l.leave_wait);
      return;
    case OUTSIDE:  // only the pending value is dropped; the bar is drawn again
      program_state.pending_value = NO_PENDING;
      return;
    case BOTTOM_STRIP: turn_view(x, y); break;
    case RIGHT_STRIP: tilt_view(x, y); break;
    case SKY: recentre_view(x, y); break;
  }
  l.open_row = 0;
  l.recompute = 1;
  l.step_direction = 0.0;
  l.run_mode = RUN_NONE;
}

// Opens the quit bar when nothing is open, closes whatever bar is open. Handled after a left
// click of the same wait, whose recomputation it cancels.
void right_click() {
  LoopState& l = loop_state;
  program_state.display_flags &= FLAG_CLEAR_RUNNING;
  l.leave_wait = 1;
  if (l.recompute != 0) l.caches_stale = true;  // what the left click changed is not computed
  l.recompute = 0;
  quit_state = QUIT_RUNNING;
  program_state.pending_value = NO_PENDING;
  l.run_mode = RUN_NONE;
  l.open_row = l.open_row == 0 ? 1 : 0;
}

// A value typed into the host's boxes, taken as a menu's OK takes a picked value: the menu
// closes, the time does not move, and the sky is recomputed (or, for a switch of the
// language, only drawn again). A refused entry leaves everything as it was and the wait goes on.
void typed_entry() {
  LoopState& l = loop_state;
  TypedEntry entry;
  entry_take(&entry);
  const TypedResult result = take_typed_entry(entry);
  if (result == TYPED_REFUSED) {
    l.leave_wait = 0;
    return;
  }
  program_state.display_flags &= FLAG_CLEAR_RUNNING;
  program_state.pending_value = NO_PENDING;
  l.open_row = 0;
  l.run_mode = RUN_NONE;
  l.step_direction = 0.0;
  l.leave_wait = 1;
  l.recompute = result == TYPED_APPLIED ? 1 : 0;
  // The rows of one language are not as wide as those of the other: the text screen is
  // cleared, and the full redraw that follows writes every row again in the new one.
  if (result == TYPED_REDRAW) console_printf("%s", CLEAR_TEXT_SCREEN);
}

// Waits for clicks (and typed values) and dispatches them until one leaves the wait. False
// when the person has asked to end the program instead.
bool input_wait() {
  LoopState& l = loop_state;
  do {
    // A press let go before it was read dispatches nothing: it must not repeat the last step.
    l.recompute = 0;
    mouse_wait_release();
    l.leave_wait = 1;
    glio_pset(CORNER_X, CORNER_Y, PALETTE_BLACK);
    mouse_show();
    int16_t left = 0, right = 0;
    while (left == 0 && right == 0 && !entry_waiting()) {
      if (take_end_request()) return false;  // every wait would now return at once
      if (take_sky_request()) {              // computed and drawn again, the time unchanged
        mouse_hide();
        l.recompute = 1;
        l.step_direction = 0.0;
        l.run_mode = RUN_NONE;
        return true;
      }
      if (machine_take_redraw()) {  // the host changed the view or the names: no click
        mouse_hide();
        l.caches_stale = true;  // recomputed by the next full redraw
        return true;
      }
      mouse_wait_change(nullptr, nullptr, &left, &right);
    }
    if (left == 0 && right == 0) {
      mouse_hide();
      typed_entry();
      continue;
    }
    int16_t x, y;
    mouse_status(&x, &y, &left, &right);
    mouse_hide();
    if (left != 0) left_click(x, y);
    if (right != 0) right_click();
  } while (l.leave_wait == 0);
  return true;
}

// ---- 5. Time step -------------------------------------------------------------------------

// True when the time was stepped and the sky is to be computed again; false when nothing
// changed and the picture is only redrawn.
// The step is formed in doubles as the original formed it (integers times +-1.0 or 0.0, so
// exact), in 64 bits; then whole years of the minute are carried into the year by a floor
// division, whatever the step's kind, and the year is held to -100000..100000. For the steps
// the menus produce this is the original's single correction of a year forward or back.
bool time_step_phase() {
  if (loop_state.recompute == 0) return false;
  ProgramState& s = program_state;
  const double direction = loop_state.step_direction;
  int64_t year = s.year;
  int64_t minute = s.minute_of_year;
  if (s.time_step > YEAR_STEP_BASE)
    year = static_cast<int64_t>((static_cast<double>(s.time_step) - YEAR_STEP_BASE) * direction +
                                s.year);
  else
    minute = static_cast<int64_t>(static_cast<double>(s.time_step) * direction + s.minute_of_year);
  YearAndMinute ym = carry_years(s.calendar, year, minute);
  if (ym.year != s.year && s.time_step > YEAR_STEP_BASE)  // a year step keeps the date
    ym.minute = same_date_in_year(s.calendar, s.year, s.minute_of_year, clamp_year(ym.year));
  else  // a year held at the calendar's end keeps the date too
    ym = hold_year(s.calendar, ym);
  s.year = clamp_year(ym.year);
  s.minute_of_year = ym.minute;
  return true;
}

}  // namespace

bool point_on_sky(int16_t x, int16_t y) {
  const Region r = region_of(x, y);
  return r != STATUS_PANEL && r != MENU_BAR;
}
void program_set_language(ProgramLanguage language) { screen_language = language; }
void program_set_labels(bool on) { labels_shown = on; }
bool program_labels() { return labels_shown; }

void main_loop() {
  for (;;) {
    if (quit_state != QUIT_RUNNING || take_end_request()) return;
    take_sky_request();  // during a run the next frame shows it
    compute_sky();
    do {
      draw_phase();
      if (!run_check() && !input_wait()) return;
    } while (!time_step_phase());
  }
}
