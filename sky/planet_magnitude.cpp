// The magnitude of a planet (see sky/planet_magnitude.h).
#include "sky/planet_magnitude.h"

#include <cmath>

namespace {

// c0 + c1 a + ... + cn a^n by Horner's rule.
double poly(const double* c, int n, double a) {
  // n is the degree, so c must hold n + 1 coefficients; for n = 2 the loop forms (c[2] a + c[1]) a
  // + c[0].
  double v = c[n];
  for (int k = n - 1; k >= 0; k--) v = v * a + c[k];
  return v;
}

const double MERCURY[7] = {-0.613,      6.3280e-02, -1.6336e-03, 3.3644e-05,
                           -3.4265e-07, 1.6893e-09, -3.0334e-12};
const double VENUS_NEAR[5] = {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09};
const double VENUS_FAR[3] = {236.05828, -2.81914, 8.39034e-03};  // beyond VENUS_BRANCH
// At 163.7 degrees the near polynomial gives about -0.600 and the far one -0.593, a step of only
// 0.007 magnitude; a change to either set moves that join.
constexpr double VENUS_BRANCH = 163.7;
const double MARS_NEAR[3] = {-1.601, 2.267e-02, -1.302e-04};
const double MARS_FAR[3] = {-0.367, -0.02573, 0.0003445};  // beyond MARS_BRANCH
constexpr double MARS_BRANCH = 50.0;
const double JUPITER[3] = {-9.395, -3.7e-04, 6.16e-04};
// Saturn: -8.914 - 1.825 sin B + 0.026 a - 0.378 sin B exp(-2.25 a).
constexpr double SATURN_V0 = -8.914, SATURN_RING = -1.825, SATURN_PHASE = 0.026;
constexpr double SATURN_SURGE = -0.378, SATURN_SURGE_RATE = -2.25;
// The Moon.
constexpr double MOON_V0 = 0.23, MOON_PHASE = 0.026, MOON_PHASE_4 = 4e-9;

}  // namespace

double planet_magnitude(Body body, double sun_au, double observer_au, double phase_angle,
                        double ring_sine) {
  // The coefficients are per degree, while the caller passes radians.
  const double a = phase_angle / RADIANS_PER_DEGREE;
  const double distance = 5.0 * std::log10(sun_au * observer_au);
  double v = 0;
  switch (body) {
    case BODY_MOON: v = MOON_V0 + MOON_PHASE * a + MOON_PHASE_4 * a * a * a * a; break;
    case BODY_MERCURY: v = poly(MERCURY, 6, a); break;
    case BODY_VENUS: v = a <= VENUS_BRANCH ? poly(VENUS_NEAR, 4, a) : poly(VENUS_FAR, 2, a); break;
    case BODY_MARS: v = a <= MARS_BRANCH ? poly(MARS_NEAR, 2, a) : poly(MARS_FAR, 2, a); break;
    case BODY_JUPITER: v = poly(JUPITER, 2, a); break;
    case BODY_SATURN: {
      // Both faces of the rings count alike. At a = 0 and s = 0.45 the sum is -8.914 - 0.821 -
      // 0.170 = -9.905; the last term fades within a few degrees of phase.
      const double s = std::fabs(ring_sine);
      v = SATURN_V0 + SATURN_RING * s + SATURN_PHASE * a +
          SATURN_SURGE * s * std::exp(SATURN_SURGE_RATE * a);
      break;
    }
    // Not a body: v stays 0 and the distance term alone is returned.
    case BODY_COUNT: break;
  }
  return v + distance;
}
