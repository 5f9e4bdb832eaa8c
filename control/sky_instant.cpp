// The instant of the state record (see control/sky_instant.h).
#include "control/sky_instant.h"

#include <cmath>

#include "control/state/calendar.h"
#include "data/sky_tables.h"
#include "sky/angle.h"
#include "sky/time_scales.h"

// Turns the record's clock reading into UT, TT and a local sidereal angle for the place held in
// program_place, which is read afresh on each call. Both conversions rest on clock_ahead_of_ut,
// which takes the offset from the zone or, without one, from the longitude. sky_instant counts the
// minute in the Gregorian year, original_local_mean_minute in the 365-day year.
ProgramPlace program_place;

namespace {

constexpr double MINUTES_OF_CLOCK_PER_DEGREE = 4.0;  // the Earth turns a degree in 4 minutes
constexpr double MINUTES_PER_DAY_D = MINUTES_PER_DAY;

}  // namespace

void program_set_place(const ProgramPlace& place) { program_place = place; }

double clock_ahead_of_ut(int64_t year, int32_t minute, bool gregorian) {
  if (!program_place.zone_given) return program_place.longitude * MINUTES_OF_CLOCK_PER_DEGREE;
  int64_t day;
  const int32_t day_of_year = minute / MINUTES_PER_DAY;
  if (gregorian) {
    day = gregorian_day_number(year, 1, 1) + day_of_year;
  } else {  // the 365-day year's month and day, read as that Gregorian date
    // DAYS_BEFORE_MONTH[month] is where the following month starts, so day 59 stops at month 3 and
    // gives 1 March, even in a leap year, where 59 days after 1 January is 29 February.
    int32_t month = 1;
    while (month < 12 && DAYS_BEFORE_MONTH[month] <= day_of_year) ++month;
    day = gregorian_day_number(year, month, day_of_year - DAYS_BEFORE_MONTH[month - 1] + 1);
  }
  constexpr int64_t SECONDS_PER_MINUTE = 60;
  const int64_t local = (day * MINUTES_PER_DAY + minute % MINUTES_PER_DAY) * SECONDS_PER_MINUTE;
  const int64_t ut = zone_ut_of_local(program_place.zone, local);
  return static_cast<double>(local - ut) / SECONDS_PER_MINUTE;
}

double original_local_mean_minute(const ProgramState& s) {
  if (!program_place.zone_given) return s.minute_of_year;
  return s.minute_of_year - clock_ahead_of_ut(s.year, s.minute_of_year, false) +
         program_place.longitude * MINUTES_OF_CLOCK_PER_DEGREE;
}

SkyInstant sky_instant(const ProgramState& s) {
  SkyInstant in{};
  const double clock_ahead = clock_ahead_of_ut(s.year, s.minute_of_year, true);
  // The day of the text and the minutes of UT from its 0h, whole days carried into the day.
  const double ut_minutes = s.minute_of_year - clock_ahead;
  // Floor, because a clock ahead of UT can reach back a day: minute 300 with the clock 540 ahead
  // gives -240, so day -1 and the fraction 1200 / 1440.
  const double days = std::floor(ut_minutes / MINUTES_PER_DAY_D);
  const int64_t day = gregorian_day_number(s.year, 1, 1) + static_cast<int64_t>(days);
  in.ut_day = julian_date_of_day(day);
  in.ut_fraction = (ut_minutes - days * MINUTES_PER_DAY_D) / MINUTES_PER_DAY_D;
  const double year = s.year + (static_cast<double>(s.minute_of_year) - clock_ahead) /
                                   gregorian_year_minutes(s.year);
  in.delta_t = delta_t_seconds(year);
  in.tt_day = in.ut_day;
  // Delta T goes into the fraction alone and is not carried, so tt_fraction may pass 1 while
  // tt_day stays the UT day.
  in.tt_fraction = in.ut_fraction + in.delta_t / SECONDS_PER_DAY;
  in.tt_epoch = julian_epoch(in.tt_day, in.tt_fraction);
  in.star_year = s.year;
  in.east_longitude = program_place.longitude * RADIANS_PER_DEGREE;
  in.latitude = s.latitude / static_cast<double>(UNITS_PER_DEGREE) * RADIANS_PER_DEGREE;
  double sidereal =
      mean_sidereal_angle(in.ut_day, in.ut_fraction, in.tt_day, in.tt_fraction) + in.east_longitude;
  // One turn either way is enough only while the sum lies from -2 pi to below 4 pi.
  if (sidereal < 0) sidereal += 2.0 * PI;
  if (sidereal >= 2.0 * PI) sidereal -= 2.0 * PI;
  in.sidereal = sidereal;
  return in;
}
