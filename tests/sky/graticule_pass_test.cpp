// Zone culling and the graticule pass: the bounds of each pass and family, the zone table, the
// grid cache's three kinds of point, and the ecliptic turn the pass leaves off.
#include <gtest/gtest.h>

#include <cstdint>

#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "data/star_catalog.h"
#include "sky/graticule_pass.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/zone_culling.h"

namespace {

constexpr int16_t CHART = 0, PLANISPHERE = 2;

TEST(ZoneTest, BoundsOfEachPassAndFamilyIncludeTheirEnds) {
  // Each case: the rectangle's corners (on it: visible), then one pixel beyond each side.
  const struct {
    ZonePass pass;
    int16_t mode, x_from, x_to, y_from, y_to;
  } cases[] = {
      {ZONE_PASS_SKY, CHART, -240, 880, -240, 630},
      {ZONE_PASS_SKY, PLANISPHERE, -171, 810, -171, 560},
      {ZONE_PASS_SKY, PLANISPHERE + 1, -171, 810, -171, 560},
      {ZONE_PASS_GRATICULE, CHART + 1, -171, 810, -171, 560},
      {ZONE_PASS_GRATICULE, PLANISPHERE, -230, 870, -230, 630},
  };
  for (const auto& c : cases) {
    const std::string what = "pass " + std::to_string(c.pass) + " mode " + std::to_string(c.mode);
    clear_zone_flags();
    zone_test(1, c.x_from, c.y_from, c.pass, c.mode);
    zone_test(2, c.x_to, c.y_to, c.pass, c.mode);
    EXPECT_EQ(zone_flags[1], ZONE_VISIBLE) << what;
    EXPECT_EQ(zone_flags[2], ZONE_VISIBLE) << what;
    const int16_t outside[4][2] = {{lo16(c.x_from - 1), 0},
                                   {lo16(c.x_to + 1), 0},
                                   {0, lo16(c.y_from - 1)},
                                   {0, lo16(c.y_to + 1)}};
    for (int i = 0; i < 4; ++i) {
      zone_test(3 + i, outside[i][0], outside[i][1], c.pass, c.mode);
      EXPECT_EQ(zone_flags[3 + i], ZONE_HIDDEN) << what << ", side " << i;
    }
    // Off the chart (more than 164.8 degrees from the centre) hides the zone in every case.
    zone_test(7, 320, OFF_CHART_Y, c.pass, c.mode);
    EXPECT_EQ(zone_flags[7], ZONE_HIDDEN) << what;
    // A visible point leaves a hidden flag as it is.
    zone_test(3, 320, 200, c.pass, c.mode);
    EXPECT_EQ(zone_flags[3], ZONE_HIDDEN) << what;
  }
}

TEST(ZoneTest, GridZoneTableSpotChecks) {
  // row * 24 + column: row 0 is +80 degrees, row 16 is -80; column c is c hours.
  EXPECT_EQ(GRID_ZONE_TABLE[0], 0);
  EXPECT_EQ(GRID_ZONE_TABLE[2 * 24 + 23], 1);
  EXPECT_EQ(GRID_ZONE_TABLE[8 * 24 + 2], 5);
  EXPECT_EQ(GRID_ZONE_TABLE[12 * 24 + 23], 3);
  EXPECT_EQ(GRID_ZONE_TABLE[15 * 24 + 8], 13);
  EXPECT_EQ(GRID_ZONE_TABLE[15 * 24 + 16], 23);
  EXPECT_EQ(GRID_ZONE_TABLE[16 * 24 + 23], 31);
  for (int8_t z : GRID_ZONE_TABLE) {
    EXPECT_GE(z, 0);
    EXPECT_LT(z, SKY_ZONES);
  }
}

// The view the main loop hands over for a state record of 2000.
SkyView view_of(int32_t flags, int32_t ra, int32_t dec, int32_t azimuth, int32_t latitude) {
  return sky_view(ProgramState{2000, 0, 5, ra, dec, azimuth, latitude, flags, NO_PENDING, 1});
}

// Star chart 1 of 2000 on R.A. 0, Dec. 0, then its grid.
void chart_on_origin_with_grid() {
  const SkyView v = view_of(CHART, 0, 0, 0, 0);
  sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  graticule_pass(CHART);
}

TEST(GraticulePass, ChartOnTheOriginPutsItsGridPointOnTheCentre) {
  chart_on_origin_with_grid();
  const int k = 8 * 24 + 0;  // declination 0, right ascension 0
  EXPECT_EQ(grid_x[k], 320);
  EXPECT_EQ(grid_y[k], 200);
  EXPECT_EQ(grid_vis[k], GRID_ON_SCREEN);
  // Ten degrees north is 65 pixels up (1820 units at 28 a pixel), within the rounding.
  EXPECT_EQ(grid_x[7 * 24], 320);
  EXPECT_NEAR(grid_y[7 * 24], 200 - 65, 1);
}

TEST(GraticulePass, HiddenZonesAreNotProjectedAndCulledPointsAreOffScreen) {
  chart_on_origin_with_grid();
  int hidden = 0, culled = 0;
  for (int k = 0; k < GRID_POINTS; ++k) {
    if (zone_hidden(GRID_ZONE_TABLE[k])) {
      ++hidden;
      EXPECT_EQ(grid_x[k], GRID_NOT_PROJECTED) << k;
      EXPECT_EQ(grid_y[k], GRID_NOT_PROJECTED) << k;
      EXPECT_EQ(grid_vis[k], GRID_FAR) << k;
    } else if (grid_y[k] == OFF_CHART_Y) {
      ++culled;  // beyond 72.2 degrees from the centre, in a zone that is seen
      EXPECT_EQ(grid_x[k], 0) << k;
      EXPECT_EQ(grid_vis[k], GRID_OFF_SCREEN) << k;
    }
  }
  EXPECT_GT(hidden, 100);  // the far half of the sky
  EXPECT_GT(culled, 0);
  // Right ascension 12h on the equator lies opposite the centre.
  EXPECT_EQ(grid_vis[8 * 24 + 12], GRID_FAR);
}

TEST(GraticulePass, LeavesTheEclipticTurnOffUntilTheNextSkyPass) {
  chart_on_origin_with_grid();
  EXPECT_EQ(view_rotation.rot_ecliptic.sine, 0);
  EXPECT_NE(view_rotation.rot_hour.cosine, 0);
  const SkyView v = view_of(CHART, 0, 0, 0, 0);
  sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  EXPECT_NEAR(view_rotation.rot_ecliptic.sine, -6532, 3);  // 16384 sin(-23.49 degrees)
}

TEST(GraticulePass, PlanisphereGridOverTheHorizon) {
  // Planisphere 2 at latitude 35 looking south: the celestial equator crosses the view
  // direction 55 degrees above the horizon (224 pixels up at 45 units a pixel).
  SkyView v = view_of(PLANISPHERE + 1, 0, 0, 32760, 6370);
  v.hour = 0.0;  // local sidereal angle 0
  sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  graticule_pass(PLANISPHERE + 1);
  int on_screen = 0;
  for (int k = 0; k < GRID_POINTS; ++k) on_screen += grid_vis[k] == GRID_ON_SCREEN;
  EXPECT_GT(on_screen, 50);
  // Hour 0 on the meridian at local sidereal angle 0: the equator point of column 0.
  EXPECT_NEAR(grid_x[8 * 24], 320, 1);
  EXPECT_NEAR(grid_y[8 * 24], 384 - 55 * 182 / 45, 2);
}

}  // namespace
