// The view the sky pass is given for the state record: the year, the ecliptic turn and the
// hour, pole and azimuth turns in radians, and the display mode.
//
// Called by the main loop's compute phase before each sky pass; the tests and benchmarks call
// it to hand the pass the view of a state as the program does.
#pragma once

#include <cstdint>

#include "control/state/program_state.h"
#include "platform/program.h"
#include "sky/sky_instant.h"

extern ProgramSky shown_sky;  // the sky the views are made for (program_set_sky)

// The six arguments of sky_pass (sky/sky_pass.h), in its order.
struct SkyView {
  double year;     // the record's year
  double tilt;     // ECLIPTIC_TILT, radians
  double hour;     // radians of the hour turn
  double pole;     // radians of the pole turn
  double azimuth;  // radians of the azimuth turn; 0 in the star-chart modes
  int16_t mode;    // display mode 0..3, display_flags & FLAG_MODE
  // Not an argument of the pass: the minute of the 365-day year whose Sun the main loop
  // writes into the catalog, minute_of_year itself unless a zone is given
  // (original_local_mean_minute brought into its year); in the modern sky the UT of the
  // Gregorian year as the same part of a 365-day year.
  int32_t sun_minute;
  // Not an argument of sky_pass: in the modern sky the instant of the state (sky_instant),
  // which the modern pass takes and whose sidereal angle is the planispheres' hour.
  SkyInstant instant;
};

// The view of a state record.
//   Planisphere modes: t = m / 1436.06557377 + 0.28125 turns of the sky;
//     hour = (t - floor t) 2 pi (the local sidereal angle), m the local mean time of
//     control/sky_instant.h (minute_of_year itself without a zone), pole = -latitude / 10431,
//     azimuth = -view_azimuth / 10431.
//   In the modern sky (shown_sky) the planispheres' hour is instead the local sidereal angle of
//     the record's instant (control/sky_instant.h: sky_instant).
//   Star-chart modes: hour = chart_ra / 10431 - pi, pole = chart_dec / 10431 - pi / 2,
//     azimuth = 0.
SkyView sky_view(const ProgramState& s);

// The Sun's ecliptic longitude of date for a minute of the year, the word the main loop writes
// into the Sun's record before each pass: (minute * 100) / 802 units, 179.55 a day (65536 in
// the 365 days), from -14364 (281.1 degrees) at 1 January 00:00, in 16 bits.
int16_t sun_longitude(int32_t minute_of_year);
