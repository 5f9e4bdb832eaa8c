// The instant of the state record: its date and time, read on the clock of the place, as the
// time scales of the modern sky (sky/sky_instant.h).
//
// Called by the main loop's compute phase before every sky pass, and by the view of the state
// (control/sky_view.h) for the modern planispheres' hour turn.
#pragma once

#include <cstdint>

#include "control/state/program_state.h"
#include "platform/program.h"
#include "sky/sky_instant.h"

extern ProgramPlace program_place;  // the place and clock of the text (program_set_place)

// How far the place's clock is ahead of UT, minutes, at the clock's reading year, minute of
// the year: the zone's offset then (summer time included), or without a zone the
// longitude's local mean time, 4 minutes a degree east.
//   gregorian  true: minute counts in the Gregorian year (the modern sky's calendar); false:
//              in the original's 365-day year, whose month and day are then read as that
//              Gregorian date for the zone's rules
double clock_ahead_of_ut(int64_t year, int32_t minute, bool gregorian);

// The instant of the record's year and minute_of_year, a Gregorian date and a time of the
// place's clock (control/calendar.h): UT is the clock's time less clock_ahead_of_ut, TT is
// UT + delta T, the sidereal angle the Greenwich mean sidereal angle of UT plus the longitude.
SkyInstant sky_instant(const ProgramState& s);

// The original sky's local mean time of the record, a minute of its 365-day year (not
// brought into it: below 0 or from MINUTES_PER_YEAR on it lies in the year before or after):
// minute_of_year itself without a zone (the text is then local mean time), else the clock's
// time less the zone's offset plus the longitude's 4 minutes a degree.
double original_local_mean_minute(const ProgramState& s);
