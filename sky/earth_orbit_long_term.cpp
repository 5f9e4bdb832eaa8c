// The long-term eccentricity and perihelion (see sky/earth_orbit_long_term.h).
#include "sky/earth_orbit_long_term.h"

#include <cmath>

#include "data/earth_orbit_terms.h"
#include "sky/bodies.h"
#include "sky/precession_frame.h"

// Adds the series terms as plane vectors of e sin(perihelion) and e cos(perihelion); the sum's
// length is the eccentricity and its direction the perihelion, within -pi..pi.
void earth_orbit_long_term(double tt_days, double* e, double* perihelion) {
  // The series counts its years from BERGER_EPOCH_YEAR, tt_days from J2000.
  const double years = tt_days / DAYS_PER_JULIAN_YEAR + (J2000_YEAR - BERGER_EPOCH_YEAR);
  double es = 0, ec = 0;
  for (int32_t k = 0; k < BERGER_ECCENTRICITY_TERMS; k++) {
    const BergerTerm& b = BERGER_ECCENTRICITY[k];
    // Rates are arcseconds a year, phases degrees, so each needs its own factor.
    const double arg =
        b.rate_arcsec * years * RADIANS_PER_ARCSEC + b.phase_degree * RADIANS_PER_DEGREE;
    es += b.amplitude * std::sin(arg);
    ec += b.amplitude * std::cos(arg);
  }
  *e = std::hypot(es, ec);
  *perihelion = std::atan2(es, ec);
}
