// The time scales of the modern sky and the Gregorian calendar they count on: delta T at the
// values Espenak and Meeus tabulate, the mean sidereal angle against ERFA's eraGmst06, the
// long-term rule joining it, and the day numbers against ERFA's eraCal2jd.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "control/state/calendar.h"
#include "sky/angle.h"
#include "sky/time_scales.h"

namespace {

constexpr double ARCSEC = PI / (180.0 * 3600.0);

// The angle a - b brought into -pi..pi.
double angle_difference(double a, double b) {
  double d = std::fmod(a - b, 2.0 * PI);
  if (d > PI) d -= 2.0 * PI;
  if (d < -PI) d += 2.0 * PI;
  return d;
}

// ---- delta T ----

TEST(DeltaT, TheValuesOfEspenakAndMeeusTables) {
  // Their table of delta T (seconds, rounded as printed), and a half of its last digit.
  struct Case {
    double year, seconds, within;
  };
  const Case cases[] = {
      {-1000, 25400, 50}, {-500, 17190, 20}, {0, 10580, 5},      {500, 5710, 5},    {1000, 1570, 5},
      {1500, 200, 5},     {1600, 120, 0.5},  {1700, 9, 0.5},     {1800, 14, 0.5},   {1900, -3, 0.5},
      {1950, 29, 0.5},    {2000, 64, 0.5},   {1900, -2.8, 0.05}, {2000, 63.8, 0.1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(delta_t_seconds(c.year), c.seconds, c.within) << "year " << c.year;
}

TEST(DeltaT, NoJumpBetweenPiecesAndTheLongTermParabolaBeyond) {
  // The pieces meet within a second (their own joins); the long-term parabola takes over
  // before -500 and after 2150 and carries on beyond -1999 and 3000 unchanged.
  for (double y : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0,
                   1986.0, 2005.0, 2050.0, 2150.0})
    EXPECT_NEAR(delta_t_seconds(y - 1e-6), delta_t_seconds(y), 1.0) << y;
  const double u = (-100000.0 - 1820.0) / 100.0;
  EXPECT_DOUBLE_EQ(delta_t_seconds(-100000.0), -20.0 + 32.0 * u * u);
  EXPECT_NEAR(delta_t_seconds(3000.0), -20.0 + 32.0 * 11.8 * 11.8, 1e-6);
  EXPECT_TRUE(std::isnan(delta_t_seconds(NAN)));
}

// ---- Mean sidereal angle ----

TEST(MeanSidereal, WithinATenthOfAnArcsecondOfEraGmst06From1600To2400) {
  uint32_t seed = 2024;
  double worst = 0.0;
  for (int n = 0; n < 2000; n++) {
    seed = seed * 1664525u + 1013904223u;
    const double epoch = 1600.0 + 800.0 * (seed >> 8) / double(1u << 24);
    const SkyInstant in = instant_at_epoch(epoch);
    const double want = eraGmst06(in.ut_day, in.ut_fraction, in.tt_day, in.tt_fraction);
    const double got = mean_sidereal_angle(in.ut_day, in.ut_fraction, in.tt_day, in.tt_fraction);
    worst = std::fmax(worst, std::fabs(angle_difference(got, want)) / ARCSEC);
  }
  EXPECT_LT(worst, 0.1) << "arcseconds";
}

TEST(MeanSidereal, TheLongTermRuleJoinsWithoutAJump) {
  // Across each end of IAU 2006's years the angle moves by the Earth's turn in the step and
  // the precession's, not more: a millionth of a year is 31.6 s of time.
  for (double end : {MEAN_SIDEREAL_IAU_FIRST, MEAN_SIDEREAL_IAU_LAST}) {
    const SkyInstant a = instant_at_epoch(end - 1e-7), b = instant_at_epoch(end + 1e-7);
    const double step =
        angle_difference(mean_sidereal_angle(b.ut_day, b.ut_fraction, b.tt_day, b.tt_fraction),
                         mean_sidereal_angle(a.ut_day, a.ut_fraction, a.tt_day, a.tt_fraction));
    const double turn = angle_difference(earth_rotation_angle(b.ut_day, b.ut_fraction),
                                         earth_rotation_angle(a.ut_day, a.ut_fraction));
    EXPECT_LT(std::fabs(step - turn) / ARCSEC, 0.01) << end;
  }
  // Far from them the precession in right ascension keeps close to its mean rate, 46.1" a
  // year: -50000 and 50000 lie within a few degrees of the straight line.
  for (double epoch : {-50000.0, 50000.0}) {
    const SkyInstant in = instant_at_epoch(epoch);
    const double precession =
        mean_sidereal_angle(in.ut_day, in.ut_fraction, in.tt_day, in.tt_fraction) -
        earth_rotation_angle(in.ut_day, in.ut_fraction);
    const double straight = 4612.156534 * ARCSEC * (epoch - 2000.0) / 100.0;
    EXPECT_LT(std::fabs(angle_difference(precession, straight)), 10.0 * PI / 180.0) << epoch;
  }
}

// ---- The Gregorian calendar ----

TEST(GregorianCalendar, DayNumbersAsEraCal2jdCountsThem) {
  struct Date {
    int64_t y;
    int32_t m, d;
  };
  const Date dates[] = {{2000, 1, 1},  {2024, 2, 29},   {2024, 3, 1},   {1900, 2, 28}, {1900, 3, 1},
                        {1600, 2, 29}, {1, 1, 1},       {0, 2, 29},     {0, 3, 1},     {-1, 12, 31},
                        {-4712, 1, 1}, {-4713, 11, 24}, {1582, 10, 15}, {1582, 10, 4}};
  for (const Date& t : dates) {
    double djm0, djm;
    ASSERT_EQ(eraCal2jd(static_cast<int>(t.y), t.m, t.d, &djm0, &djm), 0);
    const int64_t n = gregorian_day_number(t.y, t.m, t.d);
    EXPECT_DOUBLE_EQ(julian_date_of_day(n), djm0 + djm) << t.y << "-" << t.m << "-" << t.d;
    const GregorianDate g = gregorian_date_of_day(n);
    EXPECT_EQ(g.year, t.y);
    EXPECT_EQ(g.month, t.m);
    EXPECT_EQ(g.day, t.d);
  }
  // Every day of 2400 years, back and forth.
  const int64_t first = gregorian_day_number(-400, 1, 1), last = gregorian_day_number(2000, 1, 1);
  for (int64_t n = first; n < last; n++) {
    const GregorianDate g = gregorian_date_of_day(n);
    ASSERT_EQ(gregorian_day_number(g.year, g.month, g.day), n);
  }
  EXPECT_EQ(last - first, 2400 * 365 + 2400 / 4 - 2400 / 100 + 2400 / 400);
}

TEST(GregorianCalendar, LeapYearsAndTheCarryOfMinutes) {
  EXPECT_TRUE(is_leap_year(2024));
  EXPECT_TRUE(is_leap_year(2000));
  EXPECT_FALSE(is_leap_year(1900));
  EXPECT_TRUE(is_leap_year(0));
  EXPECT_TRUE(is_leap_year(-4));
  EXPECT_FALSE(is_leap_year(-100));
  // 31 December 2024 23:59 and one minute on: 1 January 2025 0:00.
  YearAndMinute ym = carry_gregorian_years(2024, 527040);
  EXPECT_EQ(ym.year, 2025);
  EXPECT_EQ(ym.minute, 0);
  ym = carry_gregorian_years(2024, 527039);
  EXPECT_EQ(ym.year, 2024);
  EXPECT_EQ(ym.minute, 527039);
  // A minute before 1 January 2025: the last of 2024's 366 days.
  ym = carry_gregorian_years(2025, -1);
  EXPECT_EQ(ym.year, 2024);
  EXPECT_EQ(ym.minute, 527039);
  // 2023 has 365 days: minute 525600 is 1 January 2024.
  ym = carry_gregorian_years(2023, 525600);
  EXPECT_EQ(ym.year, 2024);
  EXPECT_EQ(ym.minute, 0);
  // 29 February 2024 is day 59 counted from 0.
  EXPECT_EQ(gregorian_days_before_month(2024, 3), 60);
  EXPECT_EQ(gregorian_days_before_month(2023, 3), 59);
}

}  // namespace
