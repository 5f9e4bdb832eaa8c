// The motion step of the sky pass: the place of one catalog record in a given year, in the
// catalog's ecliptic frame of 1900, by the record's own rule and in the record's integer
// arithmetic. The catalog generator (tools/catalog/) calls the same functions to check its
// fit, so the places it promises are the places the program shows.
//
// Arithmetic: products are exact 32-bit products of sign-extended words, kept modulo 2^32;
// hi16(v) = floor(v / 65536); sums of words are 16-bit and wrap.
#pragma once

#include <cstdint>

#include "sky/angle.h"

// Per-pass constants of the motion step, all from the year alone.
struct MotionConstants {
  int32_t year;             // year as integer, truncated toward zero
  int32_t year_sq;          // trunc(year * year * K5), K5 the double just below 1e-5
  int32_t track_step;       // floor((year + 120000) / 20000): the track_table entry below
  uint16_t track_fraction;  // how far past that entry, 0..65535 of one 20000-year step
};

// Fills the motion constants for a year (an integer value held in a double, the main loop
// keeps it within -100000..100000). Double arithmetic in the order the pass uses it.
MotionConstants compute_motion_constants(double year);

// The moved part of one coordinate, hi16(accel * year_sq + rate * year) with the products
// and their sum kept modulo 2^32: binary-angle units for kinds 2 and 3, map units for the
// polar kinds. rate in 1/65536 units a year, accel in 1/65536 units per unit of year_sq.
int16_t moved_part(int16_t rate, int16_t accel, const MotionConstants& k);

// Motion step of one record: record points at its header word, the words after it are read
// as the header's kind says (see data/catalog_format.h). Writes the longitude and latitude,
// binary angles in the catalog frame of 1900, and returns true; returns false, writing 0 and
// 0, for a record of kind 1, which has no position rule: the sky pass treats it as hidden.
// Notes:
//   1. A track record covers the years -120000 <= Y < 120000. Outside them the table index
//      is held to the first or last step (the table is never read outside the record).
//   2. track_fraction is taken as the unsigned 0..65535 it is, so that the interpolation
//      runs from entry j toward entry j + 1 over the whole step.
bool motion_step(const int16_t* record, const MotionConstants& k, bangle_t* lon, bangle_t* lat);

// Bounds that the integer rule relies on. The motion step keeps its products modulo 2^32;
// a record whose moved part left the 32-bit range would jump across the sky in some year.
//
// True when the moved part of one coordinate stays inside 32 bits in every year of
// -year_limit..year_limit: |rate| * year_limit + |accel| * year_sq(year_limit) < 2^31.
// year_limit 0..100000, the years the main loop allows.
bool moved_part_in_range(int16_t rate, int16_t accel, int32_t year_limit);

// True when the motion step forms no value out of range from this record in any year of
// -year_limit..year_limit: kinds 2 to 7 keep both moved parts in range, and the polar kinds
// keep |px| and |py| below 32768 (without a 16-bit wrap), so that px*px + py*py < 2^31. A
// track forms only products of unit values and of table steps with track_fraction, always in
// range. Kind 1 has no rule: false.
bool motion_in_range(const int16_t* record, int32_t year_limit);
