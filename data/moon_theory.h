// The lunar theory ELP 2000-82 of Chapront-Touzé and Chapront, as truncated by Meeus
// (Astronomical Algorithms, 2nd edition, 1998, chapter 47): the Moon's mean arguments as
// polynomials of time and the periodic terms of Tables 47.A and 47.B. Used by
// sky/moon_geocentric.h.
//
// Time T is counted in Julian centuries of TT from J2000.0. The places are referred to the
// mean ecliptic and equinox of the date.
#pragma once

#include <cstdint>

// The five arguments, each c0 + c1 T + c2 T^2 + T^3 / c3 + T^4 / c4, degrees (a divisor of
// 0 leaves that power out).
struct MoonArgument {
  double c0, c1, c2, c3, c4;
};
enum MoonArgumentIndex {
  MOON_MEAN_LONGITUDE,  // L', the Moon's mean longitude
  MOON_ELONGATION,      // D, its mean elongation from the Sun
  MOON_SUN_ANOMALY,     // M, the Sun's mean anomaly
  MOON_ANOMALY,         // M', the Moon's mean anomaly
  MOON_LATITUDE_ARG,    // F, the Moon's argument of latitude
  MOON_ARGUMENTS
};
extern const MoonArgument MOON_ARGUMENT_POLYNOMIALS[MOON_ARGUMENTS];

// A periodic term: the multiples of D, M, M' and F in its argument and its amplitudes. A term
// with M in its argument is multiplied by E (once for |M| = 1, twice for 2), the decrease of
// the eccentricity of the Earth's orbit.
struct MoonTerm {
  int8_t d, m, mp, f;
  int32_t sine;    // longitude (Table 47.A) or latitude (47.B), 1e-6 degrees, times sin
  int32_t cosine;  // distance (47.A), metres, times cos; 0 in Table 47.B
};
constexpr int32_t MOON_TERMS = 60;
extern const MoonTerm MOON_LONGITUDE_DISTANCE_TERMS[MOON_TERMS];  // Table 47.A
extern const MoonTerm MOON_LATITUDE_TERMS[MOON_TERMS];            // Table 47.B

// The mean distance of the centres of the Earth and the Moon the distance terms are added
// to, kilometres.
constexpr double MOON_MEAN_DISTANCE_KM = 385000.56;
