// The sky computation pass: the screen place of every star of the catalog and of the Sun for
// a year, an observer and a view, into the star position cache (sky/sky_globals.h).
//
// Called by the main loop each time it recomputes the sky, after it has written the Sun's
// longitude into the catalog. For each record the pass applies the record's motion for the
// year (sky/motion.h), precesses it (sky/precession.h; the Sun excepted), turns it into the
// view (sky/rotation.h) and projects it (sky/projection.h); the first 32 records, the zone test
// points, decide the zone culling (sky/zone_culling.h) before any star meets it.
#pragma once

#include <cstdint>

// Radians of the ecliptic turn that the program always hands to the pass: -23.5 degrees
// (angle_from_radians makes it -4277 units, 23.49 degrees).
constexpr double ECLIPTIC_TILT = -0.4101522;

// A star keeps its place in the cache only strictly inside these bounds, a margin around the
// 640 x 400 screen.
constexpr int16_t CACHE_X_ABOVE = -50;
constexpr int16_t CACHE_X_BELOW = 690;
constexpr int16_t CACHE_Y_ABOVE = -50;
constexpr int16_t CACHE_Y_BELOW = 450;

inline bool inside_cache_bounds(int16_t x, int16_t y) {
  return x > CACHE_X_ABOVE && x < CACHE_X_BELOW && y > CACHE_Y_ABOVE && y < CACHE_Y_BELOW;
}

// One pass over the built-in catalog (STAR_CATALOG, data/star_catalog.h).
//   year     calendar year, an integer value; the main loop keeps it within -100000..100000
//   tilt     radians of the ecliptic turn; the program passes ECLIPTIC_TILT
//   hour     radians of the hour turn
//   pole     radians of the pole turn
//   azimuth  radians of the azimuth turn (planisphere modes only)
//   mode     display mode 0..3, the FLAG_MODE bits of the display flags
// Effects: view_rotation set from the four angles (angle_from_radians), zone_flags rebuilt,
// star_x and star_y written for every star record and the Sun, star_cache_count set, and
// last_view_x holding the Sun's X component (the sine of its altitude in the planispheres).
// The cache rule: a star keeps its x only strictly inside -50 < x < 690 and -50 < y < 450,
// else its x is HIDDEN_X; a star of a hidden zone, or of the unused motion kind, is not
// computed and gets HIDDEN_X and OFF_CHART_Y.
void sky_pass(double year, double tilt, double hour, double pole, double azimuth, int16_t mode);

// The same pass over another catalog of the built-in catalog's format: the zone test points
// first, then the stars, the Sun last (the record before the terminating 0), which is never
// precessed. Cache entries beyond STAR_CACHE_ENTRIES are not written.
void sky_pass_over(const int16_t* catalog, double year, double tilt, double hour, double pole,
                   double azimuth, int16_t mode);
