// The modern sky (see sky/modern_sky.h).
#include "sky/modern_sky.h"

#include <cmath>

#include "data/star_catalog.h"
#include "sky/precession.h"
#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/trig.h"
#include "sky/zone_culling.h"

namespace {

// The stars' directions of the current pass in the rotation's input frame.
ViewVector star_vectors[STAR_COUNT];

double dot3(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void normalise3(double a[3]) {
  const double n = std::sqrt(dot3(a, a));
  a[0] /= n;
  a[1] /= n;
  a[2] /= n;
}

// m = a * b, 3 x 3.
void mat_mul(const double a[3][3], const double b[3][3], double m[3][3]) {
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) m[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

void mat_vec3(const double m[3][3], const double v[3], double out[3]) {
  for (int i = 0; i < 3; i++) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
}

// out = m transposed times v.
void mat_t_vec3(const double m[3][3], const double v[3], double out[3]) {
  for (int i = 0; i < 3; i++) out[i] = m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2];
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

}  // namespace

void precession_frame(const PrecessionEntry* table, double year, PrecessionFrame* out) {
  if (!(year >= -PRECESSION_YEAR_LIMIT)) year = -PRECESSION_YEAR_LIMIT;
  if (year > PRECESSION_YEAR_LIMIT) year = PRECESSION_YEAR_LIMIT;
  const double f = (year - PRECESSION_FIRST_YEAR) / PRECESSION_STEP_YEARS;
  int32_t k = static_cast<int32_t>(std::floor(f));
  if (k < 1) k = 1;
  if (k > PRECESSION_ENTRIES - 3) k = PRECESSION_ENTRIES - 3;
  const double t = f - k;
  // Lagrange weights of the entries k - 1, k, k + 1, k + 2 at k + t.
  const double w[4] = {-t * (t - 1.0) * (t - 2.0) / 6.0, (t + 1.0) * (t - 1.0) * (t - 2.0) / 2.0,
                       -(t + 1.0) * t * (t - 2.0) / 2.0, (t + 1.0) * t * (t - 1.0) / 6.0};
  double x[3] = {0, 0, 0}, z[3] = {0, 0, 0}, obliquity = 0;
  for (int n = 0; n < 4; n++) {
    const PrecessionEntry& e = table[k - 1 + n];
    for (int i = 0; i < 3; i++) {
      x[i] += w[n] * e.equinox[i];
      z[i] += w[n] * e.pole[i];
    }
    obliquity += w[n] * e.obliquity;
  }
  normalise3(z);
  const double xz = dot3(x, z);
  for (int i = 0; i < 3; i++) x[i] -= xz * z[i];
  normalise3(x);
  const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2],
                       z[0] * x[1] - z[1] * x[0]};
  for (int i = 0; i < 3; i++) {
    out->m[0][i] = x[i];
    out->m[1][i] = y[i];
    out->m[2][i] = z[i];
  }
  out->obliquity = obliquity;
}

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

void modern_sky_pass(double year, double tilt, double hour, double pole, double azimuth,
                     int16_t mode) {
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

  // The Sun at its longitude of date on the ecliptic of date, in the ICRS.
  const double lon = STAR_CATALOG[SUN_LONGITUDE_WORD] * RADIANS_PER_BAM;
  const double of_date[3] = {std::cos(lon), std::cos(date.obliquity) * std::sin(lon),
                             std::sin(date.obliquity) * std::sin(lon)};
  double sun[3];
  mat_t_vec3(date.m, of_date, sun);
  int16_t y;
  int16_t x = project_vector_to_screen(input_vector(to_input, sun), mode, &y);
  if (!inside_cache_bounds(x, y)) x = HIDDEN_X;
  star_x[SUN_STAR] = x;
  star_y[SUN_STAR] = y;
  star_cache_count = SUN_STAR + 1;
}
