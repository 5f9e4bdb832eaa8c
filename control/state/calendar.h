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

// ---- The Gregorian calendar of the modern sky ----
// The proleptic Gregorian calendar with astronomical year numbering (year 0 is 1 BC), as
// ERFA's eraCal2jd counts it: a year of 366 days when it divides by 4 and, if it divides by
// 100, also by 400.

constexpr int32_t MINUTES_PER_LEAP_YEAR = 527040;  // 366 days

bool is_leap_year(int64_t year);

// Minutes of the Gregorian year: MINUTES_PER_YEAR or MINUTES_PER_LEAP_YEAR.
int32_t gregorian_year_minutes(int64_t year);

// Days of month 1..12 of the Gregorian year before it begins, 0..335, DAYS_BEFORE_MONTH
// with the leap day after February.
int32_t gregorian_days_before_month(int64_t year, int32_t month);

// The days from 1 January 1970 to a Gregorian date (month 1..12, day 1..31), negative before.
int64_t gregorian_day_number(int64_t year, int32_t month, int32_t day);

// The Julian date of 0h of a day number of gregorian_day_number (a whole number and a half).
double julian_date_of_day(int64_t day_number);

// A Gregorian date.
struct GregorianDate {
  int64_t year;
  int32_t month;  // 1..12
  int32_t day;    // 1..31
};
GregorianDate gregorian_date_of_day(int64_t day_number);

// As carry_whole_years in the Gregorian calendar: the whole years of minute (any count,
// negative too, from 1 January 00:00 of year) carried into the year, each of its own length;
// the minute kept is 0..gregorian_year_minutes(year) - 1.
YearAndMinute carry_gregorian_years(int64_t year, int64_t minute);

// ---- Either calendar (CALENDAR_365, CALENDAR_GREGORIAN of control/program_state.h) ----

// Minutes of the year in the calendar.
int32_t year_minutes(int32_t calendar, int64_t year);
// The leap days of the year in the calendar, 0 or 1: the Date row's scale is one pixel (a
// day) longer by them.
int32_t leap_days(int32_t calendar, int64_t year);
// Days before month 1..12 of the year in the calendar.
int32_t days_before_month(int32_t calendar, int64_t year, int32_t month);
// carry_whole_years or carry_gregorian_years by the calendar.
YearAndMinute carry_years(int32_t calendar, int64_t year, int64_t minute);
// The minute of the same month, day and time of day in another year (a year step, the Year
// menu): in the Gregorian calendar 29 February becomes 28 February in a common year. In the
// 365-day calendar the minute itself.
int32_t same_date_in_year(int32_t calendar, int64_t year, int32_t minute, int64_t other_year);
// The year and minute held to -YEAR_LIMIT..YEAR_LIMIT (clamp_year) with the same month, day and
// time of day (same_date_in_year): in the 365-day calendar the minute itself.
YearAndMinute hold_year(int32_t calendar, YearAndMinute ym);
// The minute of the same month, day and time of day in the other calendar (the sky switched):
// 29 February becomes 28 February in the 365-day year.
int32_t same_date_in_calendar(int32_t from, int32_t to, int64_t year, int32_t minute);
