// The long-term solution of Berger (1978, Journal of the Atmospheric Sciences 35, 2362) for
// the eccentricity of the Earth's orbit and the longitude of its perihelion: the 19 terms of
// e sin(pi) and e cos(pi) of the annex's Table 1, pi measured from Berger's fixed reference,
// the vernal equinox of 1950 less BERGER_PRECESSION_AT_1950. Used by
// sky/earth_orbit_long_term.h.
//
// Time t is counted in years from 1950; each term adds A sin(B t + C) to e sin(pi) and
// A cos(B t + C) to e cos(pi).
#pragma once

#include <cstdint>

struct BergerTerm {
  double amplitude;     // A, dimensionless
  double rate_arcsec;   // B, arcseconds a year
  double phase_degree;  // C, degrees
};

constexpr int32_t BERGER_ECCENTRICITY_TERMS = 19;
extern const BergerTerm BERGER_ECCENTRICITY[BERGER_ECCENTRICITY_TERMS];

// The general precession in longitude of the solution at 1950, degrees: the perihelion's
// longitude from the moving equinox is pi + this + the precession since 1950. It is the
// solution's constant 3.392506 degrees with its 78 periodic terms (Table 3) at 1950,
// -7192.1149 arcseconds.
constexpr double BERGER_PRECESSION_AT_1950 = 1.394696;
// The origin of the solution's time, a year (taken as a Julian epoch).
constexpr double BERGER_EPOCH_YEAR = 1950.0;
