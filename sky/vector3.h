// Small helpers of three-vector arithmetic in double precision, for the ephemeris routines.
#pragma once

#include <cmath>

inline double dot3(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double norm3(const double a[3]) { return std::sqrt(dot3(a, a)); }

// out = m v; out may not be v.
inline void mat_vec3(const double m[3][3], const double v[3], double out[3]) {
  for (int i = 0; i < 3; i++) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
}

// out = m transposed times v; out may not be v.
inline void mat_t_vec3(const double m[3][3], const double v[3], double out[3]) {
  for (int i = 0; i < 3; i++) out[i] = m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2];
}

// The angle between two directions of any length above 0, radians (0..pi), well conditioned
// near 0 and pi.
inline double angle_between3(const double a[3], const double b[3]) {
  const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                       a[0] * b[1] - a[1] * b[0]};
  return std::atan2(norm3(c), dot3(a, b));
}
