// The program state record: the date and time shown, the time step, the direction of view, the
// display flags, the value being prepared in an open menu row and the quit dialog's choice.
//
// One global instance for the whole run. Start-up fills it (control/startup.cpp); the main
// loop, the menu commands and the view navigation change it; the panels and menus of ui/ read
// it, and the menu bar drawing resets pending_value. The sky engine never reads it: the main
// loop hands it everything as arguments. The bits of display_flags are data/display_flags.h;
// the calendar's units (minutes, YEAR_LIMIT) are data/sky_tables.h; the main loop's own state
// and the run state are control/main_loop.h.
#pragma once

#include <cstdint>

#include "data/display_flags.h"

// Every field is a signed 32-bit integer, as the original kept them; angles are binary angles
// (65536 units a turn) held in 32 bits.
struct ProgramState {
  int32_t year;            // calendar year, negative years allowed; -100000..100000 once stepped
  int32_t minute_of_year;  // minutes since 1 January 00:00 of a 365-day year, 0..525599
  int32_t time_step;       // up to YEAR_STEP_BASE: minutes; above: YEAR_STEP_BASE + years
  int32_t chart_ra;        // right ascension of the star-chart centre, 0..65535 once wrapped
  int32_t chart_dec;       // declination of the star-chart centre, -16384..16384
  int32_t view_azimuth;    // azimuth of the planisphere view direction, 0..65535 once wrapped
  int32_t latitude;        // the observer's geographic latitude
  int32_t display_flags;   // FLAG_* (data/display_flags.h); the upper 16 bits are always 0
  int32_t pending_value;   // the value picked in the open menu row, or NO_PENDING
  int32_t erase_on_exit;  // 1: erase the picture at exit (消去); 0: leave it on the screen (保存)
  int32_t calendar = 0;  // what year and minute_of_year count in: CALENDAR_365 (the
                         // original's) or CALENDAR_GREGORIAN (the modern sky's)
};

extern ProgramState program_state;  // the one record, all zero when the program is loaded

// ---- calendar ----
constexpr int32_t CALENDAR_365 = 0;        // 365 days, no leap days (control/calendar.h)
constexpr int32_t CALENDAR_GREGORIAN = 1;  // the proleptic Gregorian calendar, 29 February in it

// ---- time_step ----
constexpr int32_t YEAR_STEP_BASE = 10000000;  // time_step above this: a step of years

// ---- pending_value ----
// Stored to mean that nothing is picked; any value of NO_PENDING_LIMIT or more counts as none.
constexpr int32_t NO_PENDING = 100000001;
constexpr int32_t NO_PENDING_LIMIT = 100000000;
constexpr bool value_picked(int32_t v) { return v < NO_PENDING_LIMIT; }
