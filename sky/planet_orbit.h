// planet_orbit: the osculating-like elements of a planet or of the Earth-Moon barycentre at a
// time, by the theory of Simon et al. 1994 (data/planet_theory.h): the mean elements with the
// periodic terms of the axis and the mean longitude.
#pragma once

#include "data/planet_theory.h"

// The elements of an orbit about the Sun, referred to the fixed mean ecliptic and equinox of
// J2000.0.
struct PlanetOrbit {
  double a;            // semi-major axis, AU
  double longitude;    // mean longitude, radians, -pi..pi
  double e;            // eccentricity
  double perihelion;   // longitude of the perihelion, radians
  double inclination;  // inclination, radians
  double node;         // longitude of the ascending node, radians
};

// Given:
//   body      THEORY_MERCURY .. THEORY_SATURN (THEORY_EMB the Earth-Moon barycentre)
//   tt_days   days of TT after J2000.0 (JD 2451545.0); TDB taken as TT
//   periodic  true to add the periodic terms, false for the mean elements alone
// Returned:
//   out       the elements
// Notes:
//   1. The theory was fitted to the years -4000..+8000 at most; the program uses it within
//      sky/bodies.h's BODY_FIRST_YEAR..BODY_LAST_YEAR and for the Earth's orbit at the
//      edges of that range.
//   2. Nothing is checked: any time gives an answer.
void planet_orbit(PlanetTheoryBody body, double tt_days, bool periodic, PlanetOrbit* out);
