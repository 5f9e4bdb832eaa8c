// The machine's calls to its host (platform/machine_io.h), sent to the host that runs: the
// window, or with --headless the headless runner; the GIF recording sees every page and poll.
#include "platform/host/headless/headless.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/run/gif_recording.h"
#include "platform/host/window/window.h"
#include "platform/machine_io.h"

void host_show_page() {
  host_pages_shown++;
  gif_recording_page();
  if (host_options.headless)
    headless_show_page();
  else
    window_show_page();
}

void host_poll(bool wait) {
  gif_recording_poll(wait);
  if (host_options.headless)
    headless_poll(wait);
  else
    window_poll(wait);
}

void host_pointer_moved(int x, int y) {
  if (!host_options.headless) window_pointer_moved(x, y);
}
