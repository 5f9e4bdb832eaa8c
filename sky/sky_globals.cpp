// Definitions of the engine's global state (see sky/sky_globals.h).
#include "sky/sky_globals.h"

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
