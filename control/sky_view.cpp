// The view of a state record (see control/sky_view.h).
#include "control/sky_view.h"

#include <cmath>

#include "control/sky_instant.h"
#include "control/state/calendar.h"
#include "data/sky_tables.h"
#include "sky/angle.h"
#include "sky/sky_pass.h"

namespace {

// Binary-angle units of a radian on the way to the sky pass. The original divided by 10431.0
// here, slightly above the 65536 / 2 pi = 10430.4 it meant.
constexpr double UNITS_PER_RADIAN = 10431.0;
// The sky turns 366 times in the 365-day year: minutes of one turn, 525600 / 366.
constexpr double MINUTES_PER_SIDEREAL_TURN = 1436.06557377;
constexpr double SIDEREAL_TURNS_AT_1_JANUARY = 0.28125;

// The Sun's longitude: (minute * 100) / 802 units from -14364 at 1 January 00:00.
constexpr int32_t SUN_UNITS_PER_802_MINUTES = 100;
constexpr int32_t SUN_MINUTES = 802;
constexpr int32_t SUN_LONGITUDE_AT_1_JANUARY = -14364;

}  // namespace

ProgramSky shown_sky = SKY_ORIGINAL;

void program_set_sky(ProgramSky sky) { shown_sky = sky; }

int16_t sun_longitude(int32_t minute_of_year) {
  return lo16((minute_of_year * SUN_UNITS_PER_802_MINUTES) / SUN_MINUTES +
              SUN_LONGITUDE_AT_1_JANUARY);
}

SkyView sky_view(const ProgramState& s) {
  SkyView v;
  v.year = static_cast<double>(s.year);
  v.tilt = ECLIPTIC_TILT;
  v.mode = static_cast<int16_t>(s.display_flags & FLAG_MODE);
  v.instant = shown_sky == SKY_MODERN ? sky_instant(s) : SkyInstant{};
  // The local mean time brought into its own year of 365 days, the part of a minute kept.
  double local_mean = s.minute_of_year;
  v.sun_minute = s.minute_of_year;
  if (shown_sky == SKY_MODERN) {
    // The modern sky's Sun word: the UT of its Gregorian year as the same part of a 365-day
    // year, so that the year's last day is no first of January.
    const double ut = s.minute_of_year - clock_ahead_of_ut(s.year, s.minute_of_year, true);
    const double part = ut * MINUTES_PER_YEAR / gregorian_year_minutes(s.year);
    v.sun_minute = carry_whole_years(s.year, static_cast<int64_t>(std::floor(part))).minute;
  } else if (program_place.zone_given) {
    const double m = original_local_mean_minute(s);
    const double whole = std::floor(m);
    const YearAndMinute ym = carry_whole_years(s.year, static_cast<int64_t>(whole));
    v.year = static_cast<double>(clamp_year(ym.year));
    v.sun_minute = ym.minute;
    local_mean = ym.minute + (m - whole);
  }
  if (is_planisphere(s.display_flags)) {
    const double t = local_mean / MINUTES_PER_SIDEREAL_TURN + SIDEREAL_TURNS_AT_1_JANUARY;
    v.hour = (t - std::floor(t)) * (2.0 * PI);  // the local sidereal angle
    if (shown_sky == SKY_MODERN) v.hour = v.instant.sidereal;
    v.pole = -static_cast<double>(s.latitude) / UNITS_PER_RADIAN;
    v.azimuth = -static_cast<double>(s.view_azimuth) / UNITS_PER_RADIAN;
  } else {
    v.hour = s.chart_ra / UNITS_PER_RADIAN - PI;
    v.pole = s.chart_dec / UNITS_PER_RADIAN - PI / 2.0;
    v.azimuth = 0.0;
  }
  return v;
}
