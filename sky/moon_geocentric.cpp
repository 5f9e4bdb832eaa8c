// The geocentric Moon (see sky/moon_geocentric.h).
#include "sky/moon_geocentric.h"

#include <cmath>
#include <cstdlib>

#include "data/moon_theory.h"
#include "sky/bodies.h"
#include "sky/time_scales.h"

namespace {

constexpr double TERM_UNIT_DEGREES = 1e-6;  // the longitude and latitude amplitudes' unit
constexpr double METRES_PER_KM = 1000.0;

// One argument at T, radians.
double argument(const MoonArgument& a, double t) {
  double deg = a.c0 + (a.c1 + a.c2 * t) * t;
  if (a.c3 != 0) deg += t * t * t / a.c3;
  if (a.c4 != 0) deg += t * t * t * t / a.c4;
  return std::remainder(deg, 360.0) * RADIANS_PER_DEGREE;
}

// The additive terms of Meeus's longitude and latitude (Venus, Jupiter and the flattening of
// the Earth): the arguments A1, A2, A3 (degrees, c0 + c1 T) and the amplitudes, 1e-6 degrees.
constexpr double A1_C0 = 119.75, A1_C1 = 131.849;
constexpr double A2_C0 = 53.09, A2_C1 = 479264.290;
constexpr double A3_C0 = 313.45, A3_C1 = 481266.484;
constexpr double L_A1 = 3958, L_LF = 1962, L_A2 = 318;
constexpr double B_L = -2235, B_A3 = 382, B_A1F = 175, B_LM = 127, B_LPM = -115;
// E = 1 + E1 T + E2 T^2, the factor of the terms with the Sun's anomaly.
constexpr double E1 = -0.002516, E2 = -0.0000074;

}  // namespace

void moon_geocentric(double tt_days, double out[3]) {
  const double t = tt_days / DAYS_PER_JULIAN_CENTURY;
  const double lp = argument(MOON_ARGUMENT_POLYNOMIALS[MOON_MEAN_LONGITUDE], t);
  const double d = argument(MOON_ARGUMENT_POLYNOMIALS[MOON_ELONGATION], t);
  const double m = argument(MOON_ARGUMENT_POLYNOMIALS[MOON_SUN_ANOMALY], t);
  const double mp = argument(MOON_ARGUMENT_POLYNOMIALS[MOON_ANOMALY], t);
  const double f = argument(MOON_ARGUMENT_POLYNOMIALS[MOON_LATITUDE_ARG], t);
  const double e = 1.0 + (E1 + E2 * t) * t;
  const double e_power[3] = {1.0, e, e * e};

  double sum_l = 0, sum_r = 0, sum_b = 0;
  for (int32_t k = 0; k < MOON_TERMS; k++) {
    const MoonTerm& a = MOON_LONGITUDE_DISTANCE_TERMS[k];
    const double arg = a.d * d + a.m * m + a.mp * mp + a.f * f;
    const double w = e_power[std::abs(a.m)];
    sum_l += w * a.sine * std::sin(arg);
    sum_r += w * a.cosine * std::cos(arg);
    const MoonTerm& b = MOON_LATITUDE_TERMS[k];
    const double arg_b = b.d * d + b.m * m + b.mp * mp + b.f * f;
    sum_b += e_power[std::abs(b.m)] * b.sine * std::sin(arg_b);
  }
  const double a1 = (A1_C0 + A1_C1 * t) * RADIANS_PER_DEGREE;
  const double a2 = (A2_C0 + A2_C1 * t) * RADIANS_PER_DEGREE;
  const double a3 = (A3_C0 + A3_C1 * t) * RADIANS_PER_DEGREE;
  sum_l += L_A1 * std::sin(a1) + L_LF * std::sin(lp - f) + L_A2 * std::sin(a2);
  sum_b += B_L * std::sin(lp) + B_A3 * std::sin(a3) + B_A1F * std::sin(a1 - f) +
           B_A1F * std::sin(a1 + f) + B_LM * std::sin(lp - mp) + B_LPM * std::sin(lp + mp);

  const double lon = lp + sum_l * TERM_UNIT_DEGREES * RADIANS_PER_DEGREE;
  const double lat = sum_b * TERM_UNIT_DEGREES * RADIANS_PER_DEGREE;
  const double r = MOON_MEAN_DISTANCE_KM + sum_r / METRES_PER_KM;
  out[0] = r * std::cos(lat) * std::cos(lon);
  out[1] = r * std::cos(lat) * std::sin(lon);
  out[2] = r * std::sin(lat);
}
