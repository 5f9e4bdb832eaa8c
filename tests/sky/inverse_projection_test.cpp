// The inverse of the projection: every pixel of the screen in every mode, its place projected
// again by the program's own integer projection, lands on that pixel; and the centre, the
// zenith and the horizon point read the view's own angles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "sky/inverse_projection.h"
#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"

namespace {

constexpr double UNITS_PER_RADIAN = 65536.0 / TWO_PI;
constexpr bangle_t ECLIPTIC = -4277;  // the sky pass's turn to the equator

// Views of each mode as the main loop hands them over: hour, pole and azimuth turns.
struct View {
  const char* what;
  int16_t mode;
  bangle_t hour, pole, azimuth;
};
// clang-format off
const View VIEWS[] = {
    {"chart 1 on Orion, R.A. 90, Dec. 0",          0, 0 - 16384, 0 - 16384, 0},
    {"chart 1 near the north pole, Dec. 80",        0, 12000 - 32768, 14560 - 16384, 0},
    {"chart 2 on the south pole",                   1, -32768, -32768, 0},
    {"chart 2, R.A. 300, Dec. -40",                 1, 54613 - 32768, -7282 - 16384, 0},
    {"planisphere 1 at 35 N looking south",         2, 18431, -6370, -32756},
    {"planisphere 1 at 80 S looking west",          2, -2000, 14560, -16384},
    {"planisphere 2 at 52 N looking north",         3, 7000, -9464, 0},
    {"planisphere 2 on the equator looking east",   3, 30000, 0, 16384},
};
// clang-format on

void take_view(const View& v) {
  set_view_rotation(ECLIPTIC, v.hour, v.pole, v.azimuth);
  switch_off_ecliptic_turn();  // places are equatorial, as the grid's are
}

bangle_t to_units(double radians) {
  return lo16(static_cast<int32_t>(std::lround(radians * UNITS_PER_RADIAN)));
}

TEST(InverseProjection, EveryPixelOfEveryModeLandsOnItself) {
  for (const View& v : VIEWS) {
    take_view(v);
    int missed = 0;
    for (int32_t y = 0; y < 400; ++y)
      for (int32_t x = 0; x < 640; ++x) {
        const SkyPlace p = place_of_pixel(x, y, v.mode);
        int16_t back_y = 0;
        const int16_t back_x = project_to_screen(to_units(p.ra), to_units(p.dec), v.mode, &back_y);
        if (back_x == x && back_y == y) continue;
        if (++missed <= 3) {
          ADD_FAILURE() << v.what << ": pixel (" << x << ", " << y << ") comes back at (" << back_x
                        << ", " << back_y << ")";
        }
      }
    EXPECT_EQ(missed, 0) << v.what;
  }
}

TEST(InverseProjection, CentreZenithAndHorizonPointReadTheViewsAngles) {
  constexpr double UNIT = 1.0 / UNITS_PER_RADIAN;  // one binary-angle unit: the pairs' own rounding
  for (const View& v : VIEWS) {
    take_view(v);
    const bool planisphere = (v.mode & PROJ_PLANISPHERE) != 0;
    if (!planisphere) {
      // The chart centre is +Z: R.A. = hour + 180 degrees, Dec. = pole + 90 degrees.
      const SkyPlace c = place_of_pixel(CHART_CENTRE_X, CHART_CENTRE_Y, v.mode);
      const double ra = std::remainder((v.hour + 32768) / UNITS_PER_RADIAN - c.ra, TWO_PI);
      if (std::fabs(std::cos((v.pole + 16384) / UNITS_PER_RADIAN)) > 1e-6) {
        EXPECT_NEAR(ra, 0.0, UNIT) << v.what;  // (at a pole every R.A. is the centre)
      }
      EXPECT_NEAR(c.dec, (v.pole + 16384) / UNITS_PER_RADIAN, UNIT) << v.what;
      continue;
    }
    // The horizon point at the view azimuth: altitude 0, azimuth = -(the azimuth turn).
    const SkyPlace h = place_of_pixel(PLANISPHERE_CENTRE_X, PLANISPHERE_CENTRE_Y, v.mode);
    EXPECT_NEAR(h.altitude, 0.0, 1e-12) << v.what;
    EXPECT_NEAR(std::remainder(h.azimuth + v.azimuth / UNITS_PER_RADIAN, TWO_PI), 0.0, UNIT)
        << v.what;
    // Its declination follows from the latitude (the pole turn is minus the latitude) and the
    // azimuth: sin dec = cos lat cos az.
    const double lat = -v.pole / UNITS_PER_RADIAN;
    EXPECT_NEAR(std::sin(h.dec), std::cos(lat) * std::cos(h.azimuth), 2 * UNIT) << v.what;
    // The zenith, 364 pixels above, is within half a pixel (the pixel's middle).
    const SkyPlace z = place_of_pixel(PLANISPHERE_CENTRE_X, 20, v.mode);
    EXPECT_GT(z.altitude, TWO_PI / 4 - 23 * UNIT) << v.what;
    // The zenith's declination is the latitude.
    EXPECT_NEAR(z.dec, lat, 23 * UNIT) << v.what;
  }
}

// Left of the centre lie smaller azimuths; above it larger altitudes; on a chart east is left.
TEST(InverseProjection, TheScreensDirections) {
  take_view(VIEWS[4]);
  const SkyPlace centre = place_of_pixel(320, 384, 2);
  EXPECT_LT(place_of_pixel(220, 384, 2).azimuth, centre.azimuth);
  EXPECT_GT(place_of_pixel(320, 300, 2).altitude, 0.0);
  EXPECT_LT(place_of_pixel(320, 399, 2).altitude, 0.0);
  take_view(VIEWS[0]);
  EXPECT_GT(place_of_pixel(220, 200, 0).ra, place_of_pixel(420, 200, 0).ra);
  EXPECT_GT(place_of_pixel(320, 100, 0).dec, 0.0);
}

}  // namespace
