// What lies under the pointer, for the hosts' read-outs (see platform/program.h). Only reads
// the program's state, the star position cache and the view rotation of the last pass. Over
// the empty sky the place is the pointer's; with a star, the Sun or a body under it, its own.
#include <cmath>
#include "control/drawn_stars.h"
#include "control/main_loop.h"
#include "control/own_place.h"
#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "draw/bodies.h"
#include "draw/stars.h"
#include "platform/program.h"
#include "sky/body_names.h"
#include "sky/body_places.h"
#include "sky/inverse_projection.h"
#include "sky/sky_globals.h"

namespace {

// A star is under the pointer within this many pixels of its place; the Sun within its disc.
constexpr int32_t POINTER_STAR_RADIUS = 4;

int32_t squared_distance(int32_t x, int32_t y, int16_t star) {
  const int32_t dx = star_x[star] - x, dy = star_y[star] - y;
  return dx * dx + dy * dy;
}

int32_t body_squared_distance(int32_t x, int32_t y, int32_t body) {
  const int32_t dx = body_x[body] - x, dy = body_y[body] - y;
  return dx * dx + dy * dy;
}

constexpr int32_t NO_BODY = -1;

// The Moon or planet drawn under (x, y): the Moon where (x, y) lies on its disc (drawn over
// everything else), else the nearest planet within POINTER_STAR_RADIUS (planets are drawn over
// the stars and the Sun) if it is at least as near as best_distance. NO_BODY where there is
// none.
int32_t body_under(int32_t x, int32_t y, int32_t best_distance) {
  if (body_shown(BODY_MOON) &&
      body_squared_distance(x, y, BODY_MOON) <= MOON_DISC_RADIUS * MOON_DISC_RADIUS)
    return BODY_MOON;
  int32_t best = NO_BODY;
  for (int32_t b = BODY_MERCURY; b < BODY_COUNT; b++) {
    if (!body_shown(b)) continue;
    const int32_t d = body_squared_distance(x, y, b);
    if (d > best_distance) continue;
    if (d == best_distance && best != NO_BODY &&
        body_places[b].magnitude >= body_places[best].magnitude)
      continue;
    best = b;
    best_distance = d;
  }
  return best;
}

// The nearest star that the last picture drew within POINTER_STAR_RADIUS of (x, y), the
// brighter of two at the same distance; the Sun where (x, y) lies on its disc, which is drawn
// over the stars. READOUT_NO_STAR where there is none.
int32_t star_under(int32_t x, int32_t y) {
  if (star_cache_count <= SUN_STAR) return READOUT_NO_STAR;
  if (sun_shown() && squared_distance(x, y, SUN_STAR) <= SUN_DISC_RADIUS * SUN_DISC_RADIUS)
    return SUN_STAR;
  int32_t best = READOUT_NO_STAR, best_distance = POINTER_STAR_RADIUS * POINTER_STAR_RADIUS;
  int16_t star = 0;
  for (int32_t w = FIRST_STAR_WORD; star < SUN_STAR;
       w += catalog_record_length(STAR_CATALOG[w]), ++star) {
    if (!star_shown(STAR_CATALOG[w], star)) continue;
    const int32_t d = squared_distance(x, y, star);
    if (d > best_distance) continue;
    if (d == best_distance && best != READOUT_NO_STAR &&
        STAR_NAMES[star].v_centi >= STAR_NAMES[best].v_centi)
      continue;
    best = star;
    best_distance = d;
  }
  return best;
}

}  // namespace

void program_pointer_readout(int x, int y, PointerReadout* out) {
  *out = PointerReadout{};
  out->star = READOUT_NO_STAR;
  out->name = out->designation = "";
  if (star_cache_count == 0 || quit_state != QUIT_RUNNING || x < 0 || x > INT16_MAX || y < 0 ||
      y > INT16_MAX || !point_on_sky(static_cast<int16_t>(x), static_cast<int16_t>(y)))
    return;
  out->on_sky = true;
  const int32_t mode = program_state.display_flags & FLAG_MODE;
  const SkyPlace p = place_of_pixel(x, y, static_cast<int16_t>(mode));
  out->ra_deg = p.ra * DEGREES_PER_RADIAN;
  out->dec_deg = p.dec * DEGREES_PER_RADIAN;
  out->equinox = mode == MODE_CHART_2 ? EQUINOX_OF_CHART_2 : program_state.year;
  if (is_planisphere(mode)) {
    out->horizontal = true;
    out->altitude_deg = p.altitude * DEGREES_PER_RADIAN;
    out->azimuth_deg = p.azimuth * DEGREES_PER_RADIAN;
  }
  const int32_t star = star_under(x, y);
  const int32_t under_star = star == READOUT_NO_STAR ? POINTER_STAR_RADIUS * POINTER_STAR_RADIUS
                             : star == SUN_STAR
                                 ? POINTER_STAR_RADIUS * POINTER_STAR_RADIUS
                                 : squared_distance(x, y, static_cast<int16_t>(star));
  const int32_t body = body_under(x, y, under_star);
  // A star or body named: its own place, not the pointer's, in the view the picture was drawn
  // with.
  if (body != NO_BODY) {
    own_body_place(body, program_state.year, static_cast<int16_t>(mode), view_rotation, out);
    return;
  }
  if (star == READOUT_NO_STAR) return;
  own_place(star, program_state.year, static_cast<int16_t>(mode), STAR_CATALOG[SUN_LONGITUDE_WORD],
            view_rotation, out);
}

bool program_bodies_out_of_range() {
  return shown_sky == SKY_MODERN && star_cache_count != 0 && !body_places[BODY_MOON].shown;
}
