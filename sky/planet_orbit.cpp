// The elements of a planet's orbit (see sky/planet_orbit.h).
#include "sky/planet_orbit.h"

#include <cmath>

#include "sky/bodies.h"

namespace {

double poly(const double c[3], double t) { return c[0] + (c[1] + c[2] * t) * t; }

// An angle of the tables (degrees, then arcseconds a millennium and a millennium squared) at
// t, radians.
double angle_poly(const double c[3], double t) {
  return c[0] * RADIANS_PER_DEGREE + (c[1] + c[2] * t) * t * RADIANS_PER_ARCSEC;
}

// The angle brought into -pi..pi.
double wrap_pi(double a) { return std::remainder(a, 2.0 * 3.14159265358979323846); }

// Serves both sums: da counts in 1e-7 AU and dl in 1e-7 radians, so dl is added only after
// angle_poly has turned the longitude into radians.
constexpr double PERIODIC_UNIT = 1e-7;  // the amplitudes' unit
// Terms from index 8 on are multiplied by t, so they vanish at J2000.0 and grow away from it: one
// for the axis, two for the longitude.
constexpr int32_t PLAIN_AXIS_TERMS = 8, PLAIN_LONGITUDE_TERMS = 8;
constexpr int32_t AXIS_TERMS = 9, LONGITUDE_TERMS = 10;

}  // namespace

void planet_orbit(PlanetTheoryBody body, double tt_days, bool periodic, PlanetOrbit* out) {
  const PlanetMeanElements& m = PLANET_MEAN_ELEMENTS[body];
  const double t = tt_days / DAYS_PER_MILLENNIUM;
  double a = poly(m.a, t);
  double longitude = angle_poly(m.longitude, t);
  if (periodic) {
    const PlanetPeriodicTerms& p = PLANET_PERIODIC_TERMS[body];
    const double mu = PLANET_THEORY_MU * t;
    double da = 0, dl = 0;
    for (int32_t k = 0; k < AXIS_TERMS; k++) {
      const double arg = p.kp[k] * mu;
      const double term = p.ca[k] * std::cos(arg) + p.sa[k] * std::sin(arg);
      da += k < PLAIN_AXIS_TERMS ? term : t * term;
    }
    for (int32_t k = 0; k < LONGITUDE_TERMS; k++) {
      const double arg = p.kq[k] * mu;
      const double term = p.cl[k] * std::cos(arg) + p.sl[k] * std::sin(arg);
      dl += k < PLAIN_LONGITUDE_TERMS ? term : t * term;
    }
    a += da * PERIODIC_UNIT;
    longitude += dl * PERIODIC_UNIT;
  }
  out->a = a;
  // Wrapped after the periodic terms, which could carry it past pi; 350 degrees becomes -10. The
  // difference from the perihelion can still approach 2 pi either way.
  out->longitude = wrap_pi(longitude);
  // The eccentricity and the angles below stay mean elements even when periodic is true.
  out->e = poly(m.e, t);
  out->perihelion = wrap_pi(angle_poly(m.perihelion, t));
  out->inclination = angle_poly(m.inclination, t);
  out->node = wrap_pi(angle_poly(m.node, t));
}
