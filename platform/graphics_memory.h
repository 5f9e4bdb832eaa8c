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

constexpr int GVRAM_PAGES = 2;       // graphics pages 0 and 1
constexpr int GVRAM_PLANES = 4;      // bit planes, plane p = colour bit p
constexpr int GVRAM_ROWS = 400;      // pixel rows of a plane
constexpr int GVRAM_ROW_BYTES = 80;  // bytes a row, bit 7 the leftmost pixel
constexpr int GVRAM_PLANE_BYTES = GVRAM_ROWS * GVRAM_ROW_BYTES;  // 32000 bytes a plane
constexpr int PIXELS_PER_BYTE = 8;                               // one bit a pixel in each plane
constexpr uint8_t LEFTMOST_PIXEL = 0x80;  // the bit of the leftmost pixel of a byte
constexpr uint8_t ALL_PIXELS = 0xFF;      // all eight pixels of a byte

// The screen that a page of graphics memory makes: one row of bytes a pixel row.
constexpr int SCREEN_W = GVRAM_ROW_BYTES * PIXELS_PER_BYTE;  // 640 graphics pixels across
constexpr int SCREEN_H = GVRAM_ROWS;                         // 400 graphics pixels down

// The segments of the four planes as the program addresses them (colour bits 0..3).
constexpr uint16_t SEGMENT_PLANE_0 = 0xA800;  // blue
constexpr uint16_t SEGMENT_PLANE_1 = 0xB000;  // red
constexpr uint16_t SEGMENT_PLANE_2 = 0xB800;  // green
constexpr uint16_t SEGMENT_PLANE_3 = 0xE000;  // the fourth (intensity) plane

// The system data area keeps a copy of the charger registers at 0000:0495 (mode) and the
// four bytes after it (tiles for planes 0..3), so that interrupt handlers can restore them.
constexpr uint16_t SYSTEM_AREA_GRCG_MODE = 0x0495;
constexpr int SYSTEM_AREA_GRCG_BYTES = 1 + GVRAM_PLANES;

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
