// draw_row_menu and step_from_scale: the menu bar of an open row, its value scales, and the
// time step at a place of the logarithmic step scale.
#include "ui/menu_bar.h"

#include <cstdio>

#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "draw/text8.h"
#include "platform/ctool_text.h"
#include "platform/glio.h"
#include "ui/menu_strip.h"
#include "ui/mode_menu.h"
#include "ui/quit_menu.h"
#include "ui/screen_texts.h"
#include "ui/status_panel.h"
#include "ui/ui_globals.h"

// Colours (palette entries).
constexpr int16_t OUTLINE_COLOUR = MENU_OUTLINE_COLOUR;  // outlines, major ticks
constexpr int16_t MINOR_TICK_COLOUR = PALETTE_PINK;
constexpr int16_t DIGIT_TICK_COLOUR = PALETTE_GREY_VIOLET;  // the step scale's digits 2 to 9
constexpr int16_t LABEL_COLOUR = PALETTE_ORANGE;

// The OK button's text: 了解 from x 600, two full-width cells; the English "OK", two
// half-width ones, from 608, centred where 了解 is.
constexpr int16_t OK_TEXT_X[] = {600, 608};  // by ProgramLanguage
constexpr int16_t OK_TEXT_Y = 5;

// The scale bar from x SCALE_LEFT, 4 to the row's bar_right, 14; full ticks span it, short
// ticks stop a pixel inside.
constexpr int16_t BAR_TOP = 4, BAR_BOTTOM = 14;
constexpr int16_t SHORT_TICK_TOP = 5, SHORT_TICK_BOTTOM = 13;
// Labels stand under the bar, most of them 6 pixels left of their tick (the date's 5).
constexpr int16_t LABEL_Y = 16;
constexpr int16_t LABEL_OFFSET = 6, DATE_LABEL_OFFSET = 5;

// Year scale: a tick every 10 pixels over 400, year 0 at 200, 20 pixels to 10000 years.
constexpr MenuScale YEAR_SCALE = MENU_SCALES[STATUS_ROW_YEAR];
constexpr int16_t YEAR_SPAN = YEAR_SCALE.bar_right - SCALE_LEFT;
constexpr int16_t YEAR_TICK_STEP = 10, YEAR_MAJOR_STEP = 20, YEAR_LABEL_STEP = 40;
constexpr int16_t YEAR_ZERO = YEAR_SCALE.zero_x - SCALE_LEFT;
constexpr int32_t YEARS_PER_LABEL_UNIT = 10000;  // the labels count in 10^4 years
constexpr int16_t YEAR_LABEL_UNIT = YEARS_PER_LABEL_UNIT / YEAR_SCALE.units_per_pixel;  // pixels
constexpr int16_t YEAR_EXPONENT_X = 545;
// Date scale: a short tick every 10 days of a month.
constexpr int16_t DATE_TICK_DAYS = 10;
// Time and angle scales: a tick every 15 pixels over 360, a label every 45.
constexpr int16_t TURN_SPAN = 360, TURN_TICK_STEP = 15, TURN_LABEL_STEP = 45;
// Declination scale: a tick every 20 half-degrees, a major one and a label every 60, 0 at 180.
constexpr int16_t DEC_TICK_STEP = 20, DEC_LABEL_STEP = 60, DEC_HALF_DEGREES = 2;
constexpr int16_t DEC_ZERO = MENU_SCALES[STATUS_ROW_DEC_LATITUDE].zero_x - SCALE_LEFT;

// The step scale's last position carries the bar's end.
static_assert(MENU_SCALES[STATUS_ROW_STEP].bar_right == SCALE_LEFT + STEP_SCALE_POSITIONS - 1,
              "the step scale's bar does not end on its last position");

// The time-step scale. Range r covers positions STEP_SCALE_RANGE_START[r] up to, not
// including, STEP_SCALE_RANGE_END[r], counting in STEP_UNIT_MINUTES[r]; each decade of a
// range spans 40 positions, the digit d at 40 log10 d rounded.
constexpr int16_t STEP_SCALE_RANGE_START[STEP_UNITS] = {0, 71, 126, 229};
constexpr int16_t STEP_SCALE_RANGE_END[STEP_UNITS] = {71, 126, 229, STEP_SCALE_POSITIONS};
constexpr int32_t DECADE_DIGITS = 9;
constexpr int16_t DECADE_TICK_OFFSETS[DECADE_DIGITS] = {0, 12, 19, 24, 28, 31, 34, 36, 38};
constexpr int16_t DECADE_POSITIONS = 40;
// One mantissa for every two positions of a decade.
constexpr int32_t POSITIONS_PER_MANTISSA = 2;
constexpr double STEP_MANTISSAS[DECADE_POSITIONS / POSITIONS_PER_MANTISSA] = {
    1.0, 1.1, 1.2, 1.3, 1.5, 1.7, 2.0, 2.2, 2.5, 3.0,
    3.2, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 7.0, 8.0, 9.0};
// Added before rounding down, so that products such as 1.1 x 10 come out as 11.
constexpr double STEP_ROUNDING = 0.1;
// A count of minutes from this on is a year step; the original compared with 525599, a minute
// short of the year.
constexpr double YEAR_STEP_FROM_MINUTES = 525599.0;

static void tick(int16_t x, bool full, int16_t colour) {
  glio_line(x, full ? BAR_TOP : SHORT_TICK_TOP, x, full ? BAR_BOTTOM : SHORT_TICK_BOTTOM, colour,
            GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
}

static void number_label(int32_t n, int16_t x) {
  char text[12];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(n));
  draw_text8(text, x, LABEL_Y, LABEL_COLOUR);
}

static void draw_year_scale() {
  for (int16_t i = 0; i <= YEAR_SPAN; i += YEAR_TICK_STEP) {
    tick(SCALE_LEFT + i, false, i % YEAR_MAJOR_STEP == 0 ? OUTLINE_COLOUR : MINOR_TICK_COLOUR);
    if (i % YEAR_LABEL_STEP == 0)
      number_label((i - YEAR_ZERO) / YEAR_LABEL_UNIT, SCALE_LEFT - LABEL_OFFSET + i);
  }
  draw_text8("*10^4", YEAR_EXPONENT_X, LABEL_Y, LABEL_COLOUR);
}

// The months of the record's year: in a leap year of the Gregorian calendar 29 February is
// a pixel of its own and the months after it begin a pixel later.
static void draw_date_scale() {
  const ProgramState& s = program_state;
  const int32_t leap = leap_days(s.calendar, s.year);
  auto before = [&](int32_t m) {  // days before month m + 1, 0..12
    return static_cast<int16_t>(DAYS_BEFORE_MONTH[m] + (m >= 2 ? leap : 0));
  };
  for (int32_t m = 0; m < DAYS_BEFORE_MONTH_ENTRIES; ++m) {
    int16_t first = before(m);
    tick(SCALE_LEFT + first, true, OUTLINE_COLOUR);
    if (m == DAYS_BEFORE_MONTH_ENTRIES - 1) break;  // the year's end: no month follows
    number_label(m + 1, SCALE_LEFT - DATE_LABEL_OFFSET + first);
    for (int16_t day = first + DATE_TICK_DAYS; day < before(m + 1); day += DATE_TICK_DAYS)
      tick(SCALE_LEFT + day, false, MINOR_TICK_COLOUR);
  }
}

// The time scale (row 4) and the angle scale (row 7) share their ticks; the labels are the
// hours, or in the planisphere modes the compass points.
static void draw_turn_scale(bool compass) {
  for (int16_t i = 0; i <= TURN_SPAN; i += TURN_TICK_STEP) {
    tick(SCALE_LEFT + i, true, OUTLINE_COLOUR);
    if (i % TURN_LABEL_STEP != 0) continue;
    int16_t x = SCALE_LEFT - LABEL_OFFSET + i;
    if (compass)
      draw_text8(COMPASS_LABELS[i / TURN_LABEL_STEP], x, LABEL_Y, LABEL_COLOUR);
    else
      number_label(i / TURN_TICK_STEP, x);
  }
}

static void draw_declination_scale() {
  for (int16_t i = 0; i <= TURN_SPAN; i += DEC_TICK_STEP) {
    bool labelled = i % DEC_LABEL_STEP == 0;
    tick(SCALE_LEFT + i, false, labelled ? OUTLINE_COLOUR : MINOR_TICK_COLOUR);
    if (labelled) number_label((i - DEC_ZERO) / DEC_HALF_DEGREES, SCALE_LEFT - LABEL_OFFSET + i);
  }
}

// The logarithmic ruler: in each unit range its label, then the ticks of the digits 1 to 9 of
// each decade (the 1s white, the others grey-violet) up to the range's end.
static void draw_step_scale() {
  int32_t r = 0, j = 0;
  int16_t b = 0;
  while (r < STEP_UNITS) {
    if (j == 0) draw_text8(STEP_UNIT_LABELS[r], SCALE_LEFT + b, LABEL_Y, LABEL_COLOUR);
    int16_t p = static_cast<int16_t>(b + (j / DECADE_DIGITS) * DECADE_POSITIONS +
                                     DECADE_TICK_OFFSETS[j % DECADE_DIGITS]);
    if (p >= STEP_SCALE_RANGE_END[r]) {
      ++r;
      j = 0;
      if (r < STEP_UNITS) b = STEP_SCALE_RANGE_START[r];
    } else {
      tick(SCALE_LEFT + p, false, j % DECADE_DIGITS == 0 ? OUTLINE_COLOUR : DIGIT_TICK_COLOUR);
      ++j;
    }
  }
}

void draw_row_menu(int16_t row) {
  draw_menu_strip();
  draw_menu_box(OK_BUTTON_LEFT, 0, OK_BUTTON_RIGHT, MENU_BAR_BOTTOM);
  ctool_text(OK_TEXT_X[screen_language], OK_TEXT_Y, screen_text(TEXT_OK));
  int16_t right = row >= 0 && row <= LAST_MENU_ROW ? MENU_SCALES[row].bar_right : BAR_RIGHT;
  if (row == STATUS_ROW_DATE)
    right = static_cast<int16_t>(right + leap_days(program_state.calendar, program_state.year));
  if (row != STATUS_ROW_TITLE) draw_menu_box(SCALE_LEFT, BAR_TOP, right, BAR_BOTTOM);
  program_state.pending_value = NO_PENDING;
  switch (row) {
    case STATUS_ROW_TITLE: draw_quit_menu(); break;
    case STATUS_ROW_YEAR: draw_year_scale(); break;
    case STATUS_ROW_DATE: draw_date_scale(); break;
    case STATUS_ROW_TIME: draw_turn_scale(false); break;
    case STATUS_ROW_STEP: draw_step_scale(); break;
    case STATUS_ROW_MODE: draw_mode_menu(program_state.display_flags); break;
    case STATUS_ROW_RA_AZIMUTH: draw_turn_scale(is_planisphere(program_state.display_flags)); break;
    case STATUS_ROW_DEC_LATITUDE: draw_declination_scale(); break;
    default: break;
  }
}

int32_t step_from_scale(int16_t position) {
  int16_t p = position < 0                       ? 0
              : position >= STEP_SCALE_POSITIONS ? STEP_SCALE_POSITIONS - 1
                                                 : position;
  int32_t r = 0;
  while (p >= STEP_SCALE_RANGE_END[r]) ++r;
  int32_t q = p - STEP_SCALE_RANGE_START[r];
  double multiplier = 1.0;
  while (q >= DECADE_POSITIONS) {
    q -= DECADE_POSITIONS;
    multiplier *= 10.0;
  }
  double n = static_cast<double>(static_cast<int64_t>(
      multiplier * STEP_MANTISSAS[q / POSITIONS_PER_MANTISSA] + STEP_ROUNDING));
  double minutes = STEP_UNIT_MINUTES[r] * n;
  if (minutes >= YEAR_STEP_FROM_MINUTES)
    return static_cast<int32_t>(minutes / MINUTES_PER_YEAR + YEAR_STEP_BASE);
  return static_cast<int32_t>(minutes);
}
