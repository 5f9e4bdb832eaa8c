// The constants of a computation pass and the precession step: from the catalog's ecliptic
// and equinox of 1900 to those of the date (or of 2000 in star chart 2), one record at a time,
// in integer arithmetic. The sky pass (sky/sky_pass.h) calls both; so can any tool that wants
// the program's own places for a star (motion_step, precess, then the rotation and projection).
//
// Arithmetic of the step: products are exact 32-bit products of sign-extended values, kept
// modulo 2^32; hi16(v) = floor(v / 65536); sums of words are 16-bit and wrap.
#pragma once

#include <cstdint>

#include "sky/angle.h"
#include "sky/motion.h"

// The display mode whose precession is that of the year 2000 whatever the year shown (star
// chart 2, 星図２); the modes are the display-mode numbers 0..3.
constexpr int16_t MODE_EQUINOX_2000 = 1;

// Per-pass constants, computed once from the year and the mode.
struct PassConstants {
  MotionConstants motion;  // year as integer, year_sq, track_step, track_fraction
  bangle_t prec_lon;       // general precession in longitude since 1900 (-32768..32766)
  int32_t prec_tilt;       // tilt of the ecliptic of date on that of 1900, 1/131072 turn units
  bangle_t prec_node;      // half the precession minus the node of that tilt, plus half a turn
};

// The pass constants for a year (an integer value held in a double; the main loop keeps it
// within -100000..100000) and a display mode 0..3. IEEE double arithmetic in the original's
// order; the precession runs over T = year - 1900 years, or T = 100 in MODE_EQUINOX_2000.
// Notes:
//   1. Both angles are trunc(fraction of a turn * 65535) - 32768: a turn of 0 gives -1 (the
//      original's factor 65535, not 65536).
//   2. Any year gives defined constants: conversions beyond the 32-bit range take the x87
//      integer indefinite (sky/angle.h, trunc_int32) and the angles keep their low 16 bits.
PassConstants compute_pass_constants(double year, int16_t mode);

// Precesses one place (binary angles of longitude and latitude in the ecliptic frame of 1900,
// as motion_step gives them) in place, to the ecliptic and equinox of the pass constants:
//   u = prec_node + lon
//   lat' = lat + hi16(fx_sin(u) * prec_tilt)
//   lon' = lon + prec_lon - hi16(2 * fx_tan(lat) * hi16(fx_cos(u) * prec_tilt))
// Both lines use the latitude from before the step; the doubling is a one-bit shift of the
// 32-bit product, kept modulo 2^32.
// Notes: a latitude of exactly +-90 degrees takes fx_tan's finite stand-in (sky/trig.h); no
// catalog record reaches it within the supported years.
void precess(const PassConstants& k, bangle_t* lon, bangle_t* lat);
