// I/O port writes of the emulated PC-9801 (the OUT instruction).
//
// Called by the program's start-up and main loop (page registers) and by the direct dot
// writer (graphic charger). Relied on:
//   A4h  bit 0 selects the page that is shown; the host is told (host_show_page) at every write
//   A6h  bit 0 selects the page that every drawing, kit and direct, goes to
//   7Ch  graphic charger mode (bits below); a write also restarts the tile
//        sequence at plane 0
//   7Eh  graphic charger tile: successive writes set the tiles of planes 0, 1, 2, 3, 0, ...
// Writes to any other port are ignored.
#pragma once

#include <cstdint>

// The ports the machine answers (all others are ignored).
constexpr uint16_t PORT_GRCG_MODE = 0x7C;     // graphic charger mode register (bits below)
constexpr uint16_t PORT_GRCG_TILE = 0x7E;     // graphic charger tile register, planes 0..3 in turn
constexpr uint16_t PORT_DISPLAY_PAGE = 0xA4;  // bit 0: the graphics page that is shown
constexpr uint16_t PORT_DRAWING_PAGE = 0xA6;  // bit 0: the graphics page every drawing goes to
constexpr uint8_t PAGE_SELECT_BIT = 0x01;     // the page bit of both page registers

// Graphic charger mode register (port 7Ch), bit by bit:
//   bit 7      charger on: writes to graphics memory go through the tiles
//   bit 6      0 = tile write (every enabled plane takes its tile byte),
//              1 = read-modify-write (enabled planes take the tile where the written byte has 1s)
//   bits 0..3  plane p is left alone when bit p is set
constexpr uint8_t GRCG_ON = 0x80;
constexpr uint8_t GRCG_RMW = 0x40;
constexpr uint8_t GRCG_PLANE_OFF_MASK = 0x0F;
constexpr uint8_t GRCG_MODE_RMW_ALL = GRCG_ON | GRCG_RMW;  // C0h: on, read-modify-write, all planes


// Writes byte value to I/O port port.
void port_out(uint16_t port, uint8_t value);
