// Calendar arithmetic (see control/state/calendar.h).
#include "control/state/calendar.h"

#include "data/sky_tables.h"

YearAndMinute carry_whole_years(int64_t year, int64_t minute) {
  int64_t years = minute / MINUTES_PER_YEAR;
  int64_t rest = minute % MINUTES_PER_YEAR;
  if (rest < 0) {  // floor, not truncation
    rest += MINUTES_PER_YEAR;
    --years;
  }
  return YearAndMinute{year + years, static_cast<int32_t>(rest)};
}

int32_t clamp_year(int64_t year) {
  if (year > YEAR_LIMIT) return YEAR_LIMIT;
  if (year < -YEAR_LIMIT) return -YEAR_LIMIT;
  return static_cast<int32_t>(year);
}
