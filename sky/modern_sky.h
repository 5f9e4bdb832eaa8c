// The modern sky: every star where its space motion puts it in the year shown, referred by the
// long-term precession to the mean equator and equinox of the date (star chart 1, both
// planispheres) or of J2000 (star chart 2), with the true Sun, the Moon and the planets of the
// instant. Chosen with the host's --sky modern; the original sky (sky/sky_pass.h) stays the
// default.
//
// The places come from the tables of data/modern_sky.h in double precision, a few dozen
// operations a star. Each place is then expressed in the frame the original pipeline expects,
// turned back by the program's own ecliptic turn, so that the integer rotation, projection,
// cache and drawing of the original bring it to its true place on the screen, and the
// graticule pass's grid is the R.A./Dec. grid of the mode's equinox.
#pragma once

#include <cstdint>

#include "data/modern_sky.h"
#include "sky/precession_frame.h"
#include "sky/sky_instant.h"

// The place of a star, days after J2000.0, in the ICRS: its straight-line space motion, with
// the light time as ERFA's eraStarpm reckons it (the place observed from the solar system
// barycentre at that date). Astronomical units, not normalised.
//   s                  the star's place and velocity at J2000.0 (data/modern_sky.h)
//   days               days after J2000.0, (year - 2000) * 365.25 for a Julian epoch
//   light_au_per_day   the speed of light, MODERN_LIGHT_AU_PER_DAY
void modern_star_place(const ModernStar& s, double days, double light_au_per_day, double out[3]);

// The pass: the same arguments and effects as sky_pass (sky/sky_pass.h), with the modern
// places, for the instant in place of the year. The view rotation is set from the four angles
// (the main loop's hour is the instant's sidereal angle in the planispheres); then
//   - every star is computed (zone culling skips none, and the zone flags are left clear): its
//     place at the instant's star_year is turned by the precession frame of the year (of
//     J2000 in MODE_EQUINOX_2000) and by the inverse of the ecliptic turn that view_rotation holds,
//     rounded to a vector of unit values and projected with the mode's culling;
//   - the true Sun, the Moon and the planets at the instant's TT (sky/body_places.h: the Moon
//     topocentric in the planispheres, from the instant's latitude and sidereal angle), in
//     the mode's frame: the Moon and the planets into body_x, body_y (hidden outside the
//     years of their theories), the Sun last into the Sun's record (the catalog's longitude
//     word is not read);
//   - the cache rule is the original's (inside_cache_bounds), and last_view_x holds the Sun's
//     X: the twilight shade follows the modern Sun.
void modern_sky_pass(const SkyInstant& instant, double tilt, double hour, double pole,
                     double azimuth, int16_t mode);
