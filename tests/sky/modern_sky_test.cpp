// The modern sky through its real pass: the precession frame against the values of J2000, the
// pole stars of other epochs at the pole of a planisphere, the fastest stars where their
// straight-line space motion takes them, the true Sun at a solstice, and the
// original sky left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "data/modern_sky.h"
#include "data/star_catalog.h"
#include "sky/modern_sky.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/time_scales.h"

namespace {

constexpr double DEG = PI / 180.0;
constexpr double ARCSEC = DEG / 3600.0;
constexpr double PLANISPHERE_PIXELS_PER_DEGREE = 65536.0 / 360.0 / PLANISPHERE_SCALE;

int star_of(int hr) {
  for (int i = 0; i < STAR_COUNT; ++i)
    if (STAR_HR[i] == hr) return i;
  ADD_FAILURE() << "HR " << hr << " is not in the catalog";
  return 0;
}

// The modern pass for a state record's view, as the main loop hands it over.
void modern_pass(const ProgramState& s) {
  const SkyView v = sky_view(s);
  modern_sky_pass(instant_at_epoch(v.year), v.tilt, v.hour, v.pole, v.azimuth, v.mode);
}

// A star chart of a year centred on (ra, dec), radians, the nearest binary angles.
void chart(double year, double ra, double dec, int32_t mode) {
  ProgramState s{};
  s.year = static_cast<int32_t>(year);
  s.display_flags = mode;
  s.chart_ra = static_cast<int32_t>(std::lround(ra * FULL_TURN / (2 * PI)));
  s.chart_dec = static_cast<int32_t>(std::lround(dec * FULL_TURN / (2 * PI)));
  modern_pass(s);
}

double chart_pixels_from_centre(int star) {
  return std::hypot(star_x[star] - CHART_CENTRE_X, star_y[star] - CHART_CENTRE_Y);
}

// ---- The precession frame ---------------------------------------------------------------

TEST(ModernSky, PrecessionFrameOfJ2000IsTheIcrsWithTheObliquityOfJ2000) {
  PrecessionFrame f;
  precession_frame(PRECESSION_TABLE, 2000.0, &f);
  // The mean equator and equinox of J2000 lie within the frame bias (0.02") of the ICRS, and
  // the mean obliquity of J2000 is 84381.406" (IAU 2006).
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      EXPECT_NEAR(f.m[i][j], i == j ? 1.0 : 0.0, 0.05 * ARCSEC) << i << "," << j;
  EXPECT_NEAR(f.obliquity, 84381.406 * ARCSEC, 0.01 * ARCSEC);
}

TEST(ModernSky, PrecessionFrameIsARotationAtEveryYearAndTheEntryAtTheTableYears) {
  for (double year : {-100000.0, -99999.5, -2800.0, 1234.25, 13000.0, 99999.0, 100000.0}) {
    PrecessionFrame f;
    precession_frame(PRECESSION_TABLE, year, &f);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        const double d = f.m[i][0] * f.m[j][0] + f.m[i][1] * f.m[j][1] + f.m[i][2] * f.m[j][2];
        EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-14) << year;
      }
    // The obliquity of the ecliptic stays within 22 and 25 degrees over the 200000 years.
    EXPECT_GT(f.obliquity, 22.0 * DEG) << year;
    EXPECT_LT(f.obliquity, 25.0 * DEG) << year;
  }
  const int k = (-2800 - PRECESSION_FIRST_YEAR) / PRECESSION_STEP_YEARS;  // an entry near -2800
  PrecessionFrame f;
  precession_frame(PRECESSION_TABLE, PRECESSION_FIRST_YEAR + k * PRECESSION_STEP_YEARS, &f);
  for (int i = 0; i < 3; i++) {
    EXPECT_NEAR(f.m[0][i], PRECESSION_TABLE[k].equinox[i], 1e-7);  // a float, made orthonormal
    EXPECT_NEAR(f.m[2][i], PRECESSION_TABLE[k].pole[i], 1e-7);
  }
  // A year beyond the table, or none, is held to its ends.
  PrecessionFrame far, last, none, first;
  precession_frame(PRECESSION_TABLE, 1e9, &far);
  precession_frame(PRECESSION_TABLE, PRECESSION_YEAR_LIMIT, &last);
  precession_frame(PRECESSION_TABLE, NAN, &none);
  precession_frame(PRECESSION_TABLE, -PRECESSION_YEAR_LIMIT, &first);
  EXPECT_EQ(far.obliquity, last.obliquity);
  EXPECT_EQ(far.m[2][0], last.m[2][0]);
  EXPECT_EQ(none.obliquity, first.obliquity);
  EXPECT_EQ(none.m[2][0], first.m[2][0]);
}

// ---- Pole stars ---------------------------------------------------------------------------

// A planisphere at latitude lat looking north (azimuth 0): the pole of the date stands on the
// middle column, lat degrees above the horizon line.
void planisphere_north(int32_t year, double lat_degrees) {
  ProgramState s{};
  s.year = year;
  s.display_flags = MODE_PLANISPHERE_2;
  s.minute_of_year = 1000;
  s.latitude = static_cast<int32_t>(lat_degrees * UNITS_PER_DEGREE);
  modern_pass(s);
}

double degrees_from_pole(int star, double lat_degrees) {
  const double pole_y = PLANISPHERE_CENTRE_Y - lat_degrees * PLANISPHERE_PIXELS_PER_DEGREE;
  return std::hypot(star_x[star] - PLANISPHERE_CENTRE_X, star_y[star] - pole_y) /
         PLANISPHERE_PIXELS_PER_DEGREE;
}

TEST(ModernSky, ThubanAtThePoleAround2800BCAndVegaNearItAround13000) {
  const int thuban = star_of(5291), vega = star_of(7001), polaris = star_of(424);
  planisphere_north(2000, 35);
  EXPECT_LT(degrees_from_pole(polaris, 35), 1.0);  // 0.74 degrees off in 2000
  EXPECT_GT(degrees_from_pole(thuban, 35), 20.0);  // 25 degrees
  EXPECT_GT(degrees_from_pole(vega, 35), 45.0);    // declination 38.8 degrees
  // Thuban passed within ten arcminutes of the pole around 2830 BC (year -2829).
  planisphere_north(-2800, 35);
  EXPECT_LT(degrees_from_pole(thuban, 35), 0.5);
  // First-order precession (the pole circling the ecliptic pole at 23.4 degrees, 50.3" a
  // year, Vega at ecliptic latitude 61.7 and longitude 285.3 degrees) puts Vega 6.8 degrees
  // from the pole in 13000; the pole's true path and Vega's own motion (a degree in those
  // 11000 years) leave it within two degrees of that.
  const double pole_longitude = (90.0 - 50.29 * (13000 - 2000) / 3600.0) * DEG;
  const double beta = 61.73 * DEG, eps = 23.44 * DEG;
  const double model =
      std::acos(std::sin(beta) * std::cos(eps) +
                std::cos(beta) * std::sin(eps) * std::cos(285.32 * DEG - pole_longitude)) /
      DEG;
  planisphere_north(13000, 40);
  EXPECT_NEAR(degrees_from_pole(vega, 40), model, 2.0);
  EXPECT_LT(degrees_from_pole(vega, 40), 8.0);
}

// ---- Space motion --------------------------------------------------------------------------

// A star of the Bright Star Catalogue as it lists it: J2000 place, proper motion (arcsec a
// year, in R.A. on the sky), parallax (arcsec), radial velocity (km/s).
struct CatalogueStar {
  int hr;
  double ra_h, ra_m, ra_s, dec_d, dec_m, dec_s;  // dec_d carries the sign
  double pm_ra, pm_dec, parallax, rv;
};

// Its direction in a year by straight-line motion at constant velocity, without light time:
// the place at 1/parallax parsecs plus the velocity times the years since 2000.
void straight_line(const CatalogueStar& s, double year, double* ra, double* dec) {
  const double a = (s.ra_h + s.ra_m / 60 + s.ra_s / 3600) * 15 * DEG;
  const double sign = s.dec_d < 0 ? -1 : 1;
  const double d = sign * (std::fabs(s.dec_d) + s.dec_m / 60 + s.dec_s / 3600) * DEG;
  const double u[3] = {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
  const double east[3] = {-std::sin(a), std::cos(a), 0};
  const double north[3] = {-std::sin(d) * std::cos(a), -std::sin(d) * std::sin(a), std::cos(d)};
  const double pc = 1.0 / s.parallax;
  const double PC_PER_YEAR_PER_KM_S = 1.0227121650537077e-6;
  const double t = year - 2000;
  double r[3];
  for (int i = 0; i < 3; i++)
    r[i] = pc * u[i] + t * (pc * (s.pm_ra * east[i] + s.pm_dec * north[i]) * ARCSEC +
                            s.rv * PC_PER_YEAR_PER_KM_S * u[i]);
  *ra = std::atan2(r[1], r[0]);
  *dec = std::atan2(r[2], std::hypot(r[0], r[1]));
}

TEST(ModernSky, ArcturusAndAlphaCentauriWhereTheirSpaceMotionTakesThem) {
  const CatalogueStar stars[] = {
      {5340, 14, 15, 39.7, 19, 10, 57, -1.093, -1.998, 0.090, -5},  // Arcturus
      {5459, 14, 39, 35.9, -60, 50, 7, -3.642, 0.699, 0.751, -22},  // alpha Centauri A
  };
  for (const CatalogueStar& s : stars)
    for (double year : {-100000.0, -30000.0, 30000.0, 100000.0}) {
      double ra, dec;
      straight_line(s, year, &ra, &dec);
      chart(year, ra, dec, MODE_CHART_2);  // the equinox of 2000: the motion alone
      const int i = star_of(s.hr);
      EXPECT_LT(chart_pixels_from_centre(i), 2.0) << "HR " << s.hr << " in " << year;
      // Far from the place of 2000: the original sky's records miss by up to 6 degrees there.
      double ra0, dec0;
      straight_line(s, 2000, &ra0, &dec0);
      const double moved = std::acos(std::sin(dec) * std::sin(dec0) +
                                     std::cos(dec) * std::cos(dec0) * std::cos(ra - ra0));
      EXPECT_GT(moved / DEG, 10.0) << "HR " << s.hr << " in " << year;
    }
}

// ---- The Sun ------------------------------------------------------------------------------

// The true Sun: at the June solstice of 2000 (21 June, 01:48 UT, TT 64 s later) it stands at
// R.A. 6h and Dec. +23.439 degrees, the obliquity of 2000, whatever the catalog's longitude
// word says; a day later it has moved a degree along the ecliptic, 6.5 pixels.
TEST(ModernSky, TheTrueSunAtTheSolsticeOf2000) {
  const int16_t saved = STAR_CATALOG[SUN_LONGITUDE_WORD];
  STAR_CATALOG[SUN_LONGITUDE_WORD] = 0;  // not read by the modern sky
  ProgramState s{};
  s.display_flags = MODE_CHART_1;
  s.chart_ra = static_cast<int32_t>(std::lround(90 * DEG * FULL_TURN / (2 * PI)));
  s.chart_dec = static_cast<int32_t>(std::lround(23.4393 * DEG * FULL_TURN / (2 * PI)));
  const SkyView v = sky_view(s);
  const double solstice =
      2000.0 + (2451716.5 + (1.0 + 48.0 / 60.0 + 64.0 / 3600.0) / 24.0 - 2451545.0) / 365.25;
  modern_sky_pass(instant_at_epoch(solstice), v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  EXPECT_LT(chart_pixels_from_centre(SUN_STAR), 1.5);
  modern_sky_pass(instant_at_epoch(solstice + 1.0 / 365.25), v.tilt, v.hour, v.pole, v.azimuth,
                  v.mode);
  EXPECT_NEAR(chart_pixels_from_centre(SUN_STAR), 6.5, 1.5);
  STAR_CATALOG[SUN_LONGITUDE_WORD] = saved;
}

TEST(ModernSky, EveryStarComputedAndNoZoneHidden) {
  // A chart of the north pole: the zone test of the original hides the southern zones.
  sky_pass(-50000, ECLIPTIC_TILT, -PI, 0.0, 0.0, MODE_CHART_1);
  int hidden_zones = 0;
  for (int z = 0; z < SKY_ZONES; z++) hidden_zones += zone_flags[z] == ZONE_HIDDEN;
  EXPECT_GT(hidden_zones, 0);
  modern_sky_pass(instant_at_epoch(-50000), ECLIPTIC_TILT, -PI, 0.0, 0.0, MODE_CHART_1);
  for (int z = 0; z < SKY_ZONES; z++) EXPECT_EQ(zone_flags[z], ZONE_VISIBLE) << z;
  EXPECT_EQ(star_cache_count, STAR_COUNT + 1);
}

// Any view and any year the pass may be handed: every cache entry is hidden or inside the
// cache window, and the Sun's entry is written (under the sanitizers: no undefined arithmetic).
TEST(ModernSky, AnyViewAndYearFillsTheCacheWithinItsBounds) {
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;   // a fixed linear congruential sequence
    return (seed >> 8) / double(1u << 24);  // 0..1
  };
  const double years[] = {-100000, -99999, -1, 0, 1, 1999, 2000, 2001, 99999, 100000, 1e9, -1e9};
  const double angles[] = {0.0, PI, -PI, 2 * PI, 1e5, -1e5, 1e300};
  for (int n = 0; n < 400; n++) {
    const double year = n < 12 ? years[n] : std::round(next() * 200000.0 - 100000.0);
    const double hour = n < 7 ? angles[n] : next() * 20.0 - 10.0;
    const double pole = n >= 7 && n < 14 ? angles[n - 7] : next() * 8.0 - 4.0;
    const double azimuth = next() * 20.0 - 10.0;
    const int16_t mode = static_cast<int16_t>(n % 4);
    star_x[SUN_STAR] = 0;
    star_y[SUN_STAR] = -12345;
    modern_sky_pass(instant_at_epoch(year), ECLIPTIC_TILT, hour, pole, azimuth, mode);
    ASSERT_EQ(star_cache_count, STAR_COUNT + 1);
    for (int i = 0; i <= SUN_STAR; i++) {
      if (star_x[i] == HIDDEN_X) continue;
      ASSERT_TRUE(inside_cache_bounds(star_x[i], star_y[i]))
          << i << " in " << year << ", mode " << mode;
    }
    if (star_x[SUN_STAR] != HIDDEN_X) {
      EXPECT_NE(star_y[SUN_STAR], -12345);
    }
  }
}

}  // namespace
