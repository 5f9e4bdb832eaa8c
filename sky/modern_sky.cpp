// The modern sky (see sky/modern_sky.h).
#include "sky/modern_sky.h"

#include <cmath>

#include "data/display_flags.h"
#include "data/star_catalog.h"
#include "sky/body_places.h"
#include "sky/precession.h"
#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/time_scales.h"
#include "sky/trig.h"
#include "sky/vector3.h"
#include "sky/zone_culling.h"

namespace {

// The stars' directions of the current pass in the rotation's input frame.
ViewVector star_vectors[STAR_COUNT];

// m = a * b, 3 x 3.
void mat_mul(const double a[3][3], const double b[3][3], double m[3][3]) {
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) m[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// A unit value from a component of a direction scaled by UNIT_ONE: held to -1.0..1.0 and
// rounded to nearest (halves away from zero).
unit_t unit_of(double c) {
  if (!(c < UNIT_ONE)) return UNIT_ONE;  // NaN too
  if (c < -UNIT_ONE) return -UNIT_ONE;
  return static_cast<unit_t>(c < 0 ? c - 0.5 : c + 0.5);
}

// The view vector of a direction (any length above 0) after the matrix to_input, which takes
// the ICRS to the rotation's input frame scaled by UNIT_ONE.
ViewVector input_vector(const double to_input[3][3], const double d[3]) {
  double w[3];
  mat_vec3(to_input, d, w);
  const double k = 1.0 / std::sqrt(dot3(d, d));
  return ViewVector{unit_of(w[0] * k), unit_of(w[1] * k), unit_of(w[2] * k)};
}

// The rotation's input frame from the mode's equatorial frame: the inverse of the ecliptic
// turn as view_rotation holds it, that is of y' = (c y + s z) / 1.0, z' = (c z - s y) / 1.0
// with its own (s, c), which need not make a unit circle exactly; scaled by UNIT_ONE. While
// the turn is off (a sine of 0) the frames are one.
void ecliptic_inverse(double e[3][3]) {
  const double s = view_rotation.rot_ecliptic.sine, c = view_rotation.rot_ecliptic.cosine;
  const double one = UNIT_ONE;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) e[i][j] = i == j ? one : 0.0;
  if (s == 0) return;
  const double k = one * one / (c * c + s * s);
  e[1][1] = c * k;
  e[1][2] = -s * k;
  e[2][1] = s * k;
  e[2][2] = c * k;
}

// The Moon's bright limb is shown toward the screen place of the point this far from the
// Moon's centre toward the Sun, radians (5 degrees: 30 pixels in a star chart).
const double LIMB_STEP = 5.0 * PI / 180.0;

// The cache entry of a direction (ICRS, any length above 0): its pixel, or HIDDEN_X.
void project_direction(const double to_input[3][3], const double d[3], int16_t mode, int16_t* x,
                       int16_t* y) {
  *x = project_vector_to_screen(input_vector(to_input, d), mode, y);
  if (!inside_cache_bounds(*x, *y)) *x = HIDDEN_X;
}

// The Moon and the planets into their cache, and the screen direction of the Moon's bright
// limb.
void project_bodies(const double to_input[3][3], int16_t mode) {
  for (int32_t b = 0; b < BODY_COUNT; b++) {
    body_x[b] = HIDDEN_X;
    body_y[b] = 0;
    if (body_places[b].shown)
      project_direction(to_input, body_places[b].icrs, mode, &body_x[b], &body_y[b]);
  }
  moon_limb_dx = moon_limb_dy = 0;
  if (body_x[BODY_MOON] >= HIDDEN_X_LIMIT) return;
  const double* m = body_places[BODY_MOON].icrs;
  const double* s = sun_place.icrs;
  const double along = dot3(s, m);
  double u[3] = {s[0] - along * m[0], s[1] - along * m[1], s[2] - along * m[2]};
  const double n = norm3(u);
  if (!(n > 0)) return;
  double q[3];
  for (int i = 0; i < 3; i++) q[i] = std::cos(LIMB_STEP) * m[i] + std::sin(LIMB_STEP) * u[i] / n;
  int16_t qx, qy;
  project_direction(to_input, q, mode, &qx, &qy);
  if (qx >= HIDDEN_X_LIMIT) return;
  moon_limb_dx = static_cast<int16_t>(qx - body_x[BODY_MOON]);
  moon_limb_dy = static_cast<int16_t>(qy - body_y[BODY_MOON]);
}

}  // namespace

void modern_star_place(const ModernStar& s, double days, double light_au_per_day, double out[3]) {
  // The light time of the place observed at J2000.0 (tabulated); the star moved on it to the
  // date, the geometric place there; from that the light time at the date, solved exactly for
  // the straight line; and the place observed at the date.
  const double p[3] = {s.p[0], s.p[1], s.p[2]}, v[3] = {s.v[0], s.v[1], s.v[2]};
  const double light_then = s.light_days;
  double q[3];
  for (int i = 0; i < 3; i++) q[i] = p[i] + v[i] * (days + light_then);
  const double r2 = dot3(q, q), rv = dot3(q, v);
  const double c2_v2 = light_au_per_day * light_au_per_day - dot3(v, v);
  const double light_now = (std::sqrt(rv * rv + c2_v2 * r2) - rv) / c2_v2;
  const double t = days + (light_then - light_now);
  for (int i = 0; i < 3; i++) out[i] = p[i] + v[i] * t;
}

void modern_sky_pass(const SkyInstant& instant, double tilt, double hour, double pole,
                     double azimuth, int16_t mode) {
  const double year = instant.star_year;
  set_view_rotation(angle_from_radians(tilt), angle_from_radians(hour), angle_from_radians(pole),
                    angle_from_radians(azimuth));
  clear_zone_flags();

  PrecessionFrame date, shown;
  precession_frame(PRECESSION_TABLE, year, &date);
  if (mode == MODE_EQUINOX_2000) {
    precession_frame(PRECESSION_TABLE, J2000_YEAR, &shown);
  } else {
    shown = date;
  }
  double e[3][3], to_input[3][3];
  ecliptic_inverse(e);
  mat_mul(e, shown.m, to_input);

  // The places first, in double precision, then the integer rotation and projection of each.
  const double days = (year - J2000_YEAR) * DAYS_PER_JULIAN_YEAR;
  for (int32_t i = 0; i < STAR_COUNT; i++) {
    double p[3];
    modern_star_place(MODERN_STARS[i], days, MODERN_LIGHT_AU_PER_DAY, p);
    star_vectors[i] = input_vector(to_input, p);
  }
  for (int32_t i = 0; i < STAR_COUNT; i++) {
    int16_t y;
    int16_t x = project_vector_to_screen(star_vectors[i], mode, &y);
    if (!inside_cache_bounds(x, y)) x = HIDDEN_X;
    star_x[i] = x;
    star_y[i] = y;
  }

  // The true Sun, the Moon and the planets of the instant (the Moon seen from the observer's
  // place in the planispheres); the Sun last, whose X the twilight shade reads.
  const double tt_days = (instant.tt_day - J2000_JD) + instant.tt_fraction;
  const BodyObserver observer{instant.latitude, instant.sidereal};
  compute_body_places(tt_days, date, is_planisphere(mode) ? &observer : nullptr);
  project_bodies(to_input, mode);
  int16_t x, y;
  project_direction(to_input, sun_place.icrs, mode, &x, &y);
  star_x[SUN_STAR] = x;
  star_y[SUN_STAR] = y;
  star_cache_count = SUN_STAR + 1;
}
