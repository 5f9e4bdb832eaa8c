// Zone culling (see sky/zone_culling.h).
#include "sky/zone_culling.h"

#include "sky/projection.h"

// GRID_ZONE_TABLE: the zone whose test point lies nearest to each graticule point.
// One row a declination (named at its end), one column an hour of right ascension, 0h..23h.
// clang-format off
const int8_t GRID_ZONE_TABLE[GRID_POINTS] = {
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // +80°
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // +70°
     1,  1,  1,  6,  6,  6,  6, 11, 11, 11, 16, 16, 16, 16, 16, 21, 21, 21, 21, 26, 26, 26, 26,  1,  // +60°
     1,  1,  1,  6,  6,  6,  6, 11, 11, 11, 11, 16, 16, 16, 16, 21, 21, 21, 21, 26, 26, 26, 26,  1,  // +50°
     1,  1,  9,  6,  6,  6, 10, 11, 11, 11, 19, 16, 16, 16, 20, 21, 21, 21, 29, 26, 26, 26, 30,  1,  // +40°
     1,  1,  9,  9,  6, 10, 10, 11, 11, 11, 19, 19, 16, 20, 20, 21, 21, 21, 29, 29, 26, 30, 30,  1,  // +30°
     2,  2,  9,  9,  9, 10, 10, 12, 12, 12, 19, 19, 19, 20, 20, 22, 22, 22, 29, 29, 30, 30, 30,  2,  // +20°
     2,  2,  9,  9,  7, 10, 10, 12, 12, 12, 19, 19, 17, 20, 20, 22, 22, 22, 29, 29, 27, 30, 30,  2,  // +10°
     2,  2,  5,  7,  7,  7, 10, 12, 12, 12, 19, 17, 17, 17, 20, 22, 22, 22, 25, 27, 27, 27, 30,  2,  // 0°
     2,  5,  5,  7,  7,  7, 14, 14, 12, 15, 15, 17, 17, 17, 24, 24, 22, 25, 25, 27, 27, 27,  4,  4,  // -10°
     4,  5,  5,  7,  7,  7, 14, 14, 14, 15, 15, 17, 17, 17, 24, 24, 25, 25, 25, 27, 27, 27,  4,  4,  // -20°
     3,  5,  5,  8,  8,  8, 14, 14, 13, 15, 15, 18, 18, 18, 24, 24, 23, 25, 25, 28, 28, 28,  4,  4,  // -30°
     3,  3,  5,  8,  8,  8, 14, 13, 13, 13, 15, 18, 18, 18, 24, 23, 23, 23, 25, 28, 28, 28,  4,  3,  // -40°
     3,  3,  3,  8,  8,  8,  8, 13, 13, 13, 18, 18, 18, 18, 18, 23, 23, 23, 23, 28, 28, 28, 28,  3,  // -50°
     3,  3,  3,  8,  8,  8,  8, 13, 13, 13, 18, 18, 18, 18, 18, 23, 23, 23, 23, 28, 28, 28, 28,  3,  // -60°
    31, 31, 31, 31, 31, 31, 31, 31, 13, 31, 31, 31, 18, 31, 31, 31, 23, 31, 31, 31, 31, 31, 31, 31,  // -70°
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,  // -80°
};
// clang-format on

namespace {

// The rectangle a test point must lie in (ends included) for its zone to stay visible.
struct ZoneBounds {
  int16_t x_from, x_to, y_from, y_to;
};

// Bounds by pass and family: [pass][0 star charts, 1 planispheres].
constexpr ZoneBounds ZONE_BOUNDS[2][2] = {
    {{-240, 880, -240, 630}, {-171, 810, -171, 560}},  // sky pass
    {{-171, 810, -171, 560}, {-230, 870, -230, 630}},  // graticule pass
};

}  // namespace

void clear_zone_flags() {
  for (int16_t& flag : zone_flags) flag = ZONE_VISIBLE;
}

void zone_test(int32_t zone, int16_t x, int16_t y, ZonePass pass, int16_t mode) {
  const ZoneBounds& b = ZONE_BOUNDS[pass][(mode & PROJ_PLANISPHERE) != 0];
  if (x < b.x_from || x > b.x_to || y < b.y_from || y > b.y_to) zone_flags[zone] = ZONE_HIDDEN;
}
