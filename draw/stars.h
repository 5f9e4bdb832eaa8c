// The star plotting: a dot for every star of the star position cache, sized by its brightness
// and coloured by its spectral class and thinned out as the sky brightens; then the Sun's disc
// and, in the planisphere modes, the horizon bar with its compass labels.
//
// Called by the screen composition after the grid and the constellation lines, so that dots
// lie over lines.
#pragma once

#include <cstdint>

#include "data/catalog_format.h"
#include "draw/sky_bounds.h"

constexpr int16_t COMPASS_LABEL_Y = 388;
constexpr int16_t COMPASS_LABEL_X_MAX = 635;  // the labels stop at the first one beyond this
constexpr int16_t SUN_DISC_RADIUS = 5;        // the Sun's disc, colour 7, in pixels
constexpr int16_t STAR_NOT_DRAWN = -1;        // star_dot_size of a star that is left out

// Draws the stars, the Sun's disc and the horizon bar on the drawing page.
//   shade_half  the sky shade 0..15 halved (0..7): every dot is that much smaller, and a dot
//               whose size falls below 0 is not drawn
//   flags       the low word of display_flags: the mode (its planisphere bit sets the horizon
//               bar and y limit 383) and FLAG_CONSTELLATIONS (a planisphere without the
//               constellation lines is dimmed: every star two magnitude classes smaller,
//               and those fainter than class 11 grey-violet)
//   azimuth     the low word of view_azimuth, a binary angle taken as signed: the compass
//               labels are placed from it
// Reads the catalog's header words (magnitude and spectral class) and star_x, star_y. A star
// is left out when its x is HIDDEN_X_LIMIT or more, when it lies on the status panel
// (x <= 124 and y <= 144), or when x <= 0, x >= 639, y <= 0 or y >= the limit. The Sun's
// disc (radius 5, colour 7) is drawn wherever 0 < x < 639 and 0 < y < 399, the panel too.
void draw_stars(int16_t shade_half, int16_t flags, int16_t azimuth);

// The dot size draw_stars gave each star of its last picture (star_dot_size), STAR_NOT_DRAWN
// where it left the star out; indexed by star number. Read by the names on the chart, which
// name only what that picture shows.
extern int16_t star_dot[SUN_STAR];

// The dot size 0..DOT_SIZES - 1 that draw_stars gives a star of this header word at its cache
// place (x, y), with the same shade_half and flags; STAR_NOT_DRAWN where it leaves the star
// out (the rules above). Also read by the pointer read-out, which names only drawn stars.
int16_t star_dot_size(int16_t header, int16_t x, int16_t y, int16_t shade_half, int16_t flags);

// Whether draw_stars draws the Sun's disc around its cache place (x, y).
bool sun_disc_drawn(int16_t x, int16_t y);
