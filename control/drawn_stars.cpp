// Which entries of the star position cache the last picture shows (see control/drawn_stars.h).
#include "control/drawn_stars.h"

#include "control/loop_state.h"
#include "control/state/program_state.h"
#include "data/star_catalog.h"
#include "draw/bodies.h"
#include "draw/sky_bounds.h"
#include "draw/stars.h"
#include "sky/angle.h"
#include "sky/sky_globals.h"

// Nothing records which stars were drawn: the size rule is run again on the cached position, so
// the answer holds only while cache, shade and flags are still the picture's.
bool star_shown(int16_t header, int32_t star) {
  // Halving drops the remainder: a shade of 5 gives 2.
  const int16_t shade_half = static_cast<int16_t>(loop_state.sky_shade / 2);
  const int16_t flags = lo16(program_state.display_flags);
  return star_dot_size(header, star_x[star], star_y[star], shade_half, flags) != STAR_NOT_DRAWN;
}

bool sun_shown() {
  const int16_t x = star_x[SUN_STAR], y = star_y[SUN_STAR];
  // Both tests must pass, the second with the disc's radius and the view's family.
  return sun_disc_drawn(x, y) &&
         disc_in_sight(x, y, SUN_DISC_RADIUS, is_planisphere(program_state.display_flags));
}

bool body_shown(int32_t body) {
  const int16_t shade_half = static_cast<int16_t>(loop_state.sky_shade / 2);
  const int16_t flags = lo16(program_state.display_flags);
  if (body_dot_size(body, shade_half, flags) == BODY_NOT_DRAWN) return false;
  // A planet is settled by its dot size alone; only the Moon goes on to the disc test.
  return body != BODY_MOON || disc_in_sight(body_x[body], body_y[body], MOON_DISC_RADIUS,
                                            is_planisphere(program_state.display_flags));
}
