// The graphic charger: its two registers and its write into the four planes.
#include "platform/graphic_charger.h"

#include "platform/machine.h"

void grcg_set_mode(uint8_t value) {
  grcg.mode = value;
  grcg.next_tile = 0;  // a mode write starts the tile sequence again at plane 0
}

void grcg_set_tile(uint8_t value) {
  grcg.tile[grcg.next_tile] = value;
  grcg.next_tile = static_cast<uint8_t>((grcg.next_tile + 1) % GVRAM_PLANES);
}

void grcg_write(uint8_t (&page)[GVRAM_PLANES][GVRAM_PLANE_BYTES], uint16_t offset, uint8_t value) {
  for (int p = 0; p < GVRAM_PLANES; ++p) {
    if (grcg.mode & (1 << p)) continue;  // plane switched off in the mode register
    uint8_t& b = page[p][offset];
    if (grcg.mode & GRCG_RMW)
      b = static_cast<uint8_t>((b & ~value) | (grcg.tile[p] & value));
    else
      b = grcg.tile[p];
  }
}
