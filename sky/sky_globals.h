// State of the sky geometry engine: single global instances that live for the whole run.
// Written by the sky pass and the graticule pass through the rotation and the projection;
// nothing outside the engine writes them.
#pragma once

#include <cstdint>

#include "data/catalog_format.h"
#include "sky/angle.h"
#include "sky/bodies.h"

constexpr int32_t BODY_CACHE_ENTRIES = BODY_COUNT;

// ---- View rotation --------------------------------------------------------------------

// One turn about a coordinate axis, as the sine and cosine of its angle e: (fx_sin(e), fx_cos(e)).
struct RotationPair {
  unit_t sine;
  unit_t cosine;
};

// The four successive turns that carry a catalog position into the view frame.
struct ViewRotation {
  RotationPair rot_ecliptic;  // about X, catalog ecliptic to equator; skipped while its sine is 0
  RotationPair rot_hour;      // about Z, the pole: hour angle or chart centre right ascension
  RotationPair rot_pole;      // about Y: the pole or the chart centre declination brought to +Z
  RotationPair rot_azimuth;   // about X, planisphere modes only: the view azimuth
};

// Direction vector in unit values (16384 = 1.0); never renormalised.
struct ViewVector {
  unit_t x;
  unit_t y;
  unit_t z;
};

extern ViewRotation view_rotation;  // turns set once per pass by set_view_rotation
extern ViewVector view_vector;      // result of the most recent rotate_to_view

// ---- Projection -----------------------------------------------------------------------

// X component of the view vector of the most recent projection (the Sun's after a sky pass:
// in the planisphere modes 16384 times the sine of its altitude).
extern int16_t last_view_x;

// ---- Zone culling ----------------------------------------------------------------------

constexpr int32_t SKY_ZONES =
    ZONE_COUNT;  // zones 0..31, one test point each (catalog records 0..31)
constexpr int16_t ZONE_VISIBLE = 0;
constexpr int16_t ZONE_HIDDEN = 1;

// One word a zone: ZONE_HIDDEN while the zone's test point lies outside the current pass's
// bounds. Rebuilt from scratch by every sky pass and every graticule pass.
extern int16_t zone_flags[SKY_ZONES];

// ---- Star position cache ---------------------------------------------------------------

constexpr int32_t STAR_CACHE_ENTRIES = 2000;  // entry i belongs to catalog record 32 + i
constexpr int16_t HIDDEN_X = 32767;           // star_x of a star that is not to be drawn
constexpr int16_t HIDDEN_X_LIMIT = 32000;     // readers treat any x of this or more as hidden

// Screen positions of the stars and the Sun from the last sky pass; star_y is meaningful
// only where star_x is below HIDDEN_X_LIMIT. Entries beyond the last record are never written.
extern int16_t star_x[STAR_CACHE_ENTRIES];
extern int16_t star_y[STAR_CACHE_ENTRIES];
extern int32_t star_cache_count;  // entries the last sky pass wrote (0 before the first pass)

// ---- Body cache ------------------------------------------------------------------------

// Screen positions of the Moon and the planets (sky/bodies.h: Body) from the last modern sky
// pass, with the cache rule of the stars: HIDDEN_X where a body is not to be drawn (off the
// chart, outside the years of its theory, or in the original sky, whose pass hides them all).
extern int16_t body_x[BODY_CACHE_ENTRIES];
extern int16_t body_y[BODY_CACHE_ENTRIES];
// The screen direction from the Moon's pixel toward its bright limb (pixels, any length;
// 0, 0 where it could not be found).
extern int16_t moon_limb_dx;
extern int16_t moon_limb_dy;

// Hides every body (the original sky's pass, and the modern one before it computes them).
void hide_bodies();

// ---- Grid cache ------------------------------------------------------------------------

constexpr int32_t GRID_ROWS = 17;     // declination +80 down to -80 degrees in steps of 10
constexpr int32_t GRID_COLUMNS = 24;  // right ascension 0h..23h
constexpr int32_t GRID_POINTS = GRID_ROWS * GRID_COLUMNS;  // point k = row * 24 + column
constexpr int16_t GRID_NOT_PROJECTED = 16384;  // grid_x and grid_y of a point in a hidden zone

// Visibility codes of grid_vis.
constexpr int16_t GRID_ON_SCREEN = 1;   // 0 <= x <= 639 and 0 <= y <= 399
constexpr int16_t GRID_OFF_SCREEN = 0;  // projected but off the screen (culled points too)
constexpr int16_t GRID_FAR = -3;        // not projected, or x beyond 999

// The graticule from the last graticule pass (stale while the grid is off).
extern int16_t grid_x[GRID_POINTS];
extern int16_t grid_y[GRID_POINTS];
extern int16_t grid_vis[GRID_POINTS];
