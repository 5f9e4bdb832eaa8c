// Small constant tables of the sky drawing, the palette and the calendar.
#include "data/sky_tables.h"

const int16_t DOT_SIZE[DOT_SIZE_ENTRIES] = {
    4, 4, 4, 4, 4, 4,  // classes 0..5: brighter than magnitude 1.5
    3, 3,              // 6..7: magnitude 1.5 to 2.5
    2, 2,              // 8..9: 2.5 to 3.5
    1, 1,              // 10..11: 3.5 to 4.5
    0, 0, 0, 0,        // 12..15: 4.5 and fainter, and long-period variables
    0, 0, 0, 0,        // 16..19: reached only by dimmed stars (class + 2)
};

const int16_t CLASS_COLOUR[CLASS_COLOUR_ENTRIES] = {
    6,  // other types
    3,  // O
    3,  // B
    7,  // A
    7,  // F
    6,  // G
    6,  // K
    2,  // M
};

const char* const COMPASS_LABELS[COMPASS_LABEL_COUNT] = {
    "N", "NE", "E", "SE", "S", "SW", "W", "NW", "N",
};

const uint8_t DOT_MASKS[DOT_MASK_BYTES] = {
    0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,  // group 0: x
    0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x01,  // group 1: x, x+1
    0xC0, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x03,  // group 2: x-1 .. x+1
    0xE0, 0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x07, 0x03,  // group 3: x-1 .. x+2
    0x80, 0xC0, 0xE0,                                // group 4: spill into the next byte
};

const int16_t PALETTE_TABLE[PALETTE_TABLE_ENTRIES] = {
    0x000,  // 0 black: sky background
    0x009,  // 1 dark blue: grid lines, panel interiors, compass bar
    0x8F3,  // 2 orange: class M stars, scale labels
    0xFBF,  // 3 pale blue-white: class O and B stars
    0xA9D,  // 4 grey-violet: constellation lines, dimmed faint stars, minor ticks
    0x6F7,  // 5 pink: scale ticks
    0xFF9,  // 6 pale yellow: class G and K stars, other types, the Sun's dot
    0xFFF,  // 7 white: class A and F stars, outlines, texts, Sun disc
};

const int16_t DAYS_BEFORE_MONTH[DAYS_BEFORE_MONTH_ENTRIES] = {
    0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365,
};
