// The headless host.
#include "platform/host/headless/headless.h"

#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/script_player.h"
#include "platform/host/run/run_end.h"
#include "platform/machine_io.h"

// Counts shown pages toward the script's frame waits, while polls play its steps and end the run
// once none are left.
void headless_show_page() { script_frame_passed(); }

void headless_poll(bool wait) {
  if (host_run_ended) return;
  PollFeed feed = shared_host_poll(wait);
  // Loops because the poll after a cancel can stop at another frame wait; a poll without wait
  // leaves the count standing.
  while (wait && !feed.delivered && feed.play == PLAY_FRAMES) {
    script_frames_cancel();
    feed = shared_host_poll(wait);
  }
  if (feed.delivered || feed.play != PLAY_OUT) return;
  host_end_run();
  machine_request_end();
}
