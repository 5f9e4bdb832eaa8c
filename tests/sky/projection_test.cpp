// Projection to screen: the exact places of the centre, the zenith and two catalog stars, the
// culling rules and the far side.
#include <gtest/gtest.h>

#include <cstdint>

#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"

namespace {

struct Place {
  int16_t x, y;
};

Place project(int lon, int lat, int flags) {
  Place p{};
  p.x = project_to_screen(lo16(lon), lo16(lat), lo16(flags), &p.y);
  return p;
}

constexpr int DEG = 182;

// A star chart centred on longitude 180, latitude 0 of the input frame: hour 0, pole -90.
void chart_on_180() { set_view_rotation(0, 0, -16384, 0); }

// The turn angles that the sky pass derives for year 1993, and the precessed places of two
// catalog stars for that year (a linear star and a great-circle track star).
constexpr int LINEAR_STAR_LON = 19081, LINEAR_STAR_LAT = -13798;
constexpr int TRACK_STAR_LON = 18882, TRACK_STAR_LAT = -7318;

TEST(Projection, CatalogStarsLandOnTheirPixels) {
  // clang-format off
  const struct {
    const char* what;
    bangle_t ecliptic, hour, pole, azimuth;
    int lon, lat, flags;
    Place want;
  } cases[] = {
      // Chart 1 on R.A. 18200, Dec. -3640: below the screen but inside the cache's bounds.
      {"chart, linear star", -4277, -14568, -20023, 0, LINEAR_STAR_LON, LINEAR_STAR_LAT, 0, {336, 412}},
      // Planisphere 1 at minute 0, latitude 35, azimuth 180: just above the horizon line.
      {"planisphere, linear star", -4277, 18431, -6369, -32756, LINEAR_STAR_LON, LINEAR_STAR_LAT, 2, {333, 375}},
      {"planisphere, track star", -4277, 18431, -6369, -32756, TRACK_STAR_LON, TRACK_STAR_LAT, 2, {321, 232}},
  };
  // clang-format on
  for (const auto& c : cases) {
    set_view_rotation(c.ecliptic, c.hour, c.pole, c.azimuth);
    const Place p = project(c.lon, c.lat, c.flags);
    EXPECT_EQ(p.x, c.want.x) << c.what;
    EXPECT_EQ(p.y, c.want.y) << c.what;
  }
}

TEST(Projection, CentresAndZenith) {
  chart_on_180();
  Place p = project(-32768, 0, 0);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 200);
  // Planisphere with no turns: +Z (latitude 90) is the view point on the horizon, +X the zenith.
  set_view_rotation(0, 0, 0, 0);
  p = project(0, 16384, PROJ_PLANISPHERE);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 384);
  p = project(0, 0, PROJ_PLANISPHERE);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 20);
}

TEST(Projection, ChartOrientationNorthUpEastLeft) {
  chart_on_180();
  const Place north = project(-32768, 10 * DEG, 0);
  EXPECT_EQ(north.x, 320);
  EXPECT_LT(north.y, 200);
  const Place east = project(-32768 + 10 * DEG, 0, 0);  // larger longitude: east, to the left
  EXPECT_LT(east.x, 320);
  EXPECT_EQ(east.y, 200);
}

TEST(Projection, Culling) {
  chart_on_180();
  // 73 degrees from the chart centre: Z just below 5000.
  Place p = project(-32768 + 73 * DEG, 0, 0);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, OFF_CHART_Y);
  // 72 degrees: still drawn.
  p = project(-32768 + 72 * DEG, 0, 0);
  EXPECT_NE(p.y, OFF_CHART_Y);

  // Planisphere: 10 degrees below the horizon in the view direction is kept, about 40 pixels
  // under the horizon line; 20 degrees below is culled.
  set_view_rotation(0, 0, 0, 0);
  p = project(-32768, 80 * DEG, PROJ_PLANISPHERE);
  EXPECT_EQ(p.x, 320);
  EXPECT_NEAR(p.y, 424, 1);
  p = project(-32768, 70 * DEG, PROJ_PLANISPHERE);
  EXPECT_EQ(p.y, OFF_CHART_Y);
  // More than 132.2 degrees from the view point, above the horizon: culled by Z.
  p = project(-32768, -45 * DEG, PROJ_PLANISPHERE);  // X = -cos 45 ... behind and below
  EXPECT_EQ(p.y, OFF_CHART_Y);
  p = project(0, -45 * DEG, PROJ_PLANISPHERE);  // 45 degrees up, 135 degrees from the view point
  EXPECT_EQ(p.y, OFF_CHART_Y);
  p = project(0, -40 * DEG, PROJ_PLANISPHERE);  // 130 degrees from the view point: kept
  EXPECT_NE(p.y, OFF_CHART_Y);
}

TEST(Projection, FarSideWithoutCulling) {
  chart_on_180();
  // 170 degrees from the centre: projected, but farther than 164.8 degrees, so off the chart.
  Place p = project(10 * DEG, 5 * DEG, PROJ_NO_CULL);
  EXPECT_NE(p.x, 0);
  EXPECT_EQ(p.y, OFF_CHART_Y);
  // Exactly opposite the centre: the zero divisor gives 0 offsets and the point is off the chart.
  p = project(0, 0, PROJ_NO_CULL);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, OFF_CHART_Y);
  // 160 degrees is still on the chart with culling off.
  p = project(20 * DEG, 0, PROJ_NO_CULL);
  EXPECT_NE(p.y, OFF_CHART_Y);
}

TEST(Projection, CulledCallStillSetsLastViewX) {
  set_view_rotation(0, 0, 0, 0);
  last_view_x = 1234;
  const Place p = project(-32768, 0, PROJ_PLANISPHERE);  // the nadir side: X = -16384
  EXPECT_EQ(p.y, OFF_CHART_Y);
  EXPECT_EQ(last_view_x, -16384);
  EXPECT_EQ(last_view_x, view_vector.x);
}

// Near the centre the arctangent branch and the arcsine branch meet without a jump.
TEST(Projection, BranchesMeetAtTheSwitch) {
  chart_on_180();
  Place prev = project(-32768, 0, 0);
  for (int d = 1; d <= 40 * DEG; d += 13) {
    const Place p = project(-32768, d, 0);
    EXPECT_LE(p.y, prev.y) << d;
    EXPECT_GE(p.y, prev.y - 2) << d;
    prev = p;
  }
}

}  // namespace
