// Where the sky drawing puts dots and discs: the rows the stars and planets stop above, the
// horizon bar of the planisphere modes, and the rule for a disc (the Sun's, the Moon's).
// Shared by the star plotting (draw/stars.h) and the bodies (draw/bodies.h).
#pragma once

#include <cstdint>

#include "data/screen_layout.h"
#include "draw/dot.h"

// Stars are drawn only where 0 < y < the limit: the planisphere's horizon bar starts at y 384.
constexpr int16_t STAR_Y_LIMIT_PLANISPHERE = 383;
constexpr int16_t STAR_Y_LIMIT_CHART = 399;
// The horizon bar of the planisphere modes, colour 1, with the compass labels along it.
constexpr int16_t HORIZON_BAR_TOP = 384;

// A disc is drawn around (x, y) wherever 0 < x < 639 and 0 < y < 399, the panel too.
inline bool disc_drawn(int16_t x, int16_t y) {
  return x > 0 && x < SCREEN_LAST_X && y > 0 && y < SCREEN_LAST_Y;
}

// Whether a disc of radius r around (x, y) that disc_drawn draws leaves a pixel in sight: not
// wholly under the status panel's box, which is drawn over the sky, nor, in a planisphere,
// wholly on the horizon bar, which is drawn over it too.
inline bool disc_in_sight(int16_t x, int16_t y, int16_t r, bool planisphere) {
  if (x + r <= PANEL_RIGHT && y + r <= PANEL_BOTTOM) return false;
  return !planisphere || y - r < HORIZON_BAR_TOP;
}
