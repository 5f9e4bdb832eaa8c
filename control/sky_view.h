// The view the sky pass is given for the state record: the year, the ecliptic turn and the
// hour, pole and azimuth turns in radians, and the display mode.
//
// Called by the main loop's compute phase before each sky pass; the tests and benchmarks call
// it to hand the pass the view of a state as the program does.
#pragma once

#include <cstdint>

#include "control/state/program_state.h"

// The six arguments of sky_pass (sky/sky_pass.h), in its order.
struct SkyView {
  double year;     // the record's year
  double tilt;     // ECLIPTIC_TILT, radians
  double hour;     // radians of the hour turn
  double pole;     // radians of the pole turn
  double azimuth;  // radians of the azimuth turn; 0 in the star-chart modes
  int16_t mode;    // display mode 0..3, display_flags & FLAG_MODE
};

// The view of a state record.
//   Planisphere modes: t = minute_of_year / 1436.06557377 + 0.28125 turns of the sky;
//     hour = (t - floor t) 2 pi (the local sidereal angle), pole = -latitude / 10431,
//     azimuth = -view_azimuth / 10431.
//   Star-chart modes: hour = chart_ra / 10431 - pi, pole = chart_dec / 10431 - pi / 2,
//     azimuth = 0.
SkyView sky_view(const ProgramState& s);
