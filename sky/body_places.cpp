// The places of the Sun, the Moon and the planets (see sky/body_places.h).
#include "sky/body_places.h"

#include <cmath>

#include "data/modern_sky.h"
#include "data/planet_theory.h"
#include "sky/earth_heliocentric.h"
#include "sky/planet_heliocentric.h"
#include "sky/planet_magnitude.h"
#include "sky/vector3.h"

BodyPlace sun_place;
BodyPlace body_places[BODY_COUNT];

namespace {

constexpr double SUN_MAGNITUDE = -26.74;
constexpr int32_t LIGHT_TIME_STEPS = 2;  // iterations of the planets' light time
// Saturn's north pole, ICRS (IAU Working Group on Cartographic Coordinates, 2009).
constexpr double SATURN_POLE_RA = 40.589 * RADIANS_PER_DEGREE;
constexpr double SATURN_POLE_DEC = 83.537 * RADIANS_PER_DEGREE;

// The theory's body of each planet (the Moon's entry is not used).
const PlanetTheoryBody THEORY_OF[BODY_COUNT] = {THEORY_EMB,  THEORY_MERCURY, THEORY_VENUS,
                                                THEORY_MARS, THEORY_JUPITER, THEORY_SATURN};

// The direction of a vector in both frames, and its length.
void set_direction(BodyPlace* b, const PrecessionFrame& date, const double v[3]) {
  const double n = norm3(v);
  for (int i = 0; i < 3; i++) b->icrs[i] = v[i] / n;
  mat_vec3(date.m, b->icrs, b->of_date);
  b->distance_au = n;
}

// The phase of a body: the angle at the body between the Sun and the observer (vectors from
// the observer: body and sun), its lit fraction and the position angle of its bright limb.
void set_phase(BodyPlace* b, const double body[3], const double sun[3]) {
  double to_sun[3], to_observer[3];
  for (int i = 0; i < 3; i++) to_sun[i] = sun[i] - body[i], to_observer[i] = -body[i];
  b->phase_angle = angle_between3(to_sun, to_observer);
  b->illuminated = (1.0 + std::cos(b->phase_angle)) / 2.0;
  // The bright limb lies toward the Sun: the position angle of the Sun seen from the body's
  // place on the sky, in the equator of the date.
  const double* m = b->of_date;
  const double* s = sun_place.of_date;
  const double ra = std::atan2(m[1], m[0]), dec = std::asin(m[2]);
  const double ra_s = std::atan2(s[1], s[0]), dec_s = std::asin(s[2]);
  b->bright_limb = std::atan2(
      std::cos(dec_s) * std::sin(ra_s - ra),
      std::sin(dec_s) * std::cos(dec) - std::cos(dec_s) * std::sin(dec) * std::cos(ra_s - ra));
}

// The observer's place from the Earth's centre, AU, ICRS axes.
void observer_offset(const BodyObserver& o, const PrecessionFrame& date, double out[3]) {
  // The geocentric latitude and distance of a place at sea level.
  const double ratio = 1.0 - EARTH_FLATTENING;
  const double u = std::atan(ratio * std::tan(o.latitude));
  const double rho_sin = ratio * std::sin(u), rho_cos = std::cos(u);
  const double k = EARTH_RADIUS_KM / KM_PER_AU;
  const double of_date[3] = {k * rho_cos * std::cos(o.sidereal), k * rho_cos * std::sin(o.sidereal),
                             k * rho_sin};
  mat_t_vec3(date.m, of_date, out);
}

}  // namespace

void compute_body_places(double tt_days, const PrecessionFrame& date,
                         const BodyObserver* observer) {
  double earth[3];
  earth_heliocentric(tt_days, date, earth);
  const double sun[3] = {-earth[0], -earth[1], -earth[2]};
  set_direction(&sun_place, date, sun);
  sun_place.shown = true;
  sun_place.magnitude = SUN_MAGNITUDE;
  sun_place.phase_angle = 0;
  sun_place.illuminated = 1;
  sun_place.bright_limb = 0;

  const double epoch = J2000_YEAR + tt_days / DAYS_PER_JULIAN_YEAR;
  const bool in_range = epoch >= BODY_FIRST_YEAR && epoch <= BODY_LAST_YEAR;
  for (int32_t b = 0; b < BODY_COUNT; b++) body_places[b].shown = in_range;
  if (!in_range) return;

  // The Moon, where it was a light time ago, from the observer.
  BodyPlace& moon = body_places[BODY_MOON];
  double m[3];
  moon_geocentric_icrs(tt_days, date, m);
  moon_geocentric_icrs(tt_days - norm3(m) / MODERN_LIGHT_AU_PER_DAY, date, m);
  if (observer != nullptr) {
    double o[3];
    observer_offset(*observer, date, o);
    for (int i = 0; i < 3; i++) m[i] -= o[i];
  }
  set_direction(&moon, date, m);
  set_phase(&moon, m, sun);
  double moon_sun[3];
  for (int i = 0; i < 3; i++) moon_sun[i] = sun[i] - m[i];
  moon.magnitude =
      planet_magnitude(BODY_MOON, norm3(moon_sun), moon.distance_au, moon.phase_angle, 0);

  const double saturn_pole[3] = {std::cos(SATURN_POLE_DEC) * std::cos(SATURN_POLE_RA),
                                 std::cos(SATURN_POLE_DEC) * std::sin(SATURN_POLE_RA),
                                 std::sin(SATURN_POLE_DEC)};
  for (int32_t b = BODY_MERCURY; b < BODY_COUNT; b++) {
    BodyPlace& p = body_places[b];
    double helio[3], geo[3];
    double light_days = 0;
    for (int32_t k = 0; k <= LIGHT_TIME_STEPS; k++) {
      planet_heliocentric(THEORY_OF[b], tt_days - light_days, helio);
      for (int i = 0; i < 3; i++) geo[i] = helio[i] - earth[i];
      light_days = norm3(geo) / MODERN_LIGHT_AU_PER_DAY;
    }
    set_direction(&p, date, geo);
    set_phase(&p, geo, sun);
    const double ring_sine = b == BODY_SATURN ? -dot3(saturn_pole, p.icrs) : 0.0;
    p.magnitude = planet_magnitude(static_cast<Body>(b), norm3(helio), p.distance_au, p.phase_angle,
                                   ring_sine);
  }
}
