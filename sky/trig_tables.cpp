// Generation of the trigonometry tables from their rules (see sky/trig_tables.h).
//
// No entry lies within 0.005 of a rounding tie, so double precision gives every entry
// exactly on any IEEE machine.
#include "sky/trig_tables.h"

#include <cmath>

#include "sky/angle.h"

namespace {

constexpr double UNIT = 16384.0;                   // 1.0 as a unit value
constexpr double ANGLE_PER_RADIAN = 32768.0 / PI;  // binary-angle units per radian
constexpr double SINE_GRID = PI / 128.0;           // radians per step of the sine and tangent grid

int16_t word(double v) { return static_cast<int16_t>(v); }

std::array<int16_t, SINE_ENTRIES> make_sine() {
  std::array<int16_t, SINE_ENTRIES> t{};
  for (int k = -1; k <= 65; ++k)
    t[k + TABLE_GUARD] = word(std::round(UNIT * std::sin(k * SINE_GRID)));
  return t;
}

std::array<int16_t, TANGENT_ENTRIES> make_tangent() {
  std::array<int16_t, TANGENT_ENTRIES> t{};
  for (int k = -1; k <= 33; ++k)
    t[k + TABLE_GUARD] = word(std::round(UNIT * std::tan(k * SINE_GRID)));
  return t;
}

std::array<int16_t, ARCSINE_ENTRIES> make_arcsine() {
  std::array<int16_t, ARCSINE_ENTRIES> t{};
  for (int k = -1; k <= 64; ++k)
    t[k + TABLE_GUARD] = word(std::round(std::asin(k / 64.0) * ANGLE_PER_RADIAN));
  // The original table holds these three entries one above the rounded arcsine.
  for (int k : {53, 55, 58}) t[k + TABLE_GUARD] += 1;
  // The guard beyond 90 degrees mirrors the entry below it.
  t[65 + TABLE_GUARD] = t[63 + TABLE_GUARD];
  return t;
}

std::array<int16_t, ARCTANGENT_ENTRIES> make_arctangent() {
  std::array<int16_t, ARCTANGENT_ENTRIES> t{};
  for (int k = -1; k <= 65; ++k)
    t[k + TABLE_GUARD] = word(std::floor(std::atan(k / 64.0) * ANGLE_PER_RADIAN));
  return t;
}

}  // namespace

const std::array<int16_t, SINE_ENTRIES> SINE_TABLE = make_sine();
const std::array<int16_t, TANGENT_ENTRIES> TANGENT_TABLE = make_tangent();
const std::array<int16_t, ARCSINE_ENTRIES> ARCSINE_TABLE = make_arcsine();
const std::array<int16_t, ARCTANGENT_ENTRIES> ARCTANGENT_TABLE = make_arctangent();
