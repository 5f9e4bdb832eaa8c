// The machine's host for the fuzz targets and their replay: no window and no mouse events; the
// person asks to end the program at its first wait for the mouse, so a run computes and draws
// its first frame and ends through the exit sequence.
#include "platform/machine_io.h"

void host_show_page() {}
void host_poll(bool wait) {
  if (wait) machine_request_end();
}
void host_pointer_moved(int, int) {}
