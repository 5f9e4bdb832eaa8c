// planet_magnitude: the visual magnitude of the Moon or a planet from its distances and its
// phase angle.
#pragma once

#include "sky/bodies.h"

// Given:
//   body         BODY_MOON .. BODY_SATURN
//   sun_au       the body's distance from the Sun, AU
//   observer_au  its distance from the observer, AU
//   phase_angle  the angle Sun - body - observer, radians
//   ring_sine    Saturn only: the sine of the observer's latitude above the ring plane
//                (sign ignored); 0 for the other bodies
// Returned (function value):
//   the visual magnitude V
// Notes:
//   1. The planets by Mallama and Hilton 2018 (Astronomy and Computing 25, 10), the formulas
//      of the Astronomical Almanac since 2018: V = 5 log10(r d) + a polynomial of the phase
//      angle in degrees; Mars and Venus each with their two branches of phase angle, Saturn
//      with its rings (the formula for phase angles up to 6.5 degrees, which is all the Earth
//      sees).
//   2. The Moon by the phase law of Allen's Astrophysical Quantities: V = 0.23 + 5 log10(r d)
//      + 0.026 a + 4e-9 a^4 (a in degrees), -12.7 at a mean full Moon.
double planet_magnitude(Body body, double sun_au, double observer_au, double phase_angle,
                        double ring_sine);
