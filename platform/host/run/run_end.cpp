// The end of a run (see platform/host/run/run_end.h).
#include "platform/host/run/run_end.h"

#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/recorder.h"
#include "platform/host/run/gif_recording.h"
#include "platform/host/run/run_files.h"

// The flag is set before any file is written, and gif_recording_toggle tests it too, so no
// recording starts after this. A picture, text or positions file that fails does not stop the
// steps after it.
void host_end_run() {
  if (host_run_ended) return;
  host_run_ended = true;
  if (host_options.png_path != nullptr) host_write_shot(host_options.png_path, "");
  if (host_options.text_path != nullptr) host_write_text(host_options.text_path, "");
  if (host_options.positions_path != nullptr) host_write_positions(host_options.positions_path, "");
  recorder_end();
  gif_recording_end();
}
