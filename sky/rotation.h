// The view rotation: up to four turns about the coordinate axes that carry a longitude and
// latitude into a direction vector of the view frame. Its coefficients live in
// `view_rotation` (sky/sky_globals.h) and are set once per computation pass.
//
// Input frame: X = cos lat cos lon, Y = cos lat sin lon, Z = sin lat. Each turn moves the
// vector by minus its angle about its axis (a turn made from h lowers every longitude by h).
#pragma once

#include <cstdint>

#include "sky/angle.h"
#include "sky/sky_globals.h"

// Projection flags, of the rotation and the projection (sky/projection.h): the display mode
// number 0..3, plus PROJ_NO_CULL where culling is off. Bit value 1 (chart 1 / chart 2,
// planisphere 1 / 2) has no effect on the projection.
constexpr int16_t PROJ_PLANISPHERE =
    2;  // planisphere culling, azimuth turn, scale 45, centre (320, 384)
constexpr int16_t PROJ_NO_CULL = 4;  // the point is never culled

// Stores (fx_sin, fx_cos) of the four binary angles into rot_ecliptic, rot_hour, rot_pole
// and rot_azimuth, in that order. Called by the sky pass once per pass.
void set_view_rotation(bangle_t ecliptic, bangle_t hour, bangle_t pole, bangle_t azimuth);

// Switches the ecliptic turn off (its sine becomes 0); the other pairs stay. Used by the
// graticule pass, whose points are already equatorial.
void switch_off_ecliptic_turn();

// Turns (lon, lat), binary angles in the input frame, into the view frame and stores the
// result in `view_vector`. Of flags only PROJ_PLANISPHERE matters: it adds the azimuth turn.
// Every product is fx_mul, rounded down on its own; each output is the 16-bit sum of two.
void rotate_to_view(bangle_t lon, bangle_t lat, int16_t flags);

// The turns of rotate_to_view from its second step on, for a direction already given as a
// vector of unit values in the input frame (components within -16384..16384; the modern sky
// pass, sky/modern_sky.h, enters here). rotate_to_view(lon, lat, flags) is this with the
// vector (fx_mul(fx_cos(lon), fx_cos(lat)), fx_mul(fx_sin(lon), fx_cos(lat)), fx_sin(lat)).
void rotate_vector_to_view(ViewVector d, int16_t flags);
