// The graticule pass (see sky/graticule_pass.h).
#include "sky/graticule_pass.h"

#include "data/catalog_format.h"
#include "data/star_catalog.h"
#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"
#include "sky/zone_culling.h"

namespace {

constexpr int32_t GRID_EQUATOR_ROW = 8;                   // row of declination 0
constexpr int32_t GRID_RA_STEP = 15 * UNITS_PER_DEGREE;   // 2730: one hour of right ascension
constexpr int32_t GRID_DEC_STEP = 10 * UNITS_PER_DEGREE;  // 1820: ten degrees of declination

// The visible part of the screen and the x beyond which a point counts as far off.
constexpr int16_t SCREEN_LAST_X = 639;
constexpr int16_t SCREEN_LAST_Y = 399;
constexpr int16_t GRID_FAR_X = 999;

int16_t grid_visibility(int16_t x, int16_t y) {
  if (x >= 0 && x <= SCREEN_LAST_X && y >= 0 && y <= SCREEN_LAST_Y) return GRID_ON_SCREEN;
  return x > GRID_FAR_X ? GRID_FAR : GRID_OFF_SCREEN;
}

}  // namespace

void graticule_pass(int16_t mode) {
  switch_off_ecliptic_turn();

  // The zone test points as stored: longitude and latitude words of records 0..31.
  clear_zone_flags();
  for (int32_t n = 0; n < ZONE_COUNT; ++n) {
    const int16_t* point = &STAR_CATALOG[n * RECORD_WORDS];
    int16_t y;
    const int16_t x = project_to_screen(point[1], point[2], lo16(mode + PROJ_NO_CULL), &y);
    zone_test(n, x, y, ZONE_PASS_GRATICULE, mode);
  }

  for (int32_t row = 0; row < GRID_ROWS; ++row)
    for (int32_t column = 0; column < GRID_COLUMNS; ++column) {
      const int32_t k = row * GRID_COLUMNS + column;
      int16_t x = GRID_NOT_PROJECTED;
      int16_t y = GRID_NOT_PROJECTED;
      if (!zone_hidden(GRID_ZONE_TABLE[k]))
        x = project_to_screen(lo16(column * GRID_RA_STEP),
                              lo16((GRID_EQUATOR_ROW - row) * GRID_DEC_STEP), mode, &y);
      grid_x[k] = x;
      grid_y[k] = y;
      grid_vis[k] = grid_visibility(x, y);
    }
}
