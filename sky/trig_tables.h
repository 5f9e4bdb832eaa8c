// The four interpolation tables of the fixed-point trigonometry.
//
// Each table holds signed 16-bit words. Entry k stands for the function at grid point k; a
// guard entry sits before index 0 and one after the last regular index, so the array index of
// entry k is k + TABLE_GUARD. The tables are generated once at start-up from the rules below
// (sky/trig_tables.cpp), before main() runs; nothing reads them during static initialisation.
#pragma once

#include <array>
#include <cstdint>

constexpr int TABLE_GUARD = 1;  // array index of entry 0

// Grid of the sine, arcsine and arctangent tables: 64 steps of 256 units each.
constexpr int TABLE_INDEX_SHIFT = 8;                               // argument >> 8 = grid index
constexpr int TABLE_FRACTION_MASK = (1 << TABLE_INDEX_SHIFT) - 1;  // argument & 255 = weight
constexpr int TABLE_STEPS = 64;                                    // regular entries 0..64

// SINE_TABLE: entries -1..65 (67 words). Entry k = round(16384 * sin(k * pi / 128)): the sine
// of binary angle 256 k, from 0 to 90 degrees and one step beyond on each side.
// Checks: entry 1 = 402, 32 = 11585, 64 = 16384, 65 = 16379 (= entry 63), -1 = -402.
constexpr int SINE_ENTRIES = 67;
extern const std::array<int16_t, SINE_ENTRIES> SINE_TABLE;

// TANGENT_TABLE: entries -1..33 (35 words). Entry k = round(16384 * tan(k * pi / 128)): the
// tangent of binary angle 256 k, from 0 to 45 degrees and one step beyond on each side.
// Checks: entry 1 = 402, 16 = 6786, 32 = 16384, 33 = 17209, -1 = -402.
constexpr int TANGENT_ENTRIES = 35;
extern const std::array<int16_t, TANGENT_ENTRIES> TANGENT_TABLE;

// ARCSINE_TABLE: entries -1..65 (67 words). Entry k = round(asin(k / 64) * 32768 / pi), the
// arcsine of unit value 256 k as a binary angle, for -1 <= k <= 64; entries 53, 55 and 58
// hold one more than that rule (10178, 10786, 11832), as the original table did, and entry 65
// repeats entry 63 (14538). Checks: entry -1 = -163, 1 = 163, 32 = 5461, 64 = 16384.
constexpr int ARCSINE_ENTRIES = 67;
extern const std::array<int16_t, ARCSINE_ENTRIES> ARCSINE_TABLE;

// ARCTANGENT_TABLE: entries -1..65 (67 words). Entry k = floor(atan(k / 64) * 32768 / pi),
// rounded down, not to nearest: the arctangent of the ratio 256 k / 16384 as a binary angle.
// Checks: entry -1 = -163, 1 = 162, 32 = 4836, 64 = 8192, 65 = 8272.
constexpr int ARCTANGENT_ENTRIES = 67;
extern const std::array<int16_t, ARCTANGENT_ENTRIES> ARCTANGENT_TABLE;
