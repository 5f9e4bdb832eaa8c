// I/O port writes: the page registers and the graphic charger.
#include "platform/ports.h"

#include "platform/host.h"
#include "platform/machine.h"

void port_out(uint16_t port, uint8_t value) {
  switch (port) {
    case PORT_DISPLAY_PAGE:
      graphics.display_page = value & PAGE_SELECT_BIT;
      host_show_page();
      break;
    case PORT_DRAWING_PAGE:
      graphics.drawing_page = value & PAGE_SELECT_BIT;
      break;
    case PORT_GRCG_MODE:
      grcg.mode = value;
      grcg.next_tile = 0;  // a mode write starts the tile sequence again at plane 0
      break;
    case PORT_GRCG_TILE:
      grcg.tile[grcg.next_tile] = value;
      grcg.next_tile = static_cast<uint8_t>((grcg.next_tile + 1) % GVRAM_PLANES);
      break;
    default:
      break;  // no other port of the machine is emulated
  }
}
