// The machine's host for the benchmarks: no window, no mouse events, no pages counted. The
// benchmarks call the program's passes and the machine's composition directly.
#include "platform/machine_io.h"

void host_show_page() {}
void host_poll(bool) {}
void host_pointer_moved(int, int) {}
