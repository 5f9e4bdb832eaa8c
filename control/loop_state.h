// The main loop's state (control/main_loop.h) and the run state: what the main loop, the menu
// commands, the view navigation, the start-up, the exit sequence and the pointer read-out
// read and set. Start-up clears it.
#pragma once

#include <cstdint>

// The main loop's own state, alive for the whole run; start-up clears it. The menu commands
// and the view navigation act on it through the loop.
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

extern int32_t quit_state;  // run state: QUIT_RUNNING, QUIT_REQUESTED, QUIT_NO_MOUSE
