// The hosts' shared state and its start values.
#include "platform/host/pacing/host_state.h"

// Defines the state the hosts share and can put it back to its start. Each record's start values
// come from its own member initializers, so a reset assigns fresh records; the plain counters and
// flags are set by hand.
HostOptions host_options;
MouseScript host_script;
ScriptPlayer script_player;
EventQueue event_queue;
Recorder recorder;
GifRecording gif_recording;
ClockZone clock_zone;
int64_t host_pages_shown = 0;
bool host_run_ended = false;
int host_exit_status = 0;

void host_state_reset() {
  host_options = HostOptions{};
  host_script = MouseScript{};
  script_player = ScriptPlayer{};
  event_queue = EventQueue{};
  recorder = Recorder{};
  gif_recording = GifRecording{};
  clock_zone = ClockZone{};
  host_pages_shown = 0;
  host_run_ended = false;
  host_exit_status = 0;
}
