// draw_status_row: the value rows of the status panel, printed on the text screen.
#include "ui/status_panel.h"

#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/console.h"
#include "sky/angle.h"
#include "ui/screen_texts.h"
#include "ui/ui_globals.h"

constexpr int32_t MONTHS = DAYS_BEFORE_MONTH_ENTRIES - 1;  // 12
constexpr int32_t DEGREES_PER_HOUR = 15;                   // of right ascension
constexpr int32_t RA_MINUTES_PER_DEGREE = 4;               // of right ascension
constexpr int32_t MODE_IN_FAMILY = 1;  // the bit of FLAG_MODE that tells a family's modes apart

// Row 3: month and day of the month of the day of the year d = v / 1440 + 1. The month search
// stops at December: a minute of the year beyond its end (which the command line can give)
// shows as days beyond the 31st of December, one before its start as days of January up to
// 0 and below, just as the date was typed; no read passes the month table.
// In the Gregorian calendar of the modern sky the months are those of the record's year,
// 29 February in a leap year.
static void print_date(int32_t value) {
  int16_t day = lo16(value / MINUTES_PER_DAY + 1);
  int32_t month = 1;
  if (program_state.calendar == CALENDAR_GREGORIAN) {
    const int32_t year = program_state.year;
    while (month < MONTHS && gregorian_days_before_month(year, month + 1) < day) ++month;
    console_printf("Date   %2d/%2d", static_cast<int>(month),
                   day - gregorian_days_before_month(year, month));
    return;
  }
  while (month < MONTHS && DAYS_BEFORE_MONTH[month] < day) ++month;
  console_printf("Date   %2d/%2d", static_cast<int>(month), day - DAYS_BEFORE_MONTH[month - 1]);
}

// Row 5: the step in the largest unit it reaches, minutes to days, or its years. The unit
// search stops at the years, so every step above YEAR_STEP_BASE, however large, shows as
// the years the main loop steps by.
static void print_step(int32_t value) {
  int32_t i = 1;
  while (i < STEP_UNITS && value >= STEP_UNIT_MINUTES[i]) ++i;
  int32_t unit = i - 1;
  int32_t count =
      unit == STEP_UNIT_YEARS ? value - YEAR_STEP_BASE : value / STEP_UNIT_MINUTES[unit];
  console_printf("Step %6ld%3s", static_cast<long>(count), STEP_UNIT_LABELS[unit]);
}

void draw_status_row(int16_t row, int16_t colour, int32_t value) {
  console_printf("\x1B[0%1d;02H\x1B[3%1dm", row, colour);
  bool chart = !is_planisphere(program_state.display_flags);  // rows 7 and 8: the present mode
  int16_t degrees = lo16(value / UNITS_PER_DEGREE);
  switch (row) {
    case STATUS_ROW_YEAR:
      // The original's format was "Year %7.0ld", whose runtime printed a year of 0 as the
      // digit 0; C's precision 0 would print nothing there, so the precision is left out.
      console_printf("Year %7ld", static_cast<long>(value));
      break;
    case STATUS_ROW_DATE: print_date(value); break;
    case STATUS_ROW_TIME: {
      int16_t t = lo16(value % MINUTES_PER_DAY);
      console_printf("Time   %2d:%2d", t / MINUTES_PER_HOUR, t % MINUTES_PER_HOUR);
      break;
    }
    case STATUS_ROW_STEP: print_step(value); break;
    case STATUS_ROW_MODE: {
      // Row 6 names the mode of the value handed over, so that a previewed mode shows its own:
      // its family in Japanese, in English the family with the mode's number ("Planisphere
      // 1", 13 cells of the row's 14).
      const ScreenText family = is_planisphere(value) ? TEXT_FAMILY_PLANISPHERE : TEXT_FAMILY_CHART;
      if (screen_language == LANGUAGE_ENGLISH)
        console_printf("%s %d", screen_text(family), static_cast<int>(value & MODE_IN_FAMILY) + 1);
      else
        console_printf("Mode  %s", screen_text(family));
      break;
    }
    case STATUS_ROW_RA_AZIMUTH:
      if (chart)
        console_printf("R.A.   %2dh%2dm", degrees / DEGREES_PER_HOUR,
                       degrees % DEGREES_PER_HOUR * RA_MINUTES_PER_DEGREE);
      else
        console_printf(screen_text(TEXT_AZIMUTH_ROW), degrees);
      break;
    case STATUS_ROW_DEC_LATITUDE:
      console_printf("%s", chart ? "Dec.  " : "Lat.  ");
      console_printf(screen_text(TEXT_DEGREES), static_cast<double>(value) / UNITS_PER_DEGREE);
      break;
    default: break;  // no other row has a value
  }
}
