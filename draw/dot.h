// A star dot written straight into graphics memory through the graphic charger, without the
// graphics driver: the dots of the star plotting and the pixels of the 8 x 8 text.
#pragma once

#include <cstdint>

#include "platform/graphics_memory.h"

// The screen's last column and row: pixels run 0..639 across and 0..399 down.
constexpr int16_t SCREEN_LAST_X = SCREEN_W - 1;
constexpr int16_t SCREEN_LAST_Y = SCREEN_H - 1;

// Dot sizes, the shapes of plot_dot.
constexpr int16_t DOT_PIXEL = 0;   // (x, y)
constexpr int16_t DOT_SQUARE = 1;  // 2 x 2 from (x, y) right and down
constexpr int16_t DOT_PLUS = 2;    // a plus of 5 pixels around (x, y)
constexpr int16_t DOT_BLOCK = 3;   // 3 x 3 around (x, y)
constexpr int16_t DOT_ROUND =
    4;  // 12 pixels: rows of 2, 4, 4, 2 from y - 1, columns x - 1 .. x + 2
constexpr int16_t DOT_SIZES = 16;  // the star plotting hands over sizes 0..15 only

// Sets the pixels of a dot on the drawing page to colour and leaves all others as they are.
//   x, y    the dot's pixel, 0..639 and 0..399; a dot whose pixel lies off the screen draws
//           nothing
//   colour  palette entry 0..15
//   size    DOT_PIXEL .. DOT_ROUND; every other size (the star plotting passes up to 15)
//           draws DOT_ROUND
// Each row of the shape is one masked byte (two where it crosses a byte edge) written through
// the charger in read-modify-write mode, with the charger's copy in the system data area kept
// up to date; the charger is off again afterwards. Pixels of the shape beyond the screen's
// edges (x - 1 at x = 0, x + 2 at x = 638, row 400, ...) are not drawn: nothing wraps into
// the neighbouring row and nothing is written outside the page.
void plot_dot(int16_t x, int16_t y, int16_t colour, int16_t size);

// Sets the pixels of one row segment on the drawing page to colour: pixel x + i of row y for
// each set bit 7 - i of bits (bit 7 the leftmost, as a font's row), others left as they are.
// Pixels beyond the screen's edges are not drawn. The same masked writes through the charger
// as plot_dot: one or two bytes. Used by the 8 x 16 text of the names on the chart.
void plot_row(int16_t x, int16_t y, uint8_t bits, int16_t colour);
