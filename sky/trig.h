// Table-driven fixed-point trigonometry. Every result is an exact integer fixed by the four
// tables of sky/trig_tables.h and the interpolation rules in sky/trig.cpp; the projection,
// the zone culling and the inverse mapping of a click depend on those exact integers.
//
// None of these functions keeps state or allocates; any argument value is accepted.
#pragma once

#include <cstdint>

#include "sky/angle.h"

// Unit product: floor(a * b / 16384), the exact 32-bit product shifted right arithmetically
// by 14. Rounds toward minus infinity: fx_mul(-1, 1) = -1. Returns the low 16 bits.
unit_t fx_mul(int16_t a, int16_t b);

// Sine of a binary angle, a unit value -16384..16384.
unit_t fx_sin(bangle_t a);

// Cosine: fx_sin(a + QUARTER_TURN) with 16-bit wrap.
unit_t fx_cos(bangle_t a);

// Tangent of a binary angle as a signed 32-bit value, 16384 = 1.0 (up to +-268435456).
// Angles from 45 to 90 degrees go through the reciprocal branch floor(2^28 / t).
// Notes: at exactly +-90 degrees (16384, 49152) the interpolated cotangent is 0 and is taken
// as 1, so the result is the largest value of the reciprocal branch, +-268435456.
int32_t fx_tan(bangle_t a);

// Arcsine with three-point interpolation: unit value -> binary angle -16384..16384.
// Inputs beyond +-16384 clamp to +-16384.
// Notes: -32768, whose magnitude does not fit a signed word, is clamped like any other
// value below -16384 and gives -16384.
bangle_t fx_asin(int16_t v);

// Arcsine with linear interpolation (the projection's): any 16-bit value -> -16384..16384.
bangle_t fx_asin_linear(int16_t v);

// Four-quadrant arctangent of y / x, y first; both of magnitude below 131072.
// Returns a binary angle -32768..32767; fx_atan2(0, 0) = 0.
bangle_t fx_atan2(int32_t y, int32_t x);

// Integer square root floor(sqrt(n)); 32767 for every n >= 2^30.
uint16_t fx_isqrt(uint32_t n);

// Radians to a binary angle: r * 10430.0 truncated toward zero, then reduced to 16 bits.
// Magnitudes of 65536 units or more give +32767 or -32767. The factor 10430.0 is the
// original's, slightly below 65536 / 2 pi.
bangle_t angle_from_radians(double r);
