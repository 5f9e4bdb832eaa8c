// The inverse of the projection to screen (see sky/inverse_projection.h).
#include "sky/inverse_projection.h"

#include <cmath>

#include "sky/projection.h"
#include "sky/sky_globals.h"

namespace {

// The middle of the offsets a pixel at k pixels from the centre stands for (Note 1).
double pixel_offset(int32_t k, int32_t scale) {
  const double half = (scale - 1) / 2.0;
  return k > 0 ? k * scale + half : k < 0 ? k * scale - half : 0.0;
}

// (a, b) turned back by the angle of pair: the inverse of a' = c a + s b, b' = c b - s a.
void turn_back(const RotationPair& pair, double* a, double* b) {
  const double e = std::atan2(static_cast<double>(pair.sine), static_cast<double>(pair.cosine));
  const double s = std::sin(e), c = std::cos(e);
  const double a1 = c * *a - s * *b, b1 = s * *a + c * *b;
  *a = a1;
  *b = b1;
}

double full_turn_angle(double a) { return a < 0.0 ? a + 2.0 * PI : a; }

}  // namespace

SkyPlace place_of_pixel(int32_t x, int32_t y, int16_t flags) {
  const bool planisphere = (flags & PROJ_PLANISPHERE) != 0;
  const int32_t scale = planisphere ? PLANISPHERE_SCALE : CHART_SCALE;
  const double u = pixel_offset(x - (planisphere ? PLANISPHERE_CENTRE_X : CHART_CENTRE_X), scale);
  const double v = pixel_offset(y - (planisphere ? PLANISPHERE_CENTRE_Y : CHART_CENTRE_Y), scale);

  // The view frame (Note 2).
  const double theta_units = std::hypot(u, v);
  const double theta = theta_units * RADIANS_PER_BAM;
  const double k = theta_units > 0.0 ? std::sin(theta) / theta_units : 0.0;
  double vx = -v * k, vy = u * k, vz = std::cos(theta);

  // The turns undone in reverse order (Note 3). The pole turn is X' = c X - s Z,
  // Z' = s X + c Z: the pair's rule with (Z, X) in place of (a, b).
  SkyPlace p{};
  if (planisphere) {
    turn_back(view_rotation.rot_azimuth, &vy, &vz);
    p.altitude = std::asin(std::fmax(-1.0, std::fmin(1.0, vx)));
    p.azimuth = full_turn_angle(std::atan2(vy, vz));
  }
  turn_back(view_rotation.rot_pole, &vz, &vx);
  turn_back(view_rotation.rot_hour, &vx, &vy);
  p.ra = full_turn_angle(std::atan2(vy, vx));
  p.dec = std::asin(std::fmax(-1.0, std::fmin(1.0, vz)));
  return p;
}
