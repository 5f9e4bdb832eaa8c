// Memory writes of the emulated PC-9801 that the program makes directly: graphics memory
// (through the graphic charger, platform/graphic_charger.h) and the charger's copy in the
// system data area.
//
// Called by the dot writer and the 8 x 8 text of the sky drawing, which set the charger up
// through port_out (platform/ports.h): mode C0h to port 7Ch, four tiles to port 7Eh, the same
// five bytes to 0000:0495..0499 through system_area_write, then one gvram_write per shape row
// and byte, then 0 to 0000:0495 and 0 to port 7Ch.
#pragma once

#include <cstdint>

#include "platform/graphics_layout.h"

// Writes byte value to segment:offset of graphics memory on the drawing page.
//   segment  A800h, B000h, B800h or E000h: the plane of colour bit 0, 1, 2 or 3;
//            any other segment is not graphics memory and the write is ignored
//   offset   80 * row + x / 8; offsets of 32000 and more lie beyond the 400 rows and are ignored
// With the charger on (port 7Ch bit 7) the segment only selects graphics memory and the
// charger decides what is stored in each plane it has enabled (grcg_write); with the charger
// off the byte is stored in the addressed plane as it is.
void gvram_write(uint16_t segment, uint16_t offset, uint8_t value);

// Writes byte value to 0000:address of the system data area. Only the charger's copy at
// 0495h..0499h is kept; other addresses are ignored. Nothing reads the
// copy back but the machine's own interrupt handlers, of which there are none here.
void system_area_write(uint16_t address, uint8_t value);

// ---- Used by the graphics kit inside platform/ -----------------------------------------

// Sets pixel (x, y) of the drawing page to colour (0..15, higher bits ignored); a pixel
// outside 0..639 x 0..399 is not drawn.
void gvram_put_pixel(int32_t x, int32_t y, uint8_t colour);

// Sets pixels x0..x1 (x0 <= x1) of row y of the drawing page to colour, clipped to the screen.
void gvram_fill_span(int32_t y, int32_t x0, int32_t x1, uint8_t colour);
