// The sky computation pass (see sky/sky_pass.h).
#include "sky/sky_pass.h"

#include "data/catalog_format.h"
#include "data/star_catalog.h"
#include "sky/motion.h"
#include "sky/precession.h"
#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"
#include "sky/trig.h"
#include "sky/zone_culling.h"

// Walks the variable-length records once, carrying each through motion, precession and projection
// into the star cache. The pass constants, view rotation and cleared zone flags must be ready
// before the loop. Test points come first because zone_test settles the zones that zone_hidden
// checks for later records.
void sky_pass_over(const int16_t* catalog, double year, double tilt, double hour, double pole,
                   double azimuth, int16_t mode) {
  const PassConstants k = compute_pass_constants(year, mode);
  set_view_rotation(angle_from_radians(tilt), angle_from_radians(hour), angle_from_radians(pole),
                    angle_from_radians(azimuth));
  clear_zone_flags();

  int32_t n = 0;  // record number; records from ZONE_COUNT on are the stars and the Sun
  for (int32_t w = 0; catalog[w] != 0; w += catalog_record_length(catalog[w]), ++n) {
    const int16_t header = catalog[w];
    const bool test_point = n < ZONE_COUNT;
    int16_t x = HIDDEN_X;
    int16_t y = OFF_CHART_Y;
    const bool skipped = (header & HEADER_UNZONED) == 0 && zone_hidden(header_zone(header));
    bangle_t lon;
    bangle_t lat;
    if (!skipped && motion_step(&catalog[w], k.motion, &lon, &lat)) {
      // The Sun, the last record, already holds its longitude of date.
      const bool sun = catalog[w + catalog_record_length(header)] == 0;
      if (!sun) precess(k, &lon, &lat);
      // Mode is 0..3, so adding 4 just sets the no-cull bit (2 gives 6); a culled test point would
      // reach zone_test as (0, -1000), not its real place.
      const int16_t flags = test_point ? lo16(mode + PROJ_NO_CULL) : mode;
      x = project_to_screen(lon, lat, flags, &y);
      if (test_point) zone_test(n, x, y, ZONE_PASS_SKY, mode);
    }
    if (test_point) continue;
    const int32_t entry = n - ZONE_COUNT;
    // Continues rather than breaks, so the Sun is still projected last and leaves its X in
    // last_view_x.
    if (entry >= STAR_CACHE_ENTRIES) continue;
    // A culled star arrives as (0, -1000): its y fails the bounds, which hides it.
    if (!inside_cache_bounds(x, y)) x = HIDDEN_X;
    star_x[entry] = x;
    star_y[entry] = y;
  }
  star_cache_count = n > ZONE_COUNT ? n - ZONE_COUNT : 0;
  if (star_cache_count > STAR_CACHE_ENTRIES) star_cache_count = STAR_CACHE_ENTRIES;
}

void sky_pass(double year, double tilt, double hour, double pole, double azimuth, int16_t mode) {
  sky_pass_over(STAR_CATALOG, year, tilt, hour, pole, azimuth, mode);
}
