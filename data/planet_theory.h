// The planetary theory of Simon, Bretagnon, Chapront, Chapront-Touzé, Francou and Laskar
// (1994, Astronomy and Astrophysics 282, 663), Table 6: the mean elements of the planets and
// of the Earth-Moon barycentre as polynomials of time, and the periodic terms of the semi-major
// axis and the mean longitude. Used by sky/planet_heliocentric.h.
//
// Time t is counted in Julian millennia of TDB (taken as TT) from J2000.0; the elements are
// referred to the fixed mean ecliptic and equinox of J2000.0.
#pragma once

#include <cstdint>

// The bodies of the theory, in the paper's order (Uranus and Neptune left out).
enum PlanetTheoryBody {
  THEORY_MERCURY,
  THEORY_VENUS,
  THEORY_EMB,  // the Earth-Moon barycentre
  THEORY_MARS,
  THEORY_JUPITER,
  THEORY_SATURN,
  THEORY_BODIES
};

// The mean elements of one body, each c0 + c1 t + c2 t^2.
struct PlanetMeanElements {
  double a[3];            // semi-major axis: AU, AU a millennium, AU a millennium squared
  double longitude[3];    // mean longitude: degrees, arcseconds a millennium, ... squared
  double e[3];            // eccentricity, per millennium, per millennium squared
  double perihelion[3];   // longitude of the perihelion: degrees, arcsec, arcsec
  double inclination[3];  // inclination on the ecliptic: degrees, arcsec, arcsec
  double node[3];         // longitude of the ascending node: degrees, arcsec, arcsec
};

// The periodic terms of one body with the argument k * PLANET_THEORY_MU * t, amplitudes in
// units of 1e-7 (AU for the axis, radians for the longitude). The axis' first 8 terms are
// added as they stand and its ninth multiplied by t; the longitude's first 8 as they stand
// and its ninth and tenth multiplied by t.
struct PlanetPeriodicTerms {
  int32_t kp[9];   // axis: multiples of the argument
  int32_t ca[9];   // axis: cosine amplitudes
  int32_t sa[9];   // axis: sine amplitudes
  int32_t kq[10];  // longitude: multiples of the argument
  int32_t cl[10];  // longitude: cosine amplitudes
  int32_t sl[10];  // longitude: sine amplitudes
};

// The argument's rate, radians a millennium (the paper's mu = 0.35953620).
constexpr double PLANET_THEORY_MU = 0.35953620;
// The obliquity of the ecliptic of J2000.0 the theory's positions are turned to the equator
// by, arcseconds.
constexpr double PLANET_THEORY_OBLIQUITY_ARCSEC = 84381.412;

extern const PlanetMeanElements PLANET_MEAN_ELEMENTS[THEORY_BODIES];
extern const PlanetPeriodicTerms PLANET_PERIODIC_TERMS[THEORY_BODIES];
