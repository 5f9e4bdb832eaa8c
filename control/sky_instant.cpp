// The instant of the state record (see control/sky_instant.h).
#include "control/sky_instant.h"

#include <cmath>

#include "control/calendar.h"
#include "data/sky_tables.h"
#include "sky/angle.h"
#include "sky/time_scales.h"

ProgramPlace program_place;

namespace {

constexpr double MINUTES_OF_CLOCK_PER_DEGREE = 4.0;  // the Earth turns a degree in 4 minutes
constexpr double RADIANS_PER_DEGREE = PI / 180.0;
constexpr double MINUTES_PER_DAY_D = MINUTES_PER_DAY;

}  // namespace

void program_set_place(const ProgramPlace& place) { program_place = place; }

SkyInstant sky_instant(const ProgramState& s) {
  SkyInstant in{};
  const double clock_ahead = program_place.longitude * MINUTES_OF_CLOCK_PER_DEGREE;
  // The day of the text and the minutes of UT from its 0h, whole days carried into the day.
  const double ut_minutes = s.minute_of_year - clock_ahead;
  const double days = std::floor(ut_minutes / MINUTES_PER_DAY_D);
  const int64_t day = gregorian_day_number(s.year, 1, 1) + static_cast<int64_t>(days);
  in.ut_day = julian_date_of_day(day);
  in.ut_fraction = (ut_minutes - days * MINUTES_PER_DAY_D) / MINUTES_PER_DAY_D;
  const double year = s.year + (static_cast<double>(s.minute_of_year) - clock_ahead) /
                                   gregorian_year_minutes(s.year);
  in.delta_t = delta_t_seconds(year);
  in.tt_day = in.ut_day;
  in.tt_fraction = in.ut_fraction + in.delta_t / SECONDS_PER_DAY;
  in.tt_epoch = julian_epoch(in.tt_day, in.tt_fraction);
  in.east_longitude = program_place.longitude * RADIANS_PER_DEGREE;
  in.latitude = s.latitude / (UNITS_PER_DEGREE / RADIANS_PER_DEGREE);
  double sidereal =
      mean_sidereal_angle(in.ut_day, in.ut_fraction, in.tt_day, in.tt_fraction) + in.east_longitude;
  if (sidereal < 0) sidereal += 2.0 * PI;
  if (sidereal >= 2.0 * PI) sidereal -= 2.0 * PI;
  in.sidereal = sidereal;
  return in;
}
