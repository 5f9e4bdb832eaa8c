// State of the sky geometry engine: single global instances that live for the whole run.
// Written by the sky pass and the graticule pass through the rotation and the projection;
// nothing outside the engine writes them.
#pragma once

#include <cstdint>

#include "sky/angle.h"

// ---- View rotation --------------------------------------------------------------------

// One turn about a coordinate axis, as the sine and cosine of its angle e: (fx_sin(e), fx_cos(e)).
struct RotationPair {
  unit_t sine;
  unit_t cosine;
};

// The four successive turns that carry a catalog position into the view frame.
struct ViewRotation {
  RotationPair rot_ecliptic;  // about X, catalog ecliptic to equator; skipped while its sine is 0
  RotationPair rot_hour;      // about Z, the pole: hour angle or chart centre right ascension
  RotationPair rot_pole;      // about Y: the pole or the chart centre declination brought to +Z
  RotationPair rot_azimuth;   // about X, planisphere modes only: the view azimuth
};

// Direction vector in unit values (16384 = 1.0); never renormalised.
struct ViewVector {
  unit_t x;
  unit_t y;
  unit_t z;
};

extern ViewRotation view_rotation;  // turns set once per pass by set_view_rotation
extern ViewVector view_vector;      // result of the most recent rotate_to_view

// ---- Projection -----------------------------------------------------------------------

// X component of the view vector of the most recent projection (the Sun's after a sky pass:
// in the planisphere modes 16384 times the sine of its altitude).
extern int16_t last_view_x;
