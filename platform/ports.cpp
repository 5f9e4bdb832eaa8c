// I/O port writes: the page registers and the graphic charger.
#include "platform/ports.h"

#include "platform/machine.h"
#include "platform/machine_io.h"

void port_out(uint16_t port, uint8_t value) {
  switch (port) {
    case PORT_DISPLAY_PAGE:
      graphics.display_page = value & PAGE_SELECT_BIT;
      host_show_page();
      break;
    case PORT_DRAWING_PAGE: graphics.drawing_page = value & PAGE_SELECT_BIT; break;
    case PORT_GRCG_MODE: grcg_set_mode(value); break;
    case PORT_GRCG_TILE: grcg_set_tile(value); break;
    default: break;  // no other port of the machine is emulated
  }
}
