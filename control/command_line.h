// The five positional arguments of the command line: display flags, date-time text, time
// step, first and second angle in degrees. Any further ones are ignored, and one can only be
// given if all before it are.
//
// Called by start-up (steps 12 to 15) after the state record has its start values.
#pragma once

#include <cstdint>

// Argument positions in argv (argv[0] is the program name).
constexpr int ARG_FLAGS = 1;
constexpr int ARG_DATE_TIME = 2;
constexpr int ARG_STEP = 3;
constexpr int ARG_ANGLE_1 = 4;
constexpr int ARG_ANGLE_2 = 5;

// The state record's minute of the year before the command line is read: replaced by the
// date-time text or the clock, and kept by a date-time text without a number.
constexpr int32_t START_MINUTE = -20811;

// Display flags: the integer conversion of the text ANDed with FLAG_PERSISTENT_MASK
// ("-1" gives 0x153, "4" gives 0, "256" trace in mode 0).
int32_t flags_from_text(const char* text);

// Time step: the decimal conversion truncated toward zero to 32 bits; a result above 99 has
// YEAR_STEP_BASE added, so that 1..99 are minutes and 100 or more are years ("2.9" is 2
// minutes, "-5" is -5 minutes, "100" is 100 years).
// Notes: a number beyond the 32-bit range truncates to -2147483648 (the x87 integer
// indefinite, sky/angle.h) and so stays a minute step; the year step is formed in 64 bits and
// held to the 32-bit range (a step of 2.14e9 years is 2147483647).
int32_t step_from_text(const char* text);

// An angle in degrees as a binary angle: the decimal conversion times 182.0, truncated toward
// zero to 32 bits ("35.5" is 6461, "-10" is -1820). Not range-checked.
// Notes: beyond the 32-bit range (an angle of 1e12 degrees, "1e400") it is -2147483648.
int32_t angle_from_text(const char* text);

// Steps 12 to 15 of start-up for argc, argv as the program received them: display_flags,
// year and minute_of_year (from the date-time text, or from the clock when it is absent),
// chart_ra from the date, time_step (or the step a host set, program_set_start_step in
// platform/program.h), then the two angles by the family of the flags:
// latitude and view_azimuth in the planisphere modes, chart_ra and chart_dec in the charts.
void read_command_line(int argc, char** argv);

// The time step that read_command_line takes in place of the step argument's while given is
// set (program_set_start_step, control/start_words.cpp); clear: the argument's.
void set_start_step(bool given, int32_t step);
