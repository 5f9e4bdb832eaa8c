// The layout of the emulated PC-9801's graphics memory: its pages, planes and rows, the
// screen a page makes, the segments the program addresses the planes by, and the charger's
// copy in the system data area. Constants only, for the machine's records
// (platform/machine.h), its operations (platform/graphics_memory.h,
// platform/graphic_charger.h) and the hosts' pictures (platform/machine_io.h) alike.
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
