// The main loop: from the end of start-up to the exit sequence, a cycle of five phases on one
// thread with no timers: compute, draw, run check, input wait, time step.
//
//   compute    the Sun's longitude into the catalog, the view angles, the sky pass, the
//              twilight shade, the graticule pass when the grid is on
//   draw       with no row open the whole picture on the hidden page, then shown (or, with
//              trace during a run, over the page on the screen); with a row open its bar only
//   run check  during a continuous run a press of either button stops it; otherwise on to
//              the input wait
//   input wait the pointer shown, a click awaited and dispatched by screen region
//   time step  when something changed, the time advanced by the step and back to compute;
//              otherwise back to draw
//
// Called once by the program's entry after start-up. Returns when quit_state is no longer
// QUIT_RUNNING at the top of a compute phase, or at once when the person has asked to end the
// program (the window closed, the script run out: machine_end_requested), which ends it as the
// quit row's OK with 消去 would.
#pragma once

#include <cstdint>

#include "control/loop_state.h"

void main_loop();

// True where the screen shows the sky at (x, y) as the input wait sees its regions now: not the
// status panel, not an open menu bar (the strips along the bottom and the right are sky).
// Read by the pointer read-out.
bool point_on_sky(int16_t x, int16_t y);
