// The instant of the state record: its date and time, read on the clock of the place, as the
// time scales of the modern sky (sky/sky_instant.h).
//
// Called by the main loop's compute phase before every sky pass, and by the view of the state
// (control/sky_view.h) for the modern planispheres' hour turn.
#pragma once

#include "control/program_state.h"
#include "platform/program.h"
#include "sky/sky_instant.h"

extern ProgramPlace program_place;  // the place and clock of the text (program_set_place)

// The instant of the record's year and minute_of_year, a Gregorian date and a time of the
// place's clock (control/calendar.h): UT is the clock's time less its offset (the longitude's
// 4 minutes a degree), TT is UT + delta T, the sidereal angle the Greenwich mean sidereal
// angle of UT plus the longitude.
SkyInstant sky_instant(const ProgramState& s);
