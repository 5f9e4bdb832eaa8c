// The modern sky's Moon and planets: the Moon as a disc that shows its phase, each planet a
// pink dot sized by its magnitude as a star of that magnitude is.
//
// Called by draw_stars after the Sun's disc and before the horizon bar. Reads body_x, body_y
// and the Moon's limb direction (sky/sky_globals.h) and the places of sky/body_places.h; in
// the original sky every body is hidden and nothing is drawn.
#pragma once

#include <cstdint>

constexpr int16_t MOON_DISC_RADIUS = 5;  // pixels, as the Sun's disc
constexpr int16_t BODY_NOT_DRAWN = -1;   // body_dot_size of a body that is left out

// Draws the Moon and the planets on the drawing page, with the arguments of draw_stars: a
// planet's dot is shade_half smaller and left out where a star would be (the panel, the screen
// edges, the horizon bar); the Moon's disc is drawn wherever 0 < x < 639 and 0 < y < 399, its
// pixels on the horizon bar left out.
void draw_bodies(int16_t shade_half, int16_t flags);

// The dot size draw_bodies gives a planet (BODY_MERCURY .. BODY_SATURN) at its cache place, or
// BODY_NOT_DRAWN; for the Moon MOON_DISC_RADIUS where its disc is drawn. Also read by the
// pointer read-out.
int16_t body_dot_size(int32_t body, int16_t shade_half, int16_t flags);
