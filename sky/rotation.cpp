// The view rotation (see sky/rotation.h).
#include "sky/rotation.h"

#include "sky/sky_globals.h"
#include "sky/trig.h"

namespace {

RotationPair pair_of(bangle_t angle) { return RotationPair{fx_sin(angle), fx_cos(angle)}; }

// One turn in the plane of (a, b): a' = c a + s b, b' = c b - s a. Both outputs come from the
// inputs of the step before either is stored.
inline void turn(const RotationPair& p, unit_t& a, unit_t& b) {
  const unit_t a_new = lo16(fx_mul(p.cosine, a) + fx_mul(p.sine, b));
  const unit_t b_new = lo16(fx_mul(p.cosine, b) - fx_mul(p.sine, a));
  a = a_new;
  b = b_new;
}

// The turns of rotate_vector_to_view (sky/rotation.h) on d, returned. Inlined into both entries
// on purpose: one copy shared by the two makes the sky pass about 15 % slower, a second call
// for each star with its vector packed into a register and out again.
[[gnu::always_inline]] inline ViewVector turned_to_view(ViewVector d, int16_t flags) {
  unit_t x = d.x;
  unit_t y = d.y;
  unit_t z = d.z;
  const ViewRotation& r = view_rotation;
  if (r.rot_ecliptic.sine != 0) turn(r.rot_ecliptic, y, z);  // about X
  turn(r.rot_hour, x, y);                                    // about Z
  turn(r.rot_pole, z, x);  // about Y: x' = c x - s z, z' = c z + s x
  if (flags & PROJ_PLANISPHERE) turn(r.rot_azimuth, y, z);  // about X
  return ViewVector{x, y, z};
}

}  // namespace

void set_view_rotation(bangle_t ecliptic, bangle_t hour, bangle_t pole, bangle_t azimuth) {
  view_rotation.rot_ecliptic = pair_of(ecliptic);
  view_rotation.rot_hour = pair_of(hour);
  view_rotation.rot_pole = pair_of(pole);
  view_rotation.rot_azimuth = pair_of(azimuth);
}

void switch_off_ecliptic_turn() { view_rotation.rot_ecliptic.sine = 0; }

void rotate_to_view(bangle_t lon, bangle_t lat, int16_t flags) {
  const unit_t k = fx_cos(lat);
  view_vector = turned_to_view(
      ViewVector{fx_mul(fx_cos(lon), k), fx_mul(fx_sin(lon), k), fx_sin(lat)}, flags);
}

void rotate_vector_to_view(ViewVector d, int16_t flags) { view_vector = turned_to_view(d, flags); }
