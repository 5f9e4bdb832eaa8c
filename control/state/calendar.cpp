// Calendar arithmetic (see control/state/calendar.h).
#include "control/state/calendar.h"

#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/time_zone.h"

// Carries minute counts into their year and moves dates between years and between the 365-day and
// Gregorian calendars. The 365-day carry is plain floor division, so minute -1 becomes 525599 of
// the year before; the Gregorian one goes through a day number counted from 1970, since its years
// differ in length. The functions that take a calendar choose between the two. Moves that keep the
// date go through month and day, because the same minute can be another date in a leap year.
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

// ---- The Gregorian calendar ----

namespace {

constexpr int64_t DAYS_PER_400_YEARS = 146097;
constexpr int64_t DAYS_FROM_0000_03_01_TO_1970 = 719468;
constexpr double JULIAN_DATE_1970_AT_0H = 2440587.5;

// C++ division truncates toward zero; a remainder with operands of unlike sign means the quotient
// lies one too high, so -1 by 1440 gives -1, not 0.
int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

bool is_leap_year(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t gregorian_year_minutes(int64_t year) {
  return is_leap_year(year) ? MINUTES_PER_LEAP_YEAR : MINUTES_PER_YEAR;
}

int32_t gregorian_days_before_month(int64_t year, int32_t month) {
  return DAYS_BEFORE_MONTH[month - 1] + (month > 2 && is_leap_year(year) ? 1 : 0);
}

int64_t gregorian_day_number(int64_t year, int32_t month, int32_t day) {
  return gregorian_days_from_1970(year, month, day);
}

double julian_date_of_day(int64_t day_number) {
  return JULIAN_DATE_1970_AT_0H + static_cast<double>(day_number);
}

// Years are counted here from 1 March, which puts a leap day at the very end of its year, and
// grouped in eras of 400 years, which all have the same length.
GregorianDate gregorian_date_of_day(int64_t day_number) {
  const int64_t z = day_number + DAYS_FROM_0000_03_01_TO_1970;
  const int64_t era = floor_div(z, DAYS_PER_400_YEARS);
  const int64_t day_of_era = z - era * DAYS_PER_400_YEARS;  // 0..146096
  // The corrections take out the leap days before dividing by 365. On the era's last day, 146096 -
  // 100 + 4 - 1 = 145999 gives year 399, where 146096 / 365 alone would give 400.
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Five months from March hold 153 days, which this line and the next use to place the month
  // starts: day 31 gives 157 / 153 = 1, April, and then 31 - 31 + 1 = 1.
  const int64_t month_from_march = (5 * day_of_year + 2) / 153;  // 0..11, March first
  GregorianDate g;
  g.day = static_cast<int32_t>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  g.month =
      static_cast<int32_t>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  // January and February end a year counted from March, so they belong to the next calendar year.
  g.year = year_of_era + era * 400 + (g.month <= 2 ? 1 : 0);
  return g;
}

// Going through the date lets each year crossed count with its own length: minute 527040 of 2024
// is day 366, which comes back as minute 0 of 2025.
YearAndMinute carry_gregorian_years(int64_t year, int64_t minute) {
  const int64_t days = floor_div(minute, MINUTES_PER_DAY);
  const int64_t rest = minute - days * MINUTES_PER_DAY;
  const GregorianDate g = gregorian_date_of_day(gregorian_day_number(year, 1, 1) + days);
  const int64_t day_of_year =
      gregorian_day_number(g.year, g.month, g.day) - gregorian_day_number(g.year, 1, 1);
  return YearAndMinute{g.year, static_cast<int32_t>(day_of_year * MINUTES_PER_DAY + rest)};
}

// ---- Either calendar ----

int32_t year_minutes(int32_t calendar, int64_t year) {
  return calendar == CALENDAR_GREGORIAN ? gregorian_year_minutes(year) : MINUTES_PER_YEAR;
}

int32_t leap_days(int32_t calendar, int64_t year) {
  return calendar == CALENDAR_GREGORIAN && is_leap_year(year) ? 1 : 0;
}

int32_t days_before_month(int32_t calendar, int64_t year, int32_t month) {
  return calendar == CALENDAR_GREGORIAN ? gregorian_days_before_month(year, month)
                                        : DAYS_BEFORE_MONTH[month - 1];
}

YearAndMinute carry_years(int32_t calendar, int64_t year, int64_t minute) {
  return calendar == CALENDAR_GREGORIAN ? carry_gregorian_years(year, minute)
                                        : carry_whole_years(year, minute);
}

namespace {

constexpr int32_t FEBRUARY = 2;
constexpr int32_t DAYS_OF_FEBRUARY = 28;  // in a common year

// Month 1..12 and day 1.. of a day of the year 0.. in the calendar.
void month_and_day(int32_t calendar, int64_t year, int32_t day_of_year, int32_t* month,
                   int32_t* day) {
  int32_t m = 1;
  while (m < 12 && days_before_month(calendar, year, m + 1) <= day_of_year) ++m;
  *month = m;
  *day = day_of_year - days_before_month(calendar, year, m) + 1;
}

// Reads the minute as month and day in one calendar and rebuilds it in the other: minute 86400 of
// a Gregorian leap year is 1 March, which is minute 84960 in the 365-day year.
int32_t minute_of_date(int32_t from, int32_t to, int64_t year, int32_t minute, int64_t to_year) {
  int32_t month, day;
  month_and_day(from, year, minute / MINUTES_PER_DAY, &month, &day);
  // Left at 29, the day would run on into 1 March wherever the target year has no leap day.
  if (month == FEBRUARY && day > DAYS_OF_FEBRUARY &&
      !(to == CALENDAR_GREGORIAN && is_leap_year(to_year)))
    day = DAYS_OF_FEBRUARY;
  return (days_before_month(to, to_year, month) + day - 1) * MINUTES_PER_DAY +
         minute % MINUTES_PER_DAY;
}

}  // namespace

int32_t same_date_in_year(int32_t calendar, int64_t year, int32_t minute, int64_t other_year) {
  if (calendar != CALENDAR_GREGORIAN) return minute;
  return minute_of_date(calendar, calendar, year, minute, other_year);
}

YearAndMinute hold_year(int32_t calendar, YearAndMinute ym) {
  const int32_t year = clamp_year(ym.year);
  // The date is read in the year before clamping, the one ym.minute belongs to, so the minute must
  // already be carried into that year.
  return {year, same_date_in_year(calendar, ym.year, ym.minute, year)};
}

// 28 and 29 February both land on 28 February of the 365-day year, so switching there and back
// does not restore the 29th.
int32_t same_date_in_calendar(int32_t from, int32_t to, int64_t year, int32_t minute) {
  return minute_of_date(from, to, year, minute, year);
}
