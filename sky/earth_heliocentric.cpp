// The heliocentric Earth (see sky/earth_heliocentric.h).
#include "sky/earth_heliocentric.h"

#include <cmath>

#include "data/earth_orbit_terms.h"
#include "sky/bodies.h"
#include "sky/earth_orbit_long_term.h"
#include "sky/moon_geocentric.h"
#include "sky/planet_heliocentric.h"
#include "sky/planet_orbit.h"
#include "sky/vector3.h"

namespace {

// The rate of the general precession in longitude near J2000 (IAU 2006), arcseconds a Julian
// century: the guide that the longitude of the precession is counted round from.
constexpr double PRECESSION_RATE_ARCSEC = 5028.796195;
// Over the last JOIN_YEARS within the range the theory's place is blended into the long-term
// one; beyond the range the differences at the end fade with this e-folding time.
constexpr double JOIN_YEARS = 100.0;
constexpr double LONG_TERM_FADE_YEARS = 10000.0;
constexpr double KEPLER_TOLERANCE = 1e-12;
constexpr int32_t KEPLER_MAX_STEPS = 10;
constexpr double MOON_SHARE = 1.0 / (1.0 + EARTH_MOON_MASS_RATIO);

double epoch_of(double tt_days) { return J2000_YEAR + tt_days / DAYS_PER_JULIAN_YEAR; }
double days_of(double epoch) { return (epoch - J2000_YEAR) * DAYS_PER_JULIAN_YEAR; }

// A direction of the mean equator of the date (x toward the equinox) in ICRS axes.
void to_icrs(const PrecessionFrame& date, const double of_date[3], double out[3]) {
  mat_t_vec3(date.m, of_date, out);
}

// The theory's Earth.
void theory_earth(double tt_days, const PrecessionFrame& date, double out[3]) {
  double emb[3], moon[3];
  planet_heliocentric(THEORY_EMB, tt_days, emb);
  moon_geocentric_icrs(tt_days, date, moon);
  for (int i = 0; i < 3; i++) out[i] = emb[i] - MOON_SHARE * moon[i];
}

// The three elements of the Earth's orbit referred to the ecliptic and equinox of a date.
struct DateElements {
  double e, perihelion, longitude;  // radians for the two longitudes
};

// The long-term elements of a date without the join's differences.
DateElements long_term_elements(double tt_days, double p, double p_1950) {
  DateElements d;
  double perihelion;
  earth_orbit_long_term(tt_days, &d.e, &perihelion);
  d.perihelion = perihelion + BERGER_PRECESSION_AT_1950 * RADIANS_PER_DEGREE + (p - p_1950);
  PlanetOrbit mean;
  planet_orbit(THEORY_EMB, tt_days, false, &mean);
  d.longitude = mean.longitude + p;
  return d;
}

double precession_of_epoch(double epoch) {
  PrecessionFrame f;
  precession_frame(PRECESSION_TABLE, epoch, &f);
  return precession_in_longitude(f, epoch);
}

// The long-term Earth: the elements at the end of the range `edge` (a Julian epoch) give the
// differences that fade out beyond it.
void long_term_earth(double tt_days, const PrecessionFrame& date, double edge, double out[3]) {
  const double epoch = epoch_of(tt_days);
  const double p_1950 = precession_of_epoch(BERGER_EPOCH_YEAR);
  const double p = precession_in_longitude(date, epoch);
  DateElements el = long_term_elements(tt_days, p, p_1950);

  // The differences at the edge.
  const double edge_days = days_of(edge);
  const double p_edge = precession_of_epoch(edge);
  const DateElements lt_edge = long_term_elements(edge_days, p_edge, p_1950);
  PlanetOrbit theory;
  planet_orbit(THEORY_EMB, edge_days, true, &theory);
  const double beyond = std::fabs(epoch - edge);
  const double w = std::exp(-beyond / LONG_TERM_FADE_YEARS);
  el.e += w * (theory.e - lt_edge.e);
  el.perihelion += w * std::remainder(theory.perihelion + p_edge - lt_edge.perihelion, TWO_PI);
  el.longitude += w * std::remainder(theory.longitude + p_edge - lt_edge.longitude, TWO_PI);

  const double a = PLANET_MEAN_ELEMENTS[THEORY_EMB].a[0];
  const double mean_anomaly = std::remainder(el.longitude - el.perihelion, TWO_PI);
  double ea = mean_anomaly + el.e * std::sin(mean_anomaly);
  for (int32_t k = 0; k < KEPLER_MAX_STEPS; k++) {
    const double step = (mean_anomaly - ea + el.e * std::sin(ea)) / (1.0 - el.e * std::cos(ea));
    ea += step;
    if (std::fabs(step) < KEPLER_TOLERANCE) break;
  }
  const double px = a * (std::cos(ea) - el.e), py = a * std::sqrt(1.0 - el.e * el.e) * std::sin(ea);
  const double cw = std::cos(el.perihelion), sw = std::sin(el.perihelion);
  const double x = cw * px - sw * py, y = sw * px + cw * py;  // on the ecliptic of the date
  const double ce = std::cos(date.obliquity), se = std::sin(date.obliquity);
  const double of_date[3] = {x, ce * y, se * y};
  to_icrs(date, of_date, out);
}

}  // namespace

double precession_in_longitude(const PrecessionFrame& date, double epoch) {
  PrecessionFrame j2000;
  precession_frame(PRECESSION_TABLE, J2000_YEAR, &j2000);
  double d[3];
  mat_vec3(date.m, j2000.m[0], d);
  const double ce = std::cos(date.obliquity), se = std::sin(date.obliquity);
  const double lon = std::atan2(ce * d[1] + se * d[2], d[0]);
  const double guide = PRECESSION_RATE_ARCSEC * (epoch - J2000_YEAR) / 100.0 * RADIANS_PER_ARCSEC;
  return guide + std::remainder(lon - guide, TWO_PI);
}

void moon_geocentric_icrs(double tt_days, const PrecessionFrame& date, double out[3]) {
  double ecl[3];
  moon_geocentric(tt_days, ecl);
  const double ce = std::cos(date.obliquity), se = std::sin(date.obliquity);
  const double of_date[3] = {ecl[0] / KM_PER_AU, (ce * ecl[1] - se * ecl[2]) / KM_PER_AU,
                             (se * ecl[1] + ce * ecl[2]) / KM_PER_AU};
  to_icrs(date, of_date, out);
}

void earth_heliocentric(double tt_days, const PrecessionFrame& date, double out[3]) {
  const double epoch = epoch_of(tt_days);
  if (epoch < BODY_FIRST_YEAR || epoch > BODY_LAST_YEAR) {
    long_term_earth(tt_days, date, epoch < BODY_FIRST_YEAR ? BODY_FIRST_YEAR : BODY_LAST_YEAR, out);
    return;
  }
  theory_earth(tt_days, date, out);
  const double from_first = epoch - BODY_FIRST_YEAR, to_last = BODY_LAST_YEAR - epoch;
  const double inside = from_first < to_last ? from_first : to_last;
  if (inside >= JOIN_YEARS) return;
  double lt[3];
  long_term_earth(tt_days, date, from_first < to_last ? BODY_FIRST_YEAR : BODY_LAST_YEAR, lt);
  const double w = inside / JOIN_YEARS;  // 1: the theory's place, 0: the long-term one
  for (int i = 0; i < 3; i++) out[i] = w * out[i] + (1.0 - w) * lt[i];
}
