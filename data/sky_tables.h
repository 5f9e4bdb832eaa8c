// Small constant tables that decide how the sky looks: dot sizes, star colours, dot masks,
// compass texts, the palette and the calendar's month table.
#pragma once

#include <cstdint>

// ---- Globals of the small sky tables ----

// Dot size of a star, indexed by magnitude class 0..15, plus 2 in the dimmed planisphere
// case (so 20 entries, index 0..17 used): 4 for magnitudes brighter than 1.5, one size less
// for each further magnitude, single pixels (0) from magnitude 4.5.
constexpr int32_t DOT_SIZE_ENTRIES = 20;
extern const int16_t DOT_SIZE[DOT_SIZE_ENTRIES];

// Palette entry of a star's dot, indexed by spectral class (0 other, 1 O, 2 B ... 7 M):
// O and B pale blue-white (3), A and F white (7), G, K and other types pale yellow (6),
// M orange (2).
constexpr int32_t CLASS_COLOUR_ENTRIES = 8;
extern const int16_t CLASS_COLOUR[CLASS_COLOUR_ENTRIES];

// Horizon compass texts, 45 degrees apart from north through east; the ninth, "N" again,
// closes the circle for the azimuth scale.
constexpr int32_t COMPASS_LABEL_COUNT = 9;
extern const char* const COMPASS_LABELS[COMPASS_LABEL_COUNT];

// Pixel masks of the dot shapes, 35 bytes in five groups. Groups 0..3 hold 8 bytes each,
// indexed by b = x mod 8, bit 7 the leftmost pixel of a byte:
//   group 0  pixel x
//   group 1  pixels x, x+1
//   group 2  pixels x-1 .. x+1
//   group 3  pixels x-1 .. x+2
// Group 4 holds the 3 bytes of pixels that spill into the next byte: 80h for group 3 at b = 6,
// C0h at b = 7 (E0h is not used). Pixels that fall into the byte before (b = 0) or after
// (b = 7) are written there with group 0's entry 7 or entry 0.
constexpr int32_t DOT_MASK_GROUP = 8;                   // bytes in groups 0..3
constexpr int32_t DOT_MASK_SPILL = 4 * DOT_MASK_GROUP;  // first byte of group 4
constexpr int32_t DOT_MASK_BYTES = DOT_MASK_SPILL + 3;  // 35
extern const uint8_t DOT_MASKS[DOT_MASK_BYTES];

// The eight palette colours loaded at start-up, 12-bit 0xGRB values for entries 0..7:
// black, dark blue, orange, pale blue-white, grey-violet, pink, pale yellow, white.
constexpr int32_t PALETTE_TABLE_ENTRIES = 8;
extern const int16_t PALETTE_TABLE[PALETTE_TABLE_ENTRIES];

// The palette entries by the colour PALETTE_TABLE gives them; the program draws with these.
constexpr int16_t PALETTE_BLACK = 0;            // the sky background (shaded by the composition)
constexpr int16_t PALETTE_DARK_BLUE = 1;        // grid, panel interiors, horizon bar
constexpr int16_t PALETTE_ORANGE = 2;           // class M stars, scale labels
constexpr int16_t PALETTE_PALE_BLUE_WHITE = 3;  // class O and B stars, the credit
constexpr int16_t PALETTE_GREY_VIOLET = 4;      // constellation lines, dimmed stars, minor ticks
constexpr int16_t PALETTE_PINK = 5;             // scale ticks
constexpr int16_t PALETTE_PALE_YELLOW = 6;      // class G and K stars, other types
constexpr int16_t PALETTE_WHITE = 7;            // class A and F stars, outlines, texts, the Sun

// Days before each month of the program's 365-day year: entry m - 1 for month m (1..12),
// entry 12 the whole year.
constexpr int32_t DAYS_BEFORE_MONTH_ENTRIES = 13;
extern const int16_t DAYS_BEFORE_MONTH[DAYS_BEFORE_MONTH_ENTRIES];

// The program's calendar: a year of 365 days with no leap days, kept within
// -YEAR_LIMIT..YEAR_LIMIT.
constexpr int32_t MINUTES_PER_HOUR = 60;
constexpr int32_t MINUTES_PER_DAY = 1440;
constexpr int32_t MINUTES_PER_YEAR = 525600;
constexpr int32_t YEAR_LIMIT = 100000;
