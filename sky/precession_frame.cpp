// The precession frame of a year (see sky/precession_frame.h).
#include "sky/precession_frame.h"

#include <cmath>

#include "sky/vector3.h"

namespace {

void normalise3(double a[3]) {
  const double n = std::sqrt(dot3(a, a));
  a[0] /= n;
  a[1] /= n;
  a[2] /= n;
}

}  // namespace

void precession_frame(const PrecessionEntry* table, double year, PrecessionFrame* out) {
  // Written as a negation so that NaN, for which every ordered comparison is false, is caught here
  // before the cast to an integer below.
  if (!(year >= -PRECESSION_YEAR_LIMIT)) year = -PRECESSION_YEAR_LIMIT;
  if (year > PRECESSION_YEAR_LIMIT) year = PRECESSION_YEAR_LIMIT;
  const double f = (year - PRECESSION_FIRST_YEAR) / PRECESSION_STEP_YEARS;
  int32_t k = static_cast<int32_t>(std::floor(f));
  // Keeps entries k - 1..k + 2 inside the table. Near the ends t then leaves 0..1: f = 0.25 gives
  // k = 1 and t = -0.75, still on the cubic through entries 0..3.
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
  // The pole keeps its interpolated direction and the equinox gives way; z must have unit length
  // before its share is taken out of x.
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
