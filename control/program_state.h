// The program state record: the date and time shown, the time step, the direction of view, the
// display flags, the value being prepared in an open menu row and the quit dialog's choice.
//
// One global instance for the whole run. Start-up fills it (control/startup.cpp); the main
// loop, the menu commands and the view navigation change it; the panels and menus of ui/ read
// it, and the menu bar drawing resets pending_value. The sky engine never reads it: the main
// loop hands it everything as arguments.
#pragma once

#include <cstdint>

#include "data/sky_tables.h"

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
  int32_t display_flags;   // FLAG_* below; the upper 16 bits are always 0
  int32_t pending_value;   // the value picked in the open menu row, or NO_PENDING
  int32_t erase_on_exit;  // 1: erase the picture at exit (消去); 0: leave it on the screen (保存)
};

extern ProgramState program_state;  // the one record, all zero when the program is loaded
extern int32_t quit_state;          // run state: QUIT_RUNNING, QUIT_REQUESTED, QUIT_NO_MOUSE

// The main loop's own state (control/main_loop.cpp), alive for the whole run; start-up clears
// it. The menu commands and the view navigation act on it through the loop.
struct LoopState {
  int32_t open_row;       // the status row whose menu bar is open, 1..8; 0 when none is
  int32_t recompute;      // 1: at the next time step phase, advance the time and recompute
  int32_t leave_wait;     // after a click: 1 leave the input wait, 0 wait for another click
  int32_t run_mode;       // RUN_NONE, RUN_STARTED, RUN_GOING
  double step_direction;  // factor of time_step at the next time step: +1.0, -1.0 or 0.0
  int16_t sky_shade;      // twilight brightness 0..15 handed to the screen composition
  int16_t draw_page;      // the graphics page drawing goes to, 0 or 1
  int16_t spare_page;     // the other page
  bool caches_stale;      // the star, grid and shade caches belong to an earlier state than
                          // the record (a right click cancelled the recomputation that a left
                          // click of the same wait asked for); the next full redraw recomputes
};
extern LoopState loop_state;  // the main loop's state

// Run modes of run_mode: continuous time stepping from the fast step buttons.
constexpr int32_t RUN_NONE = 0;     // no continuous run
constexpr int32_t RUN_STARTED = 1;  // a run has just been started; its click is still down
constexpr int32_t RUN_GOING = 2;    // a run goes on

// Run states of quit_state.
constexpr int32_t QUIT_RUNNING = 0;    // the program runs
constexpr int32_t QUIT_REQUESTED = 1;  // the end was asked for (quit row's OK, no mouse at start)
constexpr int32_t QUIT_NO_MOUSE = 2;   // no mouse driver: its message has been printed

// ---- Display flags (display_flags) ----
constexpr int32_t FLAG_MODE = 0x003;            // display mode 0..3 (MODE_* below)
constexpr int32_t FLAG_GRID = 0x010;            // coordinate grid (経緯線) shown
constexpr int32_t FLAG_CONSTELLATIONS = 0x040;  // constellation lines (星座) shown
constexpr int32_t FLAG_TRACE = 0x100;    // trace (ﾄﾚｰｽ): running frames drawn over the last
constexpr int32_t FLAG_RUNNING = 0x200;  // time stepping started from the step buttons
// The bits the command line and the Mode menu can set: mode, grid, constellations, trace.
constexpr int32_t FLAG_PERSISTENT_MASK = 0x153;
// display_flags AND this clears FLAG_RUNNING (every click handled in the input wait does).
constexpr int32_t FLAG_CLEAR_RUNNING = 0x1FF;

// ---- Display modes (display_flags & FLAG_MODE) ----
constexpr int32_t MODE_CHART_1 = 0;        // 星図１: star chart, equinox of date
constexpr int32_t MODE_CHART_2 = 1;        // 星図２: star chart, equinox of 2000
constexpr int32_t MODE_PLANISPHERE_1 = 2;  // 早見盤１: planisphere with the twilight sky shade
constexpr int32_t MODE_PLANISPHERE_2 = 3;  // 早見盤２: planisphere
constexpr int32_t MODE_FAMILY_PLANISPHERE = 2;  // mode bit set in both planisphere modes

// True in the planisphere modes, whose view is given by latitude, view_azimuth and the time;
// false in the star-chart modes, whose view is given by chart_ra and chart_dec.
constexpr bool is_planisphere(int32_t flags) { return (flags & MODE_FAMILY_PLANISPHERE) != 0; }

// ---- Calendar and time step ----
constexpr int32_t MINUTES_PER_HOUR = 60;
constexpr int32_t MINUTES_PER_DAY = 1440;
constexpr int32_t MINUTES_PER_YEAR = 525600;  // 365 days; there are no leap days
constexpr int32_t YEAR_STEP_BASE = 10000000;  // time_step above this: a step of years
constexpr int32_t YEAR_LIMIT = 100000;        // years are kept within -YEAR_LIMIT..YEAR_LIMIT

// ---- Palette entries the program control draws with ----
constexpr int16_t COLOUR_BACKGROUND =
    PALETTE_BLACK;                               // the sky background (the composition shades it)
constexpr int16_t COLOUR_WHITE = PALETTE_WHITE;  // outlines and texts

// ---- pending_value ----
// Stored to mean that nothing is picked; any value of NO_PENDING_LIMIT or more counts as none.
constexpr int32_t NO_PENDING = 100000001;
constexpr int32_t NO_PENDING_LIMIT = 100000000;
constexpr bool value_picked(int32_t v) { return v < NO_PENDING_LIMIT; }
