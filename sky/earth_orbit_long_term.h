// earth_orbit_long_term: the eccentricity of the Earth's orbit and the longitude of its
// perihelion by the long-term solution of Berger 1978 (data/earth_orbit_terms.h), for the
// years beyond the planetary theory.
#pragma once

// Given:
//   tt_days      days of TT after J2000.0
// Returned:
//   e            the eccentricity
//   perihelion   the longitude of the Earth's perihelion, radians, from the solution's fixed
//                reference: add BERGER_PRECESSION_AT_1950 and the general precession since
//                1950 for the longitude from the moving equinox of the date
// Notes:
//   1. Berger states the solution for a million years about the present; the program uses
//      it for -100000..+100000.
//   2. Nothing is checked: any time gives an answer.
void earth_orbit_long_term(double tt_days, double* e, double* perihelion);
