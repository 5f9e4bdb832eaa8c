// What the tools measure the sky with: angle units, directions as unit vectors, the angle
// between two of them, the program's fixed turn from the ecliptic to the equator, and the
// median of a sample.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sky/angle.h"

constexpr double BAM_PER_RADIAN = 65536.0 / TWO_PI;  // binary-angle units per radian
constexpr double ARCMIN_PER_RADIAN = 60.0 * 180.0 / PI;
constexpr double ARCMIN_PER_BAM = ARCMIN_PER_RADIAN / BAM_PER_RADIAN;
constexpr double ARCSEC_TO_RAD = PI / (180.0 * 3600.0);
// The sky pass's turn from the ecliptic to the equator, binary-angle units (23.49 degrees):
// the angle the main loop's tilt of -0.4101522 radians becomes.
constexpr int32_t PROGRAM_ECLIPTIC_BAM = 4277;

struct Vec3 {
  double x, y, z;
};

inline Vec3 mat_vec(const double m[3][3], const Vec3& v) {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The direction of longitude lon and latitude lat, radians.
inline Vec3 from_angles(double lon, double lat) {
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// The direction of longitude lon and latitude lat, binary angles.
inline Vec3 from_bam(int16_t lon, int16_t lat) { return from_angles(lon / BAM_PER_RADIAN, lat / BAM_PER_RADIAN); }

inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Vec3 unit(const Vec3& a) {
  double n = std::sqrt(dot(a, a));
  return {a.x / n, a.y / n, a.z / n};
}

// Angle between two directions, arcminutes.
inline double separation(const Vec3& a, const Vec3& b) {
  Vec3 c = cross(a, b);
  return std::atan2(std::sqrt(dot(c, c)), dot(a, b)) * ARCMIN_PER_RADIAN;
}

// The program's ecliptic angle, radians.
inline double program_obliquity() { return PROGRAM_ECLIPTIC_BAM / BAM_PER_RADIAN; }

// An ecliptic direction turned to the equator by the program's ecliptic angle, exactly:
// the equatorial direction that a place of the sky pass stands for.
inline Vec3 program_equatorial(const Vec3& ecliptic) {
  const double c = std::cos(program_obliquity()), s = std::sin(program_obliquity());
  return {ecliptic.x, c * ecliptic.y - s * ecliptic.z, s * ecliptic.y + c * ecliptic.z};
}

// The median of a sample (the mean of the middle two for an even count); 0 when empty.
inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}
