// Definitions of the engine's global state (see sky/sky_globals.h).
#include "sky/sky_globals.h"

// Holds the state the sky and graticule passes share; all of it starts at zero except body_x,
// where 0 would be a drawable column.
ViewRotation view_rotation;
ViewVector view_vector;
int16_t last_view_x;
int16_t zone_flags[SKY_ZONES];
int16_t star_x[STAR_CACHE_ENTRIES];
int16_t star_y[STAR_CACHE_ENTRIES];
int32_t star_cache_count;
int16_t grid_x[GRID_POINTS];
int16_t grid_y[GRID_POINTS];
int16_t grid_vis[GRID_POINTS];
int16_t body_x[BODY_CACHE_ENTRIES] = {HIDDEN_X, HIDDEN_X, HIDDEN_X, HIDDEN_X, HIDDEN_X, HIDDEN_X};
int16_t body_y[BODY_CACHE_ENTRIES];
int16_t moon_limb_dx;
int16_t moon_limb_dy;
// A seventh body would start at x = 0, not hidden, unless the list above grew too.
static_assert(BODY_CACHE_ENTRIES == 6, "every body starts hidden");

void hide_bodies() {
  // body_y keeps its old values, meaningless while x is HIDDEN_X.
  for (int32_t b = 0; b < BODY_CACHE_ENTRIES; b++) body_x[b] = HIDDEN_X;
  moon_limb_dx = moon_limb_dy = 0;
}
