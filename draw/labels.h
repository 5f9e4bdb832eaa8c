// The names on the chart: the IAU names of the brightest stars the picture shows, beside their
// dots, and the names of the constellations at their figures, written into the graphics plane
// with the machine's 8 x 16 characters (the text screen's ASCII glyphs, platform/font_rom.h),
// so that every picture of the screen carries them. Off by default; the host switches them on
// (--labels, a key), and the screen composition then draws them after the stars.
//
// Placement is greedy, in order of rank, each name at the first of its candidate places that
// lies wholly on the screen (above the horizon bar in the planispheres) and overlaps neither
// a name already placed nor a box the caller keeps free (the status panel, the first
// picture's credit); a name with no such place is left out:
//   1. the stars brighter than LABEL_FIRST_RANK_V_CENTI, brightest first, then the Moon and
//      the planets the modern sky draws;
//   2. the constellations, in the order of the line list, each at its figure: the box around
//      the figure's stars that the picture draws, the name's middle inside that box;
//   3. the other named stars down to LABEL_STAR_V_CENTI_MAX, brightest first.
// A star's or a body's candidates: right of its dot, left of it, above, below.
#pragma once

#include <cstdint>

#include "data/sky_tables.h"

// A box of pixels, edges included.
struct LabelBox {
  int16_t left, top, right, bottom;
};

constexpr int16_t LABEL_GLYPH_W = 8;  // the 8 x 16 characters
constexpr int16_t LABEL_GLYPH_H = 16;
constexpr int32_t LABELS_MAX = 64;                 // names placed in one picture at the most
constexpr int32_t LABEL_KEEP_FREE_MAX = 4;         // boxes a caller may keep free
constexpr int16_t LABEL_FIRST_RANK_V_CENTI = 100;  // V below 1.00: named before the figures
constexpr int16_t LABEL_STAR_V_CENTI_MAX = 250;    // stars named down to V 2.50
constexpr int16_t LABEL_STAR_COLOUR = PALETTE_PALE_BLUE_WHITE;
constexpr int16_t LABEL_CONSTELLATION_COLOUR = PALETTE_GREY_VIOLET;  // the lines' colour
constexpr int16_t LABEL_BODY_COLOUR = PALETTE_PINK;                  // the planets' colour

// What a name stands for.
enum LabelKind : uint8_t {
  LABEL_STAR,           // index: the star number
  LABEL_CONSTELLATION,  // index: the figure number (CONSTELLATION_FIGURES)
  LABEL_BODY,           // index: the body (sky/bodies.h), the Moon or a planet
};

struct PlacedLabel {
  LabelBox box;  // the name's pixels lie within it (8 per character, 16 high)
  LabelKind kind;
  int16_t index;
  LabelBox figure;  // LABEL_CONSTELLATION: the box of the figure's drawn stars
};

// ---- Globals of the names on the chart ----

// The names the last draw_labels placed, in the order placed, and their count (0 before the
// first and while the names are off). Read by the tests.
extern PlacedLabel placed_labels[LABELS_MAX];
extern int32_t placed_label_count;

// Places and draws the names on the drawing page, for the stars the draw_stars just before it
// drew (star_dot, draw/stars.h) and the bodies at the same shade_half and flags, at their
// places in the star position cache. keep_free: keep_free_count (0..LABEL_KEEP_FREE_MAX) boxes no
// name may touch. Allocates nothing.
void draw_labels(int16_t shade_half, int16_t flags, const LabelBox* keep_free,
                 int32_t keep_free_count);

// Writes the zero-terminated ASCII text with its first character's top-left pixel at (x, y),
// 8 pixels a character, in colour (0..15): each set bit of a glyph's rows one pixel; bytes
// outside 20h..7Eh draw nothing and advance. Pixels off the screen are not drawn.
void draw_text16(const char* text, int16_t x, int16_t y, int16_t colour);
