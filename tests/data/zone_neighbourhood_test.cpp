// The neighbourhood of a zone's test point, through the program's own projection: a test point
// within ZONE_NEIGHBOURHOOD of a star that lands in a star chart's cache window lands inside
// the star-chart bounds of the zone test, so zone culling cannot hide that star.
#include <gtest/gtest.h>

#include <cmath>

#include "control/state/program_state.h"
#include "data/catalog_format.h"
#include "sky/projection.h"
#include "sky/rotation.h"

namespace {

constexpr double BAM_PER_RADIAN = 32768.0 / PI;

// Star charts: the strict bounds of the star position cache and the inclusive bounds of the
// sky pass's zone test.
constexpr int CACHE_X0 = -50, CACHE_X1 = 690, CACHE_Y0 = -50, CACHE_Y1 = 450;
constexpr int ZONE_X0 = -240, ZONE_X1 = 880, ZONE_Y0 = -240, ZONE_Y1 = 630;
// The exact azimuthal equidistant map of the star charts, to aim at screen points.
constexpr double CHART_UNITS_PER_PIXEL = CHART_SCALE, CHART_X = CHART_CENTRE_X,
                 CHART_Y = CHART_CENTRE_Y;

struct Dir {
  double x, y, z;
};

// The view-frame direction that the exact map puts at screen (sx, sy).
Dir aim(double sx, double sy) {
  double u = (sx - CHART_X) * CHART_UNITS_PER_PIXEL, v = (sy - CHART_Y) * CHART_UNITS_PER_PIXEL;
  double r = std::hypot(u, v), theta = r / BAM_PER_RADIAN;
  return {-std::sin(theta) * v / r, std::sin(theta) * u / r, std::cos(theta)};
}

// Projects a view-frame direction, rounded to binary angles, with the given flags.
void project(const Dir& d, int16_t flags, int* x, int* y) {
  bangle_t lon = static_cast<bangle_t>(std::lround(std::atan2(d.y, d.x) * BAM_PER_RADIAN));
  bangle_t lat = static_cast<bangle_t>(std::lround(std::asin(d.z) * BAM_PER_RADIAN));
  int16_t sy;
  *x = project_to_screen(lon, lat, flags, &sy);
  *y = sy;
}

TEST(ZoneNeighbourhood, NoTestPointThatNearLeavesTheChartBounds) {
  set_view_rotation(0, 0, 0, 0);  // the view frame is the input frame
  // Stars one pixel inside every edge of the cache window, every four pixels.
  struct Edge {
    double x0, y0, dx, dy;
    int steps;
  } edges[] = {
      {CACHE_X0 + 1.0, CACHE_Y0 + 1.0, 4, 0, 185},
      {CACHE_X0 + 1.0, CACHE_Y1 - 1.0, 4, 0, 185},
      {CACHE_X0 + 1.0, CACHE_Y0 + 1.0, 0, 4, 125},
      {CACHE_X1 - 1.0, CACHE_Y0 + 1.0, 0, 4, 125},
  };
  // One unit less, for the rounding of the test point to binary angles.
  const double d = (ZONE_NEIGHBOURHOOD - 1) / BAM_PER_RADIAN;
  int stars = 0;
  for (const Edge& e : edges) {
    for (int i = 0; i < e.steps; i++) {
      Dir p = aim(e.x0 + e.dx * i, e.y0 + e.dy * i);
      int x, y;
      project(p, MODE_CHART_1, &x, &y);
      if (!(x > CACHE_X0 && x < CACHE_X1 && y > CACHE_Y0 && y < CACHE_Y1)) continue;
      stars++;
      // Tangent basis at p: toward +Z's side and across.
      double h = std::hypot(p.x, p.y);
      Dir east = {-p.y / h, p.x / h, 0.0};
      Dir north = {-p.z * p.x / h, -p.z * p.y / h, h};
      for (int a = 0; a < 360; a++) {
        double al = a * PI / 180.0;
        Dir q = {
            std::cos(d) * p.x + std::sin(d) * (std::cos(al) * north.x + std::sin(al) * east.x),
            std::cos(d) * p.y + std::sin(d) * (std::cos(al) * north.y + std::sin(al) * east.y),
            std::cos(d) * p.z + std::sin(d) * (std::cos(al) * north.z + std::sin(al) * east.z)};
        int qx, qy;
        project(q, MODE_CHART_1 | PROJ_NO_CULL, &qx, &qy);
        ASSERT_TRUE(qx >= ZONE_X0 && qx <= ZONE_X1 && qy >= ZONE_Y0 && qy <= ZONE_Y1)
            << "star at (" << x << ", " << y << "), test point toward " << a << " deg at (" << qx
            << ", " << qy << ")";
      }
    }
  }
  EXPECT_GT(stars, 500);
}

}  // namespace
