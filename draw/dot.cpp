// plot_dot: masked byte writes through the graphic charger.
#include "draw/dot.h"

#include "data/sky_tables.h"
#include "platform/graphic_charger.h"
#include "platform/graphics_memory.h"
#include "platform/ports.h"

// The four pixel groups of DOT_MASKS, each indexed by x mod 8.
constexpr int32_t MASK_ONE = 0;                      // pixel x
constexpr int32_t MASK_PAIR = DOT_MASK_GROUP;        // pixels x, x + 1
constexpr int32_t MASK_TRIPLE = 2 * DOT_MASK_GROUP;  // pixels x - 1 .. x + 1
constexpr int32_t MASK_QUAD = 3 * DOT_MASK_GROUP;    // pixels x - 1 .. x + 2
constexpr int32_t FIRST_BIT = 0;                     // x mod 8 of a byte's leftmost pixel
constexpr int32_t LAST_BIT = PIXELS_PER_BYTE - 1;    // x mod 8 of a byte's rightmost pixel
// Group 0's entries for one pixel at either edge of a byte (80h, 01h).
constexpr int32_t MASK_LEFT_EDGE = MASK_ONE + FIRST_BIT;
constexpr int32_t MASK_RIGHT_EDGE = MASK_ONE + LAST_BIT;
constexpr int32_t QUAD_SPILL_FROM = LAST_BIT - 1;  // x mod 8 from which x + 2 lies in the next byte

// Writes mask into byte column (0..79) of pixel row (0..399) through the charger; a byte off
// the screen is not written.
static void put_byte(int32_t row, int32_t column, uint8_t mask) {
  if (row < 0 || row >= GVRAM_ROWS || column < 0 || column >= GVRAM_ROW_BYTES) return;
  gvram_write(SEGMENT_PLANE_0, static_cast<uint16_t>(row * GVRAM_ROW_BYTES + column), mask);
}

// One row of a shape, its pixels given relative to x by the mask group; b = x mod 8 and
// column = x / 8. Pixels that fall into the byte before or after go there with one of
// group 0's edge entries, or with a spill byte of group 4.
static void put_row(int32_t row, int32_t column, int32_t b, int32_t group) {
  if (group >= MASK_TRIPLE && b == FIRST_BIT) put_byte(row, column - 1, DOT_MASKS[MASK_RIGHT_EDGE]);
  put_byte(row, column, DOT_MASKS[group + b]);
  if (group == MASK_PAIR || group == MASK_TRIPLE) {
    if (b == LAST_BIT) put_byte(row, column + 1, DOT_MASKS[MASK_LEFT_EDGE]);
  } else if (group == MASK_QUAD && b >= QUAD_SPILL_FROM) {
    put_byte(row, column + 1, DOT_MASKS[DOT_MASK_SPILL + b - QUAD_SPILL_FROM]);
  }
}

// The charger on in read-modify-write mode for all four planes, each tile FFh where colour has
// the plane's bit; the system data area receives the same mode and tiles.
static void charger_on(int16_t colour) {
  uint8_t tiles[GVRAM_PLANES];
  for (int p = 0; p < GVRAM_PLANES; ++p) tiles[p] = (colour >> p) & 1 ? ALL_PIXELS : 0;
  port_out(PORT_GRCG_MODE, GRCG_MODE_RMW_ALL);
  for (int p = 0; p < GVRAM_PLANES; ++p) port_out(PORT_GRCG_TILE, tiles[p]);
  system_area_write(SYSTEM_AREA_GRCG_MODE, GRCG_MODE_RMW_ALL);
  for (int p = 0; p < GVRAM_PLANES; ++p)
    system_area_write(static_cast<uint16_t>(SYSTEM_AREA_GRCG_MODE + 1 + p), tiles[p]);
}

static void charger_off() {
  system_area_write(SYSTEM_AREA_GRCG_MODE, 0);
  port_out(PORT_GRCG_MODE, 0);
}

void plot_dot(int16_t x, int16_t y, int16_t colour, int16_t size) {
  if (x < 0 || x > SCREEN_LAST_X || y < 0 || y > SCREEN_LAST_Y) return;
  int32_t column = x / PIXELS_PER_BYTE, b = x % PIXELS_PER_BYTE;
  charger_on(colour);
  switch (size) {
    case DOT_PIXEL: put_row(y, column, b, MASK_ONE); break;
    case DOT_SQUARE:
      put_row(y, column, b, MASK_PAIR);
      put_row(y + 1, column, b, MASK_PAIR);
      break;
    case DOT_PLUS:
      put_row(y - 1, column, b, MASK_ONE);
      put_row(y, column, b, MASK_TRIPLE);
      put_row(y + 1, column, b, MASK_ONE);
      break;
    case DOT_BLOCK:
      for (int32_t row = y - 1; row <= y + 1; ++row) put_row(row, column, b, MASK_TRIPLE);
      break;
    default:  // DOT_ROUND and every other size
      put_row(y - 1, column, b, MASK_PAIR);
      put_row(y, column, b, MASK_QUAD);
      put_row(y + 1, column, b, MASK_QUAD);
      put_row(y + 2, column, b, MASK_PAIR);
      break;
  }
  charger_off();
}

void plot_row(int16_t x, int16_t y, uint8_t bits, int16_t colour) {
  if (bits == 0 || y < 0 || y > SCREEN_LAST_Y || x > SCREEN_LAST_X || x <= -PIXELS_PER_BYTE) return;
  // A row starting left of the screen keeps the bits that land on it.
  if (x < 0) {
    bits = static_cast<uint8_t>(bits << -x);
    x = 0;
  }
  const int32_t column = x / PIXELS_PER_BYTE, b = x % PIXELS_PER_BYTE;
  charger_on(colour);
  put_byte(y, column, static_cast<uint8_t>(bits >> b));
  if (b != FIRST_BIT) put_byte(y, column + 1, static_cast<uint8_t>(bits << (PIXELS_PER_BYTE - b)));
  charger_off();
}
