// The program's calendar arithmetic: a minute count brought back into its year.
//
// Called by start-up, the main loop's time step and the date-time parser (ui/date_time.h).
// The calendar itself (365 days, MINUTES_PER_YEAR, YEAR_LIMIT) is in data/sky_tables.h.
#pragma once

#include <cstdint>

// A year and a minute of that year.
struct YearAndMinute {
  int64_t year;    // any year
  int32_t minute;  // 0..MINUTES_PER_YEAR - 1
};

// Carries the whole years of minute (any count, negative too, from 1 January 00:00 of year)
// into the year: floor division by MINUTES_PER_YEAR, the floor remainder kept. For a minute
// in -525600..1051199 this is the one correction of a year forward or back.
YearAndMinute carry_whole_years(int64_t year, int64_t minute);

// A year held to -YEAR_LIMIT..YEAR_LIMIT.
int32_t clamp_year(int64_t year);
