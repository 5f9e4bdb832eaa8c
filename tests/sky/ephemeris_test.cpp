// The bodies' theories: each routine against ERFA's routine of the same theory or an
// independent one over the years the program draws the bodies, the true Sun at every year
// and at the ends of the planetary theory, and events of the real sky worked out without the
// program (a conjunction, a total eclipse, phases of the Moon, a greatest elongation, the
// almanac's magnitudes, the Earth's perihelion in northern summer 11,000 years ago).
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "sky/bodies.h"
#include "sky/body_names.h"
#include "sky/body_places.h"
#include "sky/earth_heliocentric.h"
#include "sky/modern_sky.h"
#include "sky/moon_geocentric.h"
#include "sky/planet_heliocentric.h"
#include "sky/vector3.h"

namespace {

constexpr double DEG = RADIANS_PER_DEGREE;
constexpr double ARCSEC = RADIANS_PER_ARCSEC;

double epoch_days(double epoch) { return (epoch - 2000.0) * 365.25; }

// Days of TT after J2000.0 of a Gregorian date and UT, with TT - UT in seconds.
double tt_days_of(int year, int month, int day, double hour_ut, double delta_t) {
  double jd0, jd1;
  EXPECT_EQ(eraCal2jd(year, month, day, &jd0, &jd1), 0);
  return (jd0 - ERFA_DJ00) + jd1 + hour_ut / 24.0 + delta_t / 86400.0;
}

void frame_of(double tt_days, PrecessionFrame* f) {
  precession_frame(PRECESSION_TABLE, 2000.0 + tt_days / 365.25, f);
}

// The places at an instant, geocentric or from a place (degrees, east longitude, sea level).
void places_at(double tt_days, double ut_days, const double* lat_lon_degrees = nullptr) {
  PrecessionFrame f;
  frame_of(tt_days, &f);
  if (lat_lon_degrees == nullptr) {
    compute_body_places(tt_days, f, nullptr);
    return;
  }
  const BodyObserver o{lat_lon_degrees[0] * DEG, eraGmst06(ERFA_DJ00, ut_days, ERFA_DJ00, tt_days) +
                                                     lat_lon_degrees[1] * DEG};
  compute_body_places(tt_days, f, &o);
}

double separation_degrees(const BodyPlace& a, const BodyPlace& b) {
  return angle_between3(a.icrs, b.icrs) / DEG;
}

const int ERFA_PLANET[] = {1, 2, 3, 4, 5, 6};  // eraPlan94's numbers of THEORY_MERCURY..SATURN
const int ERFA_BODY[BODY_COUNT] = {0, 1, 2, 4, 5, 6};  // the same of BODY_MERCURY..BODY_SATURN

// ---- Against ERFA ---------------------------------------------------------------------------

TEST(Ephemeris, PlanetsAreEraPlan94sTheory) {
  for (int b = THEORY_MERCURY; b < THEORY_BODIES; b++)
    for (double y = BODY_FIRST_YEAR; y <= BODY_LAST_YEAR; y += 13.7) {
      const double t = epoch_days(y);
      double mine[3], pv[2][3];
      planet_heliocentric(static_cast<PlanetTheoryBody>(b), t, mine);
      ASSERT_NE(eraPlan94(ERFA_DJ00, t, ERFA_PLANET[b], pv), 2) << "body " << b << " year " << y;
      // The same theory: the places agree within the frames' small difference (0.04").
      EXPECT_LT(angle_between3(mine, pv[0]) / ARCSEC, 0.05) << "body " << b << " year " << y;
      EXPECT_NEAR(norm3(mine) / norm3(pv[0]), 1.0, 1e-10) << "body " << b << " year " << y;
    }
}

// The worst angle between the program's geocentric Moon and eraMoon98's over the years.
TEST(Ephemeris, MoonWithinArcsecondsOfEraMoon98) {
  double worst_near = 0, worst = 0;
  for (double y = BODY_FIRST_YEAR; y <= BODY_LAST_YEAR; y += 0.73) {
    const double t = epoch_days(y);
    PrecessionFrame f;
    frame_of(t, &f);
    double mine[3], pv[2][3];
    moon_geocentric_icrs(t, f, mine);
    eraMoon98(ERFA_DJ00, t, pv);
    const double e = angle_between3(mine, pv[0]) / ARCSEC;
    worst = std::max(worst, e);
    if (y >= 1600 && y <= 2400) worst_near = std::max(worst_near, e);
    EXPECT_NEAR(norm3(mine) / norm3(pv[0]), 1.0, 1e-4) << "year " << y;
  }
  // A star-chart pixel is 554", a planisphere pixel 890".
  EXPECT_LT(worst_near, 30.0);
  EXPECT_LT(worst, 120.0);
  std::printf("Moon against eraMoon98: worst %.1f\" (1600..2400), %.1f\" (-2000..3000)\n",
              worst_near, worst);
}

TEST(Ephemeris, EarthWithinArcsecondsOfEraEpv00) {
  double worst_near = 0, worst = 0;
  for (double y = BODY_FIRST_YEAR; y <= BODY_LAST_YEAR; y += 0.31) {
    const double t = epoch_days(y);
    PrecessionFrame f;
    frame_of(t, &f);
    double mine[3], pvh[2][3], pvb[2][3];
    earth_heliocentric(t, f, mine);
    eraEpv00(ERFA_DJ00, t, pvh, pvb);
    const double e = angle_between3(mine, pvh[0]) / ARCSEC;
    worst = std::max(worst, e);
    if (y >= 1600 && y <= 2400) worst_near = std::max(worst_near, e);
  }
  EXPECT_LT(worst_near, 30.0);
  EXPECT_LT(worst, 120.0);
  std::printf("Earth against eraEpv00: worst %.1f\" (1600..2400), %.1f\" (-2000..3000)\n",
              worst_near, worst);
}

// The places of the date end to end: eraPlan94's planets and eraMoon98's Moon with the light
// time, taken from the ICRS to the mean equator and equinox of the date by ERFA's long-term
// precession (eraLtpb), against the program's, every 7.3 years of -2000..3000.
TEST(Ephemeris, PlacesOfTheDateAgainstErfa) {
  double worst[BODY_COUNT] = {}, worst_near[BODY_COUNT] = {};
  for (double y = BODY_FIRST_YEAR; y <= BODY_LAST_YEAR; y += 7.3) {
    const double t = epoch_days(y);
    places_at(t, t);
    double rpb[3][3], earth_h[2][3], earth_b[2][3];
    eraLtpb(y, rpb);
    eraEpv00(ERFA_DJ00, t, earth_h, earth_b);
    for (int b = 0; b < BODY_COUNT; b++) {
      double geo[3], pv[2][3];
      if (b == BODY_MOON) {
        eraMoon98(ERFA_DJ00, t, pv);
        for (int i = 0; i < 3; i++) geo[i] = pv[0][i];
      } else {
        double light = 0;
        for (int k = 0; k < 3; k++) {
          eraPlan94(ERFA_DJ00, t - light, ERFA_BODY[b], pv);
          for (int i = 0; i < 3; i++) geo[i] = pv[0][i] - earth_h[0][i];
          light = norm3(geo) / ERFA_DC;
        }
      }
      double want[3];
      mat_vec3(rpb, geo, want);
      const double e = angle_between3(want, body_places[b].of_date) / ARCSEC;
      worst[b] = std::max(worst[b], e);
      if (y >= 1600 && y <= 2400) worst_near[b] = std::max(worst_near[b], e);
    }
  }
  // A star-chart pixel is 554". The Earths of the two theories part most at the ends of the
  // years (eraEpv00 is fitted to 1900..2100), and Venus near the Earth shows it most.
  for (int b = 0; b < BODY_COUNT; b++) {
    EXPECT_LT(worst_near[b], 30.0) << BODY_NAMES[b];
    EXPECT_LT(worst[b], 200.0) << BODY_NAMES[b];
    std::printf("%s of the date against ERFA: worst %.1f\" (1600..2400), %.1f\" (-2000..3000)\n",
                BODY_NAMES[b], worst_near[b], worst[b]);
  }
}

// ---- The true Sun at every year ---------------------------------------------------------

// The Sun's place runs on across each end of the planetary theory and of the blend within it:
// a tenth of a second of time either side moves it by far less than an arcsecond.
TEST(Ephemeris, TrueSunHasNoJumpAtTheEndsOfTheTheory) {
  const double edges[] = {BODY_FIRST_YEAR, BODY_FIRST_YEAR + 100.0, BODY_LAST_YEAR - 100.0,
                          BODY_LAST_YEAR};
  for (double edge : edges) {
    const double t = epoch_days(edge);
    const double eps = 0.1 / 86400.0;
    PrecessionFrame f0, f1;
    frame_of(t - eps, &f0);
    frame_of(t + eps, &f1);
    double a[3], b[3];
    earth_heliocentric(t - eps, f0, a);
    earth_heliocentric(t + eps, f1, b);
    EXPECT_LT(angle_between3(a, b) / ARCSEC, 0.1) << "edge " << edge;
  }
}

// The Sun of one instant: its longitude on the ecliptic of the date and its distance.
void sun_of_date(double t, double* lon, double* r) {
  PrecessionFrame f;
  frame_of(t, &f);
  double e[3], d[3];
  earth_heliocentric(t, f, e);
  const double s[3] = {-e[0], -e[1], -e[2]};
  mat_vec3(f.m, s, d);
  const double ce = std::cos(f.obliquity), se = std::sin(f.obliquity);
  *lon = std::atan2(ce * d[1] + se * d[2], d[0]);
  *r = norm3(d);
}

// The perigee of the Sun (the Earth's perihelion) over one year from t: the Sun's longitude
// of the date then, degrees 0..360, and the eccentricity from the nearest and farthest
// distances.
void perigee(double t, double* lon_degrees, double* e) {
  double r_min = 10, r_max = 0, lon_min = 0;
  for (double d = 0; d < 366; d += 0.25) {
    double lon, r;
    sun_of_date(t + d, &lon, &r);
    if (r < r_min) r_min = r, lon_min = lon;
    r_max = std::max(r_max, r);
  }
  *lon_degrees = std::fmod(lon_min / DEG + 360.0, 360.0);
  *e = (r_max - r_min) / (r_max + r_min);
}

TEST(Ephemeris, TrueSunKeepsTheSeasonsOfTheEarthsOrbit) {
  double lon, e;
  // Today the Earth is nearest the Sun in early January, the Sun at longitude 283 degrees
  // (the Moon moves the Earth's nearest day by up to two days), with an eccentricity of 0.0167.
  perigee(epoch_days(2000.0), &lon, &e);
  EXPECT_NEAR(lon, 283.0, 3.0);
  EXPECT_NEAR(e, 0.0167, 0.0003);
  // About 11,000 years ago the perihelion fell in the northern summer (the Sun near the June
  // solstice, longitude 90 degrees), with a larger eccentricity of about 0.019 (Berger 1978).
  perigee(epoch_days(-9000.0), &lon, &e);
  EXPECT_NEAR(lon, 90.0, 20.0);
  EXPECT_NEAR(e, 0.0193, 0.001);
  // The Sun stays on the ecliptic of the date at every year.
  for (double y = -100000; y <= 100000; y += 9999.5) {
    PrecessionFrame f;
    const double t = epoch_days(y);
    frame_of(t, &f);
    double ea[3], d[3];
    earth_heliocentric(t, f, ea);
    mat_vec3(f.m, ea, d);
    const double ce = std::cos(f.obliquity), se = std::sin(f.obliquity);
    const double lat = std::asin((ce * d[2] - se * d[1]) / norm3(d));
    EXPECT_LT(std::fabs(lat) / ARCSEC, y >= BODY_FIRST_YEAR && y <= BODY_LAST_YEAR ? 5.0 : 0.001)
        << "year " << y;
  }
}

// ---- The real sky ---------------------------------------------------------------------------

// Jupiter and Saturn were 6.1' apart at their conjunction of 21 December 2020, about 18:20 UT
// (TT - UT 69.4 s), the closest since 1623.
TEST(Ephemeris, JupiterSaturnConjunctionOf2020) {
  double best = 180, best_hour = 0;
  for (double h = -24; h <= 48; h += 0.25) {
    const double t = tt_days_of(2020, 12, 21, h, 69.4);
    places_at(t, t);
    const double s = separation_degrees(body_places[BODY_JUPITER], body_places[BODY_SATURN]);
    if (s < best) best = s, best_hour = h;
  }
  EXPECT_NEAR(best, 6.1 / 60.0, 0.003);
  EXPECT_NEAR(best_hour, 18.3, 4.0);
  EXPECT_NEAR(body_places[BODY_JUPITER].magnitude, -2.0, 0.15);
  EXPECT_NEAR(body_places[BODY_SATURN].magnitude, 0.6, 0.15);
}

// The total solar eclipse of 21 August 2017: greatest eclipse at 18:25:32 UT near Hopkinsville,
// 36 deg 58' N, 87 deg 40' W (TT - UT 68.8 s). From there the Moon's disc covers the Sun's;
// an hour earlier the two centres stood far apart.
TEST(Ephemeris, TotalSolarEclipseOf2017) {
  const double place[2] = {36.967, -87.667};
  const double hour = 18.0 + 25.0 / 60 + 32.0 / 3600;
  double t = tt_days_of(2017, 8, 21, hour, 68.8);
  places_at(t, t - 68.8 / 86400.0, place);
  const double moon_radius =
      std::asin(1737.4 / (body_places[BODY_MOON].distance_au * KM_PER_AU)) / DEG;
  const double sun_radius = std::asin(695700.0 / (sun_place.distance_au * KM_PER_AU)) / DEG;
  const double s = separation_degrees(body_places[BODY_MOON], sun_place);
  // The astrometric Sun lies 20" from the apparent one (the annual aberration, left out).
  EXPECT_LT(s + sun_radius, moon_radius + 20.5 / 3600.0);
  EXPECT_GT(moon_radius, sun_radius);
  t = tt_days_of(2017, 8, 21, hour - 1.0, 68.8);
  places_at(t, t - 68.8 / 86400.0, place);
  EXPECT_GT(separation_degrees(body_places[BODY_MOON], sun_place), 0.3);
}

// Full Moon on 28 January 2021 at 19:16 UT, the lit fraction that of ERFA's Moon and Earth
// then (the Moon stands off the ecliptic, so the phase angle is not 0); first quarter on 20 January
// 2021 at 21:02 UT, its bright limb toward the Sun in the west (position angle near 270 degrees).
TEST(Ephemeris, PhasesOfTheMoon) {
  double t = tt_days_of(2021, 1, 28, 19.0 + 16.0 / 60, 69.3);
  places_at(t, t);
  double moon[2][3], earth_h[2][3], earth_b[2][3];
  eraMoon98(ERFA_DJ00, t, moon);
  eraEpv00(ERFA_DJ00, t, earth_h, earth_b);
  double to_sun[3], to_earth[3];
  for (int i = 0; i < 3; i++) to_sun[i] = -earth_h[0][i] - moon[0][i], to_earth[i] = -moon[0][i];
  const double lit = (1.0 + std::cos(angle_between3(to_sun, to_earth))) / 2.0;
  EXPECT_GT(lit, 0.998);
  EXPECT_NEAR(body_places[BODY_MOON].illuminated, lit, 0.0002);
  EXPECT_NEAR(body_places[BODY_MOON].magnitude, -12.7, 0.3);
  t = tt_days_of(2021, 1, 20, 21.0 + 2.0 / 60, 69.3);
  places_at(t, t);
  EXPECT_NEAR(body_places[BODY_MOON].illuminated, 0.5, 0.01);
  EXPECT_NEAR(std::fmod(body_places[BODY_MOON].bright_limb / DEG + 360.0, 360.0), 270.0, 30.0);
}

// Venus at its greatest eastern elongation, 46.1 degrees, on 24 March 2020 about 22:00 UT,
// magnitude -4.4.
TEST(Ephemeris, VenusAtGreatestElongation) {
  double best = 0, best_day = 0;
  for (double d = -3; d <= 3; d += 0.125) {
    const double t = tt_days_of(2020, 3, 24, 22.0 + 24.0 * d, 69.4);
    places_at(t, t);
    const double e = separation_degrees(body_places[BODY_VENUS], sun_place);
    if (e > best) best = e, best_day = d;
  }
  EXPECT_NEAR(best, 46.08, 0.05);
  EXPECT_NEAR(best_day, 0.0, 1.0);
  const double t = tt_days_of(2020, 3, 24, 22.0, 69.4);
  places_at(t, t);
  EXPECT_NEAR(body_places[BODY_VENUS].magnitude, -4.4, 0.15);
  EXPECT_NEAR(body_places[BODY_VENUS].illuminated, 0.5, 0.05);  // dichotomy, near enough
}

// Oppositions: Mars on 13 October 2020 at magnitude -2.6, Jupiter on 26 September 2022 at
// -2.9; both opposite the Sun.
TEST(Ephemeris, MagnitudesAtOpposition) {
  struct Case {
    int body, year, month, day;
    double magnitude;
  } cases[] = {{BODY_MARS, 2020, 10, 13, -2.6}, {BODY_JUPITER, 2022, 9, 26, -2.9}};
  for (const Case& c : cases) {
    const double t = tt_days_of(c.year, c.month, c.day, 12.0, 69.3);
    places_at(t, t);
    EXPECT_NEAR(body_places[c.body].magnitude, c.magnitude, 0.15) << BODY_NAMES[c.body];
    EXPECT_GT(separation_degrees(body_places[c.body], sun_place), 170.0) << BODY_NAMES[c.body];
  }
}

TEST(Ephemeris, BodiesOutsideTheirYearsAreNotShown) {
  for (double y : {BODY_FIRST_YEAR - 1.0, BODY_LAST_YEAR + 1.0, -100000.0, 100000.0}) {
    places_at(epoch_days(y), epoch_days(y));
    for (int b = 0; b < BODY_COUNT; b++) EXPECT_FALSE(body_places[b].shown) << y;
    EXPECT_TRUE(sun_place.shown);
  }
  places_at(epoch_days(BODY_FIRST_YEAR), 0);
  EXPECT_TRUE(body_places[BODY_MOON].shown);
}

TEST(Ephemeris, BodiesByName) {
  EXPECT_EQ(body_by_name("Jupiter"), BODY_JUPITER);
  EXPECT_EQ(body_by_name("moon"), BODY_MOON);
  EXPECT_EQ(body_by_name("SUN"), LOOKUP_SUN);
  EXPECT_EQ(body_by_name("Pluto"), LOOKUP_NONE);
  EXPECT_EQ(body_by_name("Jupiters"), LOOKUP_NONE);
  EXPECT_EQ(body_by_name(""), LOOKUP_NONE);
}

}  // namespace
