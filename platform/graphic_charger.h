// The graphic charger (GRCG) of the emulated PC-9801: the unit between the CPU and graphics
// memory that writes all four planes with one byte written, in the colour of its tiles.
//
// Set up by the program through port_out (platform/ports.h), as the dot writer and the 8 x 8
// text of the sky drawing do:
//   7Ch  mode register (bits below); a write also restarts the tile sequence at plane 0
//   7Eh  tile register: successive writes set the tiles of planes 0, 1, 2, 3, 0, ...
// While the charger is on, every gvram_write (platform/graphics_memory.h) goes through it.
#pragma once

#include <cstdint>

#include "platform/graphics_layout.h"

// Mode register (port 7Ch), bit by bit:
//   bit 7      charger on: writes to graphics memory go through the tiles
//   bit 6      0 = tile write (every enabled plane takes its tile byte),
//              1 = read-modify-write (enabled planes take the tile where the written byte has 1s)
//   bits 0..3  plane p is left alone when bit p is set
constexpr uint8_t GRCG_ON = 0x80;
constexpr uint8_t GRCG_RMW = 0x40;
constexpr uint8_t GRCG_PLANE_OFF_MASK = 0x0F;
constexpr uint8_t GRCG_MODE_RMW_ALL = GRCG_ON | GRCG_RMW;  // C0h: on, read-modify-write, all planes

// ---- Used inside platform/ -------------------------------------------------------------

// A write to the mode register (port 7Ch).
void grcg_set_mode(uint8_t value);

// A write to the tile register (port 7Eh): the tile of the next plane in turn.
void grcg_set_tile(uint8_t value);

// The charger's write of value to byte offset (0..31999) of page, in every plane that its mode
// enables:
//   read-modify-write: plane = (plane AND NOT value) OR (tile AND value), so the 1 bits of value
//                      are the pixels set to the tile colour and the others stay
//   tile write:        plane = tile, value not used
// Called by gvram_write while the charger is on.
void grcg_write(uint8_t (&page)[GVRAM_PLANES][GVRAM_PLANE_BYTES], uint16_t offset, uint8_t value);
