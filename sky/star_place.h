// The place of one star, or of the Sun, as a sky computation puts it, in double precision: for
// the read-out of a star's own place and for turning the view toward a star found by name.
// Nothing in the passes uses it; it reads the catalog and the tables and changes nothing.
//
// The original sky: the record's own motion and the pass's integer precession (motion_step,
// precess), then the program's ecliptic turn, so that a place agrees with where the sky pass
// draws the star to well within a pixel. The modern sky: the star's space motion and the
// precession frame of the mode's equinox, as the modern pass computes them, and the true Sun
// of the last computation of the bodies (sun_place, sky/body_places.h).
#pragma once

#include <cstdint>

#include "sky/angle.h"
#include "sky/sky_globals.h"

// The direction of star `star` (0..STAR_COUNT - 1, or SUN_STAR for the Sun: in the original
// sky at the ecliptic longitude sun_longitude of date, the catalog word the main loop writes;
// in the modern sky sun_place's, sun_longitude unused) in the year (an
// integer value, -100000..100000) and display mode 0..3, as a unit vector of the equatorial
// frame of the mode's equinox (the date's, 2000 in star chart 2): x toward the equinox, z
// toward the north pole. modern: the modern sky's place, else the original's. Returns false,
// writing the pole, for a star number out of range or a record of no motion rule.
bool star_equatorial_place(int32_t star, double year, int16_t mode, bool modern,
                           bangle_t sun_longitude, double out[3]);

// The direction icrs (any length above 0, ICRS axes; a body's of sky/body_places.h) as a unit
// vector of the modern sky's equatorial frame of the mode's equinox in the year.
void icrs_equatorial_place(const double icrs[3], double year, int16_t mode, double out[3]);

// The view rotation the sky pass sets for its four turns in radians (sky/sky_pass.h), without
// setting it: the pairs of angle_from_radians of each.
ViewRotation view_rotation_of(double tilt, double hour, double pole, double azimuth);

// Altitude (-pi/2..pi/2) and azimuth (0..2 pi from north through east), radians, of an
// equatorial direction under the hour and pole turns of rotation r (a planisphere's), each
// turned by the angle of its pair as the inverse projection turns back (sky/inverse_projection.h).
void horizontal_place(const ViewRotation& r, const double equatorial[3], double* altitude,
                      double* azimuth);

// Right ascension (0..2 pi) and declination (-pi/2..pi/2), radians, of an equatorial direction.
void equatorial_angles(const double equatorial[3], double* ra, double* dec);
