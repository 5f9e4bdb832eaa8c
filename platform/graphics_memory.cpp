// Graphics memory writes, through the graphic charger or straight into one plane, and the
// pixel helpers of the kit.
#include "platform/graphics_memory.h"

#include "platform/graphic_charger.h"
#include "platform/machine.h"

// Plane of a segment, or -1 when the segment is not graphics memory.
static int plane_of_segment(uint16_t segment) {
  switch (segment) {
    case SEGMENT_PLANE_0: return 0;
    case SEGMENT_PLANE_1: return 1;
    case SEGMENT_PLANE_2: return 2;
    case SEGMENT_PLANE_3: return 3;
    default: return -1;
  }
}

void gvram_write(uint16_t segment, uint16_t offset, uint8_t value) {
  int plane = plane_of_segment(segment);
  if (plane < 0 || offset >= GVRAM_PLANE_BYTES) return;  // only the 400 rows of the page exist
  uint8_t(&page)[GVRAM_PLANES][GVRAM_PLANE_BYTES] = graphics.plane[graphics.drawing_page];
  if (grcg.mode & GRCG_ON)
    grcg_write(page, offset, value);
  else
    page[plane][offset] = value;
}

void system_area_write(uint16_t address, uint8_t value) {
  if (address >= SYSTEM_AREA_GRCG_MODE && address < SYSTEM_AREA_GRCG_MODE + SYSTEM_AREA_GRCG_BYTES)
    system_area_grcg[address - SYSTEM_AREA_GRCG_MODE] = value;
}

// Sets the pixels of mask in byte offset of every plane of the drawing page to colour.
static void put_mask(int32_t offset, uint8_t mask, uint8_t colour) {
  uint8_t(&page)[GVRAM_PLANES][GVRAM_PLANE_BYTES] = graphics.plane[graphics.drawing_page];
  for (int p = 0; p < GVRAM_PLANES; ++p) {
    if (colour & (1 << p))
      page[p][offset] |= mask;
    else
      page[p][offset] &= static_cast<uint8_t>(~mask);
  }
}

void gvram_put_pixel(int32_t x, int32_t y, uint8_t colour) {
  if (x < 0 || x >= SCREEN_W || y < 0 || y >= SCREEN_H) return;
  put_mask(y * GVRAM_ROW_BYTES + x / PIXELS_PER_BYTE,
           static_cast<uint8_t>(LEFTMOST_PIXEL >> (x % PIXELS_PER_BYTE)), colour);
}

void gvram_fill_span(int32_t y, int32_t x0, int32_t x1, uint8_t colour) {
  if (y < 0 || y >= SCREEN_H) return;
  if (x0 < 0) x0 = 0;
  if (x1 >= SCREEN_W) x1 = SCREEN_W - 1;
  if (x0 > x1) return;
  int32_t row = y * GVRAM_ROW_BYTES;
  int32_t first = x0 / PIXELS_PER_BYTE, last = x1 / PIXELS_PER_BYTE;
  uint8_t first_mask = static_cast<uint8_t>(ALL_PIXELS >> (x0 % PIXELS_PER_BYTE));
  uint8_t last_mask =
      static_cast<uint8_t>(ALL_PIXELS << (PIXELS_PER_BYTE - 1 - x1 % PIXELS_PER_BYTE));
  if (first == last) {
    put_mask(row + first, first_mask & last_mask, colour);
    return;
  }
  put_mask(row + first, first_mask, colour);
  for (int32_t b = first + 1; b < last; ++b) put_mask(row + b, ALL_PIXELS, colour);
  put_mask(row + last, last_mask, colour);
}
