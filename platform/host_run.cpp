// The host's globals and the two calls of the seam, sent to the host that runs.
#include "platform/host.h"
#include "platform/host_headless.h"
#include "platform/host_state.h"
#include "platform/host_window.h"

HostOptions host_options;
MouseScript host_script;
bool host_script_started = false;
uint32_t host_script_next = 0;
int64_t host_frames_seen = 0;
int64_t host_frames_until = -1;
int64_t host_pages_shown = 0;
int64_t host_pages_at_event = -1;
bool host_run_ended = false;
int host_exit_status = 0;

void host_show_page() {
  host_pages_shown++;
  if (host_options.headless) headless_show_page();
  else window_show_page();
}

void host_poll(bool wait) {
  if (host_options.headless) headless_poll(wait);
  else window_poll(wait);
}

