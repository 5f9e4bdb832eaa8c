// Table-driven fixed-point trigonometry. Every result is an exact integer fixed by the four
// tables of sky/trig_tables.h and the interpolation rules in sky/trig.cpp; the projection,
// the zone culling and the inverse mapping of a click depend on those exact integers.
//
// None of these functions keeps state or allocates; any argument value is accepted.
#pragma once

#include <cstdint>

#include "sky/angle.h"
#include "sky/trig_tables.h"

// Unit product: floor(a * b / 16384), the exact 32-bit product shifted right arithmetically
// by 14. Rounds toward minus infinity: fx_mul(-1, 1) = -1. Returns the low 16 bits.
inline unit_t fx_mul(int16_t a, int16_t b) { return lo16((int32_t{a} * int32_t{b}) >> UNIT_SHIFT); }

// Linear interpolation in a table of sky/trig_tables.h at h: entry k = h >> 8 plus
// floor((T[k+1] - T[k]) * f / 256), f = h & 255. The difference is never negative where f is
// not 0 in the tables' rising ranges, and the shift rounds down as the division does.
inline int32_t table_interpolate_linear(const int16_t* table, int32_t h) {
  const int16_t* t = table + TABLE_GUARD;
  const int32_t k = h >> TABLE_INDEX_SHIFT;
  const int32_t f = h & TABLE_FRACTION_MASK;
  return t[k] + (((t[k + 1] - t[k]) * f) >> TABLE_INDEX_SHIFT);
}

// Sine of a binary angle, a unit value -16384..16384: the angle is folded into 0..90 degrees
// (h), then SINE_TABLE is read at h >> 8 and interpolated linearly on h & 255, rounding down.
inline unit_t fx_sin(bangle_t a) {
  // Written without branches: the fold and the sign are data, not decisions, since the
  // callers' angles come in no predictable order.
  const int32_t word = static_cast<uint16_t>(a);
  const int32_t negative = word >> 15;  // 1 from 180 degrees on
  int32_t h = word & (HALF_TURN - 1);   // 0..180 degrees
  const int32_t mirrored = HALF_TURN - h;
  h = h < mirrored ? h : mirrored;  // 0..90: sine is symmetric about 90 degrees
  const int32_t v = table_interpolate_linear(SINE_TABLE.data(), h);
  return lo16((v ^ -negative) + negative);  // v, or -v from 180 degrees on
}

// Cosine: fx_sin(a + QUARTER_TURN) with 16-bit wrap.
inline unit_t fx_cos(bangle_t a) { return fx_sin(lo16(a + QUARTER_TURN)); }

// Tangent of a binary angle as a signed 32-bit value, 16384 = 1.0 (up to +-268435456).
// Angles from 45 to 90 degrees go through the reciprocal branch floor(2^28 / t).
// Notes: exactly 90 and 270 degrees (16384, 49152) have no table entry; both give
// -268435456, the largest value of the reciprocal branch with the sign that the half-turn
// fold gives them. No caller reaches them: only a latitude of exactly +-90 degrees would.
int32_t fx_tan(bangle_t a);

// Arcsine with three-point interpolation: unit value -> binary angle -16384..16384.
// Inputs beyond +-16384 clamp to +-16384.
// Notes: -32768, whose magnitude does not fit a signed word, is clamped like any other
// value below -16384 and gives -16384.
bangle_t fx_asin(int16_t v);

// Arcsine with linear interpolation (the projection's): any 16-bit value -> -16384..16384.
bangle_t fx_asin_linear(int16_t v);

// Four-quadrant arctangent of y / x, y first. Returns a binary angle -32768..32767;
// fx_atan2(0, 0) = 0.
// Notes: callers keep both magnitudes below 131072, where the ratio 16384 y / x fits 32 bits;
// the ratio is formed in 64 bits, so larger magnitudes give the true ratio instead of a
// wrapped one.
bangle_t fx_atan2(int32_t y, int32_t x);

// Integer square root floor(sqrt(n)); 32767 for every n >= 2^30 (upper half 16384 or more).
uint16_t fx_isqrt(uint32_t n);

// Radians to a binary angle: r * 10430.0 truncated toward zero, then reduced to 16 bits.
// Magnitudes of 65536 units or more give +32767 or -32767. The factor 10430.0 is the
// original's, slightly below 65536 / 2 pi.
bangle_t angle_from_radians(double r);
