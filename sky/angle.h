// Number formats of the sky geometry engine.
//
// Binary angle: a 16-bit word, 65536 units a full turn. Sums and differences wrap
// modulo 65536. Held signed, its range is -32768..32767 and -32768 stands for 180 degrees.
//
// Unit value: a signed 16-bit fixed-point number, UNIT_ONE (16384) = 1.0. Sines, cosines and
// the components of a direction vector lie in -16384..16384.
#pragma once

#include <cstdint>

typedef int16_t bangle_t;  // binary angle, 65536 units a turn
typedef int16_t unit_t;    // unit value, 16384 = 1.0

constexpr int32_t UNIT_SHIFT = 14;               // unit value = n >> UNIT_SHIFT after a product
constexpr int32_t UNIT_ONE = 1 << UNIT_SHIFT;    // 1.0 as a unit value
constexpr int32_t QUARTER_TURN = 16384;          // 90 degrees in binary-angle units
constexpr int32_t HALF_TURN = 2 * QUARTER_TURN;  // 180 degrees
constexpr int32_t FULL_TURN = 4 * QUARTER_TURN;  // 360 degrees, the modulus of every angle sum

// pi in double precision, for the few conversions to and from radians.
constexpr double PI = 3.14159265358979323846;
constexpr double RADIANS_PER_BAM = 2.0 * PI / FULL_TURN;  // one binary-angle unit in radians
constexpr double RADIANS_PER_DEGREE = PI / 180.0;         // one degree in radians
constexpr double TWO_PI = 2.0 * PI;                       // a full turn in radians

// Degrees become binary angles by this factor exactly; the original used 182, not 65536/360.
constexpr int32_t UNITS_PER_DEGREE = 182;

// Low 16 bits of a 32-bit value as a signed word (two's complement wrap, as the 16-bit
// registers of the original machine kept it).
constexpr int16_t lo16(int32_t v) { return static_cast<int16_t>(v); }

// Upper 16 bits of a 32-bit value, floor(v / 65536), as a signed word.
constexpr int16_t hi16(int32_t v) { return static_cast<int16_t>(v >> 16); }

// A double truncated toward zero to a signed 32-bit value. Values outside the 32-bit range and
// NaN give INT32_MIN, the "integer indefinite" that the x87 conversion of the original machine
// stored for them (C++ leaves such conversions undefined).
constexpr int32_t trunc_int32(double v) {
  constexpr double LIMIT = 2147483648.0;  // 2^31
  return (v > -LIMIT - 1.0 && v < LIMIT) ? static_cast<int32_t>(v) : INT32_MIN;
}
