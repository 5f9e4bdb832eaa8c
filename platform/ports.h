// I/O port writes of the emulated PC-9801 (the OUT instruction).
//
// Called by the program's start-up and main loop (page registers) and by the direct dot
// writer (graphic charger). Relied on:
//   A4h  bit 0 selects the page that is shown; the host is told (host_show_page) at every write
//   A6h  bit 0 selects the page that every drawing, kit and direct, goes to
//   7Ch  graphic charger mode (platform/graphic_charger.h, included for its bits)
//   7Eh  graphic charger tile, planes 0, 1, 2, 3 in turn
// Writes to any other port are ignored.
#pragma once

#include <cstdint>

#include "platform/graphic_charger.h"

// The ports the machine answers (all others are ignored).
constexpr uint16_t PORT_GRCG_MODE = 0x7C;     // graphic charger mode register
constexpr uint16_t PORT_GRCG_TILE = 0x7E;     // graphic charger tile register, planes 0..3 in turn
constexpr uint16_t PORT_DISPLAY_PAGE = 0xA4;  // bit 0: the graphics page that is shown
constexpr uint16_t PORT_DRAWING_PAGE = 0xA6;  // bit 0: the graphics page every drawing goes to
constexpr uint8_t PAGE_SELECT_BIT = 0x01;     // the page bit of both page registers

// Writes byte value to I/O port port.
void port_out(uint16_t port, uint8_t value);
