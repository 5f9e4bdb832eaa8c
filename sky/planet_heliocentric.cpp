// The heliocentric place of a planet (see sky/planet_heliocentric.h).
#include "sky/planet_heliocentric.h"

#include <cmath>

#include "sky/bodies.h"
#include "sky/planet_orbit.h"

namespace {

constexpr double KEPLER_TOLERANCE = 1e-12;  // radians
constexpr int32_t KEPLER_MAX_STEPS = 10;

}  // namespace

void planet_heliocentric(PlanetTheoryBody body, double tt_days, double out[3]) {
  PlanetOrbit o;
  planet_orbit(body, tt_days, true, &o);
  // Kepler's equation M = E - e sin E.
  const double mean_anomaly = o.longitude - o.perihelion;
  double ecc_anomaly = mean_anomaly + o.e * std::sin(mean_anomaly);
  for (int32_t k = 0; k < KEPLER_MAX_STEPS; k++) {
    const double step = (mean_anomaly - ecc_anomaly + o.e * std::sin(ecc_anomaly)) /
                        (1.0 - o.e * std::cos(ecc_anomaly));
    ecc_anomaly += step;
    if (std::fabs(step) < KEPLER_TOLERANCE) break;
  }
  // In the orbit's plane, x toward the perihelion.
  const double px = o.a * (std::cos(ecc_anomaly) - o.e);
  const double py = o.a * std::sqrt(1.0 - o.e * o.e) * std::sin(ecc_anomaly);
  // Turned by the argument of the perihelion, the inclination and the node onto the ecliptic.
  const double w = o.perihelion - o.node;
  const double cw = std::cos(w), sw = std::sin(w);
  const double ci = std::cos(o.inclination), si = std::sin(o.inclination);
  const double cn = std::cos(o.node), sn = std::sin(o.node);
  const double xo = cw * px - sw * py, yo = sw * px + cw * py;  // from the node, in the plane
  const double x = cn * xo - sn * ci * yo;
  const double y = sn * xo + cn * ci * yo;
  const double z = si * yo;
  // The ecliptic of J2000.0 onto its equator.
  const double eps = PLANET_THEORY_OBLIQUITY_ARCSEC * RADIANS_PER_ARCSEC;
  const double ce = std::cos(eps), se = std::sin(eps);
  out[0] = x;
  out[1] = ce * y - se * z;
  out[2] = se * y + ce * z;
}
