// Fixed-point sine, tangent, arcsines, arctangent and square root over the tables of
// sky/trig_tables.h. Every result is the exact integer of its rule; see sky/trig.h for the
// contracts.
#include "sky/trig.h"

#include <cmath>

#include "sky/trig_tables.h"

namespace {

// Entry k of a table (k may be -1, the guard before 0).
inline int32_t entry(const int16_t* table, int32_t k) { return table[k + TABLE_GUARD]; }

// Three-point interpolation at m (0..16384) through the entries around the nearest grid
// point k, with f = -128..127 the signed offset from it in 256ths of a step:
// floor((c- * T[k-1] - c0 * T[k] + c+ * T[k+1]) / 65536), the Lagrange weights scaled by 65536.
constexpr int32_t HALF_STEP = 1 << (TABLE_INDEX_SHIFT - 1);  // 128: rounds m to the nearest k
constexpr int32_t STEP = 1 << TABLE_INDEX_SHIFT;             // 256
constexpr int LAGRANGE_SHIFT = 2 * TABLE_INDEX_SHIFT;        // weights are scaled by 256 * 256

inline int32_t interpolate_3point(const int16_t* table, int32_t m) {
  const int32_t r = m + HALF_STEP;
  const int32_t k = r >> TABLE_INDEX_SHIFT;
  const int32_t f = (r & TABLE_FRACTION_MASK) - HALF_STEP;
  if (f == 0) return entry(table, k);
  const int64_t c_minus = f * ((f - STEP) >> 1);
  const int64_t c_zero = (f + STEP) * (f - STEP);
  const int64_t c_plus = f * ((f + STEP) >> 1);
  const int64_t s =
      c_minus * entry(table, k - 1) - c_zero * entry(table, k) + c_plus * entry(table, k + 1);
  return static_cast<int32_t>(s >> LAGRANGE_SHIFT);
}

// Numerator of the reciprocal branch of the tangent: 2^28 = 16384 * 16384.
constexpr int32_t TANGENT_RECIPROCAL = UNIT_ONE * UNIT_ONE;

// Magnitudes of the arctangent's arguments below which 16384 y fits an unsigned 32-bit word.
constexpr int64_t ATAN2_RANGE = 131072;

// Below this upper half the square root is computed; at and above it (n >= 2^30) it is 32767.
constexpr uint32_t ISQRT_LIMIT = uint32_t{1} << 30;
constexpr uint16_t ISQRT_SATURATED = 32767;

// Radians to binary-angle units. The original multiplied by 10430.0, slightly less than
// 65536 / 2 pi = 10430.378, and the sky pass keeps that factor.
constexpr double ANGLE_UNITS_PER_RADIAN = 10430.0;
constexpr double ANGLE_CONVERSION_LIMIT = 65536.0;
constexpr bangle_t ANGLE_SATURATED = 32767;

}  // namespace

int32_t fx_tan(bangle_t a) {
  int32_t h = static_cast<uint16_t>(a);
  if (h >= HALF_TURN) h -= HALF_TURN;  // period of half a turn
  const bool negative = h >= QUARTER_TURN;
  if (negative) h = HALF_TURN - h;
  if (h == QUARTER_TURN) return negative ? -TANGENT_RECIPROCAL : TANGENT_RECIPROCAL;  // 90 degrees
  const bool reciprocal = h >= QUARTER_TURN / 2;  // 45..90 degrees: cotangent of the complement
  if (reciprocal) h = QUARTER_TURN - h;           // now 0..8192
  int32_t t = table_interpolate_linear(TANGENT_TABLE.data(), h);
  if (reciprocal) {
    if (t == 0) t = 1;
    t = TANGENT_RECIPROCAL / t;
  }
  return negative ? -t : t;
}

bangle_t fx_asin_linear(int16_t v) {
  const bool negative = v < 0;
  int32_t m = negative ? -int32_t{v} : int32_t{v};  // -32768 gives 32768
  if (m >= UNIT_ONE) m = UNIT_ONE;
  const int32_t r = table_interpolate_linear(ARCSINE_TABLE.data(), m);
  return lo16(negative ? -r : r);
}

bangle_t fx_asin(int16_t v) {
  const int32_t sign = v < 0 ? -1 : 1;
  int32_t m = v < 0 ? -int32_t{v} : int32_t{v};
  if (m > UNIT_ONE) m = UNIT_ONE;
  return lo16(interpolate_3point(ARCSINE_TABLE.data(), m) * sign);
}

bangle_t fx_atan2(int32_t y_in, int32_t x_in) {
  // The signs and the octant are selected without branches: the callers' vectors point in
  // every direction, so a branch here would be a guess.
  const int64_t y_negative = y_in < 0;
  const int64_t x_negative = x_in < 0;
  const int64_t y = y_negative ? -int64_t{y_in} : int64_t{y_in};
  const int64_t x = x_negative ? -int64_t{x_in} : int64_t{x_in};
  const bool swapped = y > x;  // equal magnitudes are not swapped
  const int64_t small = swapped ? x : y;
  const int64_t large = swapped ? y : x;
  // Ratio of the smaller to the larger magnitude, 0..16384; division by 0 gives 0. Within the
  // callers' range (below 131072) the product fits 32 bits and the cheaper division serves.
  int32_t q = 0;
  if (large != 0) {
    q = large < ATAN2_RANGE ? static_cast<int32_t>(static_cast<uint32_t>(small * UNIT_ONE) /
                                                   static_cast<uint32_t>(large))
                            : static_cast<int32_t>((small * UNIT_ONE) / large);
  }
  int32_t theta = interpolate_3point(ARCTANGENT_TABLE.data(), q);
  theta = swapped ? QUARTER_TURN - theta : theta;
  theta = x_negative ? HALF_TURN - theta : theta;
  return lo16(y_negative ? -theta : theta);
}

uint16_t fx_isqrt(uint32_t n) {
  if (n >= ISQRT_LIMIT) return ISQRT_SATURATED;
  // A single-precision root of n lies within 0.004 of the true root for every n below 2^30
  // (n and the root each rounded to 24 bits), so its integer part is floor(sqrt(n)) or one
  // off either way; one integer correction makes the result exact.
  uint32_t r = static_cast<uint32_t>(std::sqrt(static_cast<float>(n)));
  if (r * r > n)
    --r;
  else if ((r + 1) * (r + 1) <= n)
    ++r;
  return static_cast<uint16_t>(r);
}

bangle_t angle_from_radians(double r) {
  const double v = r * ANGLE_UNITS_PER_RADIAN;
  if (v >= ANGLE_CONVERSION_LIMIT) return ANGLE_SATURATED;
  if (v <= -ANGLE_CONVERSION_LIMIT) return -ANGLE_SATURATED;
  if (v != v) return 0;                  // not a number: no angle to give
  return lo16(static_cast<int32_t>(v));  // truncates toward zero, then keeps the low 16 bits
}
