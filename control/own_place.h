// A star's or the Sun's own place as the read-out gives it: its right ascension and
// declination of the mode's equinox, and in the planispheres its altitude and azimuth. Read by
// the pointer read-out (the star under the pointer, in the view of the last pass) and the name
// look-up (the star found, in the view of the state record).
#pragma once

#include <cstdint>

#include "data/catalog_format.h"
#include "platform/program.h"
#include "sky/sky_globals.h"

constexpr double DEGREES_PER_RADIAN = 57.295779513082320876798155;
// The read-out's number of the Moon and the planets: after the Sun's, as the positions list
// numbers them (platform/program.h), body b is FIRST_BODY_NUMBER + b.
constexpr int32_t FIRST_BODY_NUMBER = STAR_COUNT + 1;
constexpr int32_t EQUINOX_OF_CHART_2 = 2000;  // the equinox star chart 2 shows

// Fills the star fields (star, hr, name, designation, v_centi) and the place fields (ra_deg,
// dec_deg, equinox, horizontal, altitude_deg, azimuth_deg) of *out for star (0..SUN_STAR) in
// the year and display mode 0..3 of the sky shown, the Sun at sun_longitude; the altitude and
// azimuth under the hour and pole turns of r. on_sky is left as it is.
void own_place(int32_t star, int32_t year, int16_t mode, int16_t sun_longitude,
               const ViewRotation& r, PointerReadout* out);

// The same for body b (0..BODY_COUNT - 1, sky/bodies.h) of the modern sky, at its place of the
// last computation of the bodies (body_places, sky/body_places.h): its English name, its
// magnitude (to a tenth), its own R.A. and Dec., and its altitude and azimuth.
void own_body_place(int32_t body, int32_t year, int16_t mode, const ViewRotation& r,
                    PointerReadout* out);
