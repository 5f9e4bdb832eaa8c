// The sky pass: the catalog walk over a small catalog (the cache rule, zone skipping, the
// unzoned records, the unused kind, the Sun), and stars of the real catalog landing where the
// sky has them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "data/catalog_format.h"
#include "data/star_catalog.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"

namespace {

constexpr int16_t CHART_1 = MODE_CHART_1;

// The pass over a catalog for star chart 1 of a year centred on (ra, dec), binary angles, with
// the view the main loop hands over for that state.
void chart_pass(const int16_t* catalog, int32_t year, int32_t ra, int32_t dec) {
  const SkyView v = sky_view(ProgramState{year, 0, 5, ra, dec, 0, 0, MODE_CHART_1, NO_PENDING, 1});
  sky_pass_over(catalog, v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
}

// ---- A small catalog ------------------------------------------------------------------------

// Chart 1 of 1993 on R.A. 18200, Dec. -3640: zones 0 and 16 lie hidden, zone 31 is seen.
constexpr int RA = 18200, DEC = -3640;
constexpr int16_t ZONE_SEEN = 31, ZONE_HIDDEN_HERE = 16, ZONE_0 = 0;
constexpr int16_t LINEAR = MOTION_LINEAR << HEADER_KIND_SHIFT;
constexpr int16_t SUN_LON = 18200;  // the Sun put near the chart centre

// The zone test points of the built-in catalog, then: the worked linear star (zone 31), the
// same star in a hidden zone, the same star unzoned with zone 0 (hidden), a record of the
// unused kind, and the Sun.
std::vector<int16_t> small_catalog() {
  std::vector<int16_t> c(STAR_CATALOG, STAR_CATALOG + FIRST_STAR_WORD);
  const int16_t star[] = {18841, -13799, 206, 65};
  for (int16_t header : {lo16(LINEAR | ZONE_SEEN), lo16(LINEAR | ZONE_HIDDEN_HERE),
                         lo16(HEADER_UNZONED | LINEAR | ZONE_0)}) {
    c.push_back(header);
    c.insert(c.end(), star, star + 4);
  }
  const int16_t unused[] = {(MOTION_UNUSED << HEADER_KIND_SHIFT) | ZONE_SEEN, 1, 2, 3, 4, 5, 6};
  c.insert(c.end(), unused, unused + 7);
  const int16_t sun[] = {UNZONED_LINEAR_HEADER, SUN_LON, 0, 0, 0, 0};  // the Sun, then the end
  c.insert(c.end(), sun, sun + 6);
  return c;
}

TEST(SkyPass, SmallCatalogFollowsTheCacheRule) {
  for (int i = 0; i < 8; ++i) star_x[i] = star_y[i] = 1234;  // stale entries
  const std::vector<int16_t> catalog = small_catalog();
  chart_pass(catalog.data(), 1993, RA, DEC);

  ASSERT_EQ(zone_flags[ZONE_SEEN], ZONE_VISIBLE);
  ASSERT_EQ(zone_flags[ZONE_HIDDEN_HERE], ZONE_HIDDEN);
  ASSERT_EQ(zone_flags[ZONE_0], ZONE_HIDDEN);
  EXPECT_EQ(star_cache_count, 5);  // the test points take no entries

  // The worked star: below the screen, yet inside the cache's bounds.
  EXPECT_EQ(star_x[0], 336);
  EXPECT_EQ(star_y[0], 412);
  // In a hidden zone: not computed, and no stale y left behind.
  EXPECT_EQ(star_x[1], HIDDEN_X);
  EXPECT_EQ(star_y[1], OFF_CHART_Y);
  // Unzoned: computed although its nominal zone 0 is hidden.
  EXPECT_EQ(star_x[2], 336);
  EXPECT_EQ(star_y[2], 412);
  // The unused kind has no place: hidden.
  EXPECT_EQ(star_x[3], HIDDEN_X);
  EXPECT_EQ(star_y[3], OFF_CHART_Y);
  EXPECT_EQ(star_x[5], 1234);  // beyond the last record nothing is written
}

TEST(SkyPass, TheSunIsNotPrecessed) {
  // The Sun, and an unzoned star at the same place before it, on a chart centred on the
  // ecliptic near them (R.A. 18200, Dec. +23 degrees).
  std::vector<int16_t> catalog(STAR_CATALOG, STAR_CATALOG + FIRST_STAR_WORD);
  const int16_t tail[] = {
      lo16(HEADER_UNZONED | LINEAR), SUN_LON, 0, 0, 0, UNZONED_LINEAR_HEADER, SUN_LON, 0, 0, 0, 0};
  catalog.insert(catalog.end(), tail, tail + 11);
  chart_pass(catalog.data(), 1993, RA, 23 * 182);
  const int16_t sun_x = star_x[1], sun_y = star_y[1];
  const int16_t sun_view_x = last_view_x;  // the Sun is the last record projected
  int16_t y;
  const int16_t x = project_to_screen(SUN_LON, 0, CHART_1, &y);  // its place as it stands
  EXPECT_LT(sun_x, 640);
  EXPECT_EQ(sun_x, x);
  EXPECT_EQ(sun_y, y);
  EXPECT_EQ(sun_view_x, last_view_x);
  // The star is precessed by 1993's 235 units (1.3 degrees, 8 pixels) along the ecliptic.
  EXPECT_GE(std::abs(star_x[0] - sun_x), 6);
}

TEST(SkyPass, CulledStarsAreHidden) {
  // Centred 90 degrees away, the unzoned copy of the worked star is culled by the projection.
  const std::vector<int16_t> catalog = small_catalog();
  chart_pass(catalog.data(), 1993, RA + 16380, 0);
  EXPECT_EQ(star_x[2], HIDDEN_X);
  EXPECT_EQ(star_y[2], OFF_CHART_Y);
}

// ---- The real sky ---------------------------------------------------------------------------

constexpr double PIXELS_PER_DEGREE = 182.0 / 28.0;  // star charts: 28 units a pixel
constexpr int NORTH_POLE = 16384;

int star_of(int hr) {
  for (int i = 0; i < STAR_COUNT; ++i)
    if (STAR_HR[i] == hr) return i;
  ADD_FAILURE() << "HR " << hr << " is not in the catalog";
  return 0;
}

// Degrees between a star's cache place and the chart centre (320, 200).
double degrees_from_centre(int star) {
  return std::hypot(star_x[star] - 320, star_y[star] - 200) / PIXELS_PER_DEGREE;
}

TEST(SkyPass, PolarisNearThePoleIn2000AndThubanNearItIn2800BC) {
  chart_pass(STAR_CATALOG, 2000, 0, NORTH_POLE);
  EXPECT_LT(degrees_from_centre(star_of(424)), 1.0) << "Polaris";  // 0.74 degrees off in 2000
  chart_pass(STAR_CATALOG, -2800, 0, NORTH_POLE);
  EXPECT_LT(degrees_from_centre(star_of(5291)), 1.0) << "Thuban";
  chart_pass(STAR_CATALOG, 2000, 0, NORTH_POLE);
  EXPECT_GT(degrees_from_centre(star_of(5291)), 20.0) << "Thuban is far from the pole in 2000";
}

// The cache place that a star of J2000 right ascension and declination (degrees) should take
// on a 2000 chart centred near it: a small field, east to the left, north up.
struct Expected {
  int hr;
  double ra, dec;
};

void expect_near_centre_field(double ra0, double dec0, const Expected* stars, int n) {
  chart_pass(STAR_CATALOG, 2000, static_cast<int>(ra0 * 182), static_cast<int>(dec0 * 182));
  for (int k = 0; k < n; ++k) {
    const int i = star_of(stars[k].hr);
    const double x = 320 - (stars[k].ra - ra0) * std::cos(dec0 * PI / 180) * PIXELS_PER_DEGREE;
    const double y = 200 - (stars[k].dec - dec0) * PIXELS_PER_DEGREE;
    EXPECT_NEAR(star_x[i], x, 1.5) << "HR " << stars[k].hr;
    EXPECT_NEAR(star_y[i], y, 1.5) << "HR " << stars[k].hr;
  }
}

TEST(SkyPass, PleiadesAndOrionsBeltWhereAChartCentredOnThemPutsThem) {
  const Expected pleiades[] = {{1165, 56.871, 24.105},   // Alcyone
                               {1142, 56.219, 24.113},   // Electra
                               {1156, 56.581, 23.948}};  // Merope
  expect_near_centre_field(56.871, 24.105, pleiades, 3);
  const Expected belt[] = {{1852, 83.002, -0.299},   // Mintaka
                           {1903, 84.053, -1.202},   // Alnilam
                           {1948, 85.190, -1.943}};  // Alnitak
  expect_near_centre_field(84.053, -1.202, belt, 3);
}

}  // namespace
