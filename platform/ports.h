// I/O port writes of the emulated PC-9801 (the OUT instruction).
//
// Called by the program's start-up and main loop (page registers) and by the direct dot
// writer (graphic charger). Relied on:
//   A4h  bit 0 selects the page that is shown; the host is told (host_show_page) at every write
//   A6h  bit 0 selects the page that every drawing, kit and direct, goes to
//   7Ch  graphic charger mode (bits in platform/machine.h); a write also restarts the tile
//        sequence at plane 0
//   7Eh  graphic charger tile: successive writes set the tiles of planes 0, 1, 2, 3, 0, ...
// Writes to any other port are ignored.
#pragma once

#include <cstdint>

// Writes byte value to I/O port port.
void port_out(uint16_t port, uint8_t value);
