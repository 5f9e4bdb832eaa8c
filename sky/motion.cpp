// Motion step of the sky pass: linear, quadratic, polar-map and great-circle-track rules.
#include "sky/motion.h"

#include <cmath>
#include <cstdlib>

#include "data/catalog_format.h"
#include "sky/double_bits.h"
#include "sky/trig.h"

// K5, the factor of year_sq: the double one unit in the last place below 1e-5.
static constexpr double K5 = double_from_bits(0x3EE4F8B588E368F0ull);

constexpr double FRACTION_SCALE = 65536.0;                    // track_fraction units in one step
constexpr int32_t LAST_TRACK_STEP = TRACK_TABLE_ENTRIES - 2;  // j + 1 must be a table entry

// Exact 32-bit product of two sign-extended values, kept modulo 2^32.
static int32_t mul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) * b));
}

// 32-bit sum modulo 2^32.
static int32_t add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// 16-bit sum of two words.
static int16_t add16(int32_t a, int32_t b) { return lo16(add32(a, b)); }

MotionConstants compute_motion_constants(double year) {
  MotionConstants k;
  k.year = trunc_int32(year);
  k.year_sq = trunc_int32(year * year * K5);
  // year - (-120000.0) is the very double year + 120000.0: IEEE subtraction adds the negation.
  double d = (year - TRACK_FIRST_YEAR) / TRACK_STEP_YEARS;
  double step = std::floor(d);
  k.track_step = trunc_int32(step);
  k.track_fraction = static_cast<uint16_t>(trunc_int32((d - step) * FRACTION_SCALE));
  return k;
}

int16_t moved_part(int16_t rate, int16_t accel, const MotionConstants& k) {
  return hi16(add32(mul32(accel, k.year_sq), mul32(rate, k.year)));
}

bool motion_step(const int16_t* record, const MotionConstants& k, bangle_t* lon, bangle_t* lat) {
  int16_t header = record[0];
  int32_t kind = header_kind(header);
  bool accel = (header & HEADER_ACCEL_BIT) != 0;
  switch (kind) {
    case MOTION_LINEAR:
    case MOTION_QUADRATIC: {
      int16_t lon_accel = accel ? record[5] : 0;
      int16_t lat_accel = accel ? record[6] : 0;
      *lon = add16(record[1], moved_part(record[3], lon_accel, k));
      *lat = add16(record[2], moved_part(record[4], lat_accel, k));
      return true;
    }
    case MOTION_POLAR_NORTH:
    case MOTION_POLAR_NORTH_Q:
    case MOTION_POLAR_SOUTH:
    case MOTION_POLAR_SOUTH_Q: {
      int16_t px_accel = accel ? record[5] : 0;
      int16_t py_accel = accel ? record[6] : 0;
      int16_t px = add16(record[1], moved_part(record[3], px_accel, k));
      int16_t py = add16(record[2], moved_part(record[4], py_accel, k));
      *lon = fx_atan2(py, px);
      uint32_t r2 = static_cast<uint32_t>(mul32(px, px)) + static_cast<uint32_t>(mul32(py, py));
      int32_t r = fx_isqrt(r2);
      bool north = kind == MOTION_POLAR_NORTH || kind == MOTION_POLAR_NORTH_Q;
      *lat = north ? lo16(QUARTER_TURN - r) : lo16(r - QUARTER_TURN);
      return true;
    }
    case MOTION_TRACK: {
      const int16_t* table = record + TRACK_TABLE_WORD;
      int32_t j = k.track_step;
      if (j < 0) j = 0;
      if (j > LAST_TRACK_STEP) j = LAST_TRACK_STEP;
      int16_t delta = lo16(table[j + 1] - table[j]);
      int16_t v = add16(table[j], hi16(mul32(delta, k.track_fraction)));
      bangle_t a = add16(v, record[TRACK_ARG0_WORD]);
      bangle_t b = record[TRACK_INCL_WORD];
      int32_t sin_a = fx_sin(a);
      int32_t p1 = mul32(sin_a, fx_cos(b)) >> UNIT_SHIFT;
      int32_t p2 = mul32(sin_a, fx_sin(b)) >> UNIT_SHIFT;
      *lon = add16(fx_atan2(p1, fx_cos(a)), record[TRACK_NODE_WORD]);
      *lat = fx_asin(lo16(p2));
      return true;
    }
    default:  // kind 1: no rule
      *lon = 0;
      *lat = 0;
      return false;
  }
}

// Largest |accel * year_sq + rate * year| over the years -year_limit..year_limit.
static int64_t moved_bound(int16_t rate, int16_t accel, int32_t year_limit) {
  MotionConstants k = compute_motion_constants(year_limit);
  return std::abs(int64_t{rate}) * k.year + std::abs(int64_t{accel}) * k.year_sq;
}

bool moved_part_in_range(int16_t rate, int16_t accel, int32_t year_limit) {
  return moved_bound(rate, accel, year_limit) <= INT32_MAX;
}

// True when |start + moved part| stays below 32768: hi16 of a value within +-bound lies
// within +-ceil(bound / 65536).
static bool map_coordinate_in_range(int16_t start, int16_t rate, int16_t accel,
                                    int32_t year_limit) {
  constexpr int64_t WORD = 65536;
  int64_t moved_max = (moved_bound(rate, accel, year_limit) + WORD - 1) / WORD;
  return std::abs(int64_t{start}) + moved_max <= INT16_MAX;
}

bool motion_in_range(const int16_t* record, int32_t year_limit) {
  int32_t kind = header_kind(record[0]);
  if (kind == MOTION_TRACK) return true;
  if (kind == MOTION_UNUSED) return false;
  bool accel = (record[0] & HEADER_ACCEL_BIT) != 0;
  int16_t accel1 = accel ? record[5] : 0;
  int16_t accel2 = accel ? record[6] : 0;
  if (!moved_part_in_range(record[3], accel1, year_limit)) return false;
  if (!moved_part_in_range(record[4], accel2, year_limit)) return false;
  if (kind == MOTION_LINEAR || kind == MOTION_QUADRATIC) return true;
  return map_coordinate_in_range(record[1], record[3], accel1, year_limit) &&
         map_coordinate_in_range(record[2], record[4], accel2, year_limit);
}
