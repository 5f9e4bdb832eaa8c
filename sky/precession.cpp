// Pass constants and the precession step (see sky/precession.h).
#include "sky/precession.h"

#include <cmath>

#include "sky/double_bits.h"
#include "sky/trig.h"

namespace {

// Polynomial coefficients of the precession, per year since 1900. Three are the doubles one
// unit in the last place below their decimal form, as the original held them; they are given
// by their bit patterns.
constexpr double PREC_RATE = 3.8777777215e-05;         // general precession, turns a year
constexpr double PREC_RATE_GROWTH = 8.5638888874e-11;  // its growth, turns a year per year
constexpr double TILT_RATE = double_from_bits(0x3E9862046F8EDB0Bull);  // 3.63333228e-07
constexpr double TILT_RATE_GROWTH = 2.6944444442e-12;                  // its decline a year
constexpr double NODE_RATE =
    double_from_bits(0x3EEA9652F80208ABull);  // 1.2677766563e-05 turns a year
constexpr double NODE_1900 =
    double_from_bits(0x3FDEECB40ABCFD0Aull);  // 0.48319722222 turns: 173.95 degrees

constexpr double YEAR_OF_CATALOG = 1900.0;        // the catalog's equinox
constexpr double YEARS_TO_2000 = 100.0;           // T of MODE_EQUINOX_2000
constexpr double LON_TURNS_OFFSET = 10.5;         // keep the fmod arguments positive over the
constexpr double NODE_TURNS_OFFSET = 6.0;         // whole year range
constexpr double TILT_UNITS_PER_TURN = 131072.0;  // prec_tilt's scale
constexpr double ANGLE_UNITS_PER_TURN = 65535.0;  // the original's factor, one below 65536

// A fraction of a turn (-1..1) as the original turned it into a binary angle:
// trunc(f * 65535) - 32768, low 16 bits.
bangle_t angle_of_turns(double f) {
  return lo16(static_cast<int32_t>(int64_t{trunc_int32(f * ANGLE_UNITS_PER_TURN)} - HALF_TURN));
}

// Exact 32-bit product of two sign-extended values, kept modulo 2^32.
int32_t product32(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} * b); }

}  // namespace

PassConstants compute_pass_constants(double year, int16_t mode) {
  PassConstants k;
  k.motion = compute_motion_constants(year);
  const double t = mode == MODE_EQUINOX_2000 ? YEARS_TO_2000 : year - YEAR_OF_CATALOG;
  const double rate = t * PREC_RATE_GROWTH + PREC_RATE;
  const double p = rate * t;  // general precession since 1900, turns
  const double c2 = TILT_RATE - t * TILT_RATE_GROWTH;
  const double n = t * NODE_RATE + NODE_1900;  // node of the tilt, turns
  k.prec_lon = angle_of_turns(std::fmod(p + LON_TURNS_OFFSET, 1.0));
  k.prec_tilt = trunc_int32((c2 * t) * TILT_UNITS_PER_TURN);
  k.prec_node = angle_of_turns(std::fmod((NODE_TURNS_OFFSET - n) + p * 0.5, 1.0));
  return k;
}

void precess(const PassConstants& k, bangle_t* lon, bangle_t* lat) {
  const bangle_t u = lo16(k.prec_node + *lon);
  const int32_t tan_lat = fx_tan(*lat);
  const int32_t h = hi16(product32(fx_cos(u), k.prec_tilt));
  const bangle_t new_lat = lo16(*lat + hi16(product32(fx_sin(u), k.prec_tilt)));
  const int32_t twice = static_cast<int32_t>(static_cast<uint32_t>(product32(tan_lat, h)) << 1);
  *lon = lo16(*lon + (k.prec_lon - hi16(twice)));
  *lat = new_lat;
}
