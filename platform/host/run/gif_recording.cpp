// The GIF recording: which pictures become frames, and the file they go into.
#include "platform/host/run/gif_recording.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/files/gif_file.h"
#include "platform/host/files/output_file.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/run/numbered_file.h"
#include "platform/host/text/message.h"
#include "platform/machine_io.h"

constexpr int64_t GIF_TRAILER_BYTES = 1;  // kept free below the limit for the trailer
constexpr int BYTES_PER_MIB = 1 << 20;

static uint8_t gif_rgb[SCREEN_RGB_BYTES];  // the picture being made into a frame

int64_t gif_size_limit = GIF_SIZE_LIMIT;

bool gif_recording_active() {
  return gif_recording.recording && !gif_recording.full && gif_recording.file.error == 0;
}

// Notes the recording's first failure and reports it at once, as --record's are: the run
// goes on, the recording takes no more frames, and it is given up when it ends.
static void failed(int error) {
  GifRecording& r = gif_recording;
  if (r.file.error == 0) r.file.error = error;
  host_exit_status = host_report_unwritable("", r.name, r.file.error);
}

// Writes bytes the encoder made. A frame that would pass the size limit is left out, and
// the recording takes no more.
static void put(GifBytes b, bool frame) {
  GifRecording& r = gif_recording;
  if (r.file.error != 0) return;
  if (b.data == nullptr) {
    failed(ENOMEM);  // giflib had no memory
    return;
  }
  int64_t size = static_cast<int64_t>(b.size);
  if (frame && r.bytes + size + GIF_TRAILER_BYTES > gif_size_limit) {
    r.full = true;
    char shown[quote_room(QUOTE_PATH_BYTES)];
    bool mib = gif_size_limit % BYTES_PER_MIB == 0;
    std::fprintf(stderr,
                 "orb: %s has reached the size limit of %lld %s: no more frames are added\n",
                 message_quote(r.name, QUOTE_PATH_BYTES, shown, sizeof shown),
                 static_cast<long long>(mib ? gif_size_limit / BYTES_PER_MIB : gif_size_limit),
                 mib ? "MiB" : "bytes");
    return;
  }
  int error = output_write(&r.file, b.data, b.size);
  if (error != 0)
    failed(error);
  else
    r.bytes += size;
}

// The screen as it is now becomes the next frame.
static void add_frame() { put(gif_frame(gif_rgb, host_options.gif_delay), true); }

// The screen as it is now becomes the next frame when it differs from the last one.
static void add_frame_if_changed() {
  machine_compose_rgb(gif_rgb);
  if (gif_differs(gif_rgb)) add_frame();
}

// Puts the whole file in place: --gif's replaces an older file, a numbered one takes the
// first free number from its own on. Returns 0 or the errno.
static int commit() {
  GifRecording& r = gif_recording;
  if (!r.numbered) return output_commit(&r.file);
  return numbered_commit(&r.file, NUMBERED_ANIMATIONS, &r.number, r.name);
}

// Starts a recording into gif_recording.name (set, with numbered): the file and the GIF's
// opening bytes, written through, so that a file that takes nothing fails here.
static bool start() {
  GifRecording& r = gif_recording;
  int error = r.numbered ? output_open_new(&r.file, ".") : output_open(&r.file, r.name);
  if (error != 0) {
    gif_recording_abandon();
    host_exit_status = host_report_unwritable("", r.name, error);
    return false;
  }
  r.recording = true;
  put(gif_begin(), false);  // a failure is reported there
  if (r.file.error != 0) {
    gif_recording_abandon();
    return false;
  }
  r.pages_at_check = host_pages_shown;
  r.changes_at_check = event_queue.changes_handed;
  return true;
}

bool gif_recording_start(const char* path) {
  GifRecording& r = gif_recording;
  r.numbered = false;
  if (std::strlen(path) >= sizeof r.name) {
    host_exit_status = host_report_unwritable("", path, ENAMETOOLONG);
    return false;
  }
  std::snprintf(r.name, sizeof r.name, "%s", path);
  return start();
}

void gif_recording_abandon() {
  GifRecording& r = gif_recording;
  gif_end();
  output_abort(&r.file);
  r.recording = false;
}

void gif_recording_page() {
  if (!gif_recording_active()) return;
  gif_recording.pages++;
  if ((gif_recording.pages - 1) % host_options.gif_every != 0) return;
  machine_compose_rgb(gif_rgb);
  add_frame();
}

void gif_recording_poll(bool wait) {
  GifRecording& r = gif_recording;
  if (!wait || !gif_recording_active()) return;
  if (r.pages_at_check == host_pages_shown && r.changes_at_check == event_queue.changes_handed)
    return;  // the program has not run since the screen was last looked at
  r.pages_at_check = host_pages_shown;
  r.changes_at_check = event_queue.changes_handed;
  add_frame_if_changed();
}

// Ends the recording; says where it is when told to (F11's end, a numbered one).
static void end(bool say_where) {
  GifRecording& r = gif_recording;
  if (!r.recording) return;
  if (gif_recording_active()) add_frame_if_changed();
  put(gif_end(), false);  // the trailer
  if (r.file.error != 0) {
    output_abort(&r.file);  // the failure was reported when it came; an older file stays
  } else if (int error = commit(); error != 0) {
    output_abort(&r.file);
    host_exit_status = host_report_unwritable("", r.name, error);
  } else if (r.numbered) {
    numbered_say_where("the animation is in", r.name, 0);
  } else if (say_where) {
    char shown[quote_room(QUOTE_PATH_BYTES)];
    std::fprintf(stderr, "orb: the animation is in %s\n",
                 message_quote(r.name, QUOTE_PATH_BYTES, shown, sizeof shown));
  }
  r = GifRecording{};
}

void gif_recording_end() { end(false); }

void gif_recording_toggle() {
  GifRecording& r = gif_recording;
  if (host_run_ended) return;
  if (r.recording) {
    end(true);
    return;
  }
  // The first number whose name is free; the file takes it (or the next free one) at the end.
  int n = numbered_first_free(NUMBERED_ANIMATIONS);
  if (n > NUMBERED_FILES_MAX) {
    host_exit_status = host_report_unwritable("", NUMBERED_ANIMATIONS.none_free, EEXIST);
    r = GifRecording{};
    return;
  }
  numbered_name(NUMBERED_ANIMATIONS, n, r.name);
  r.numbered = true;
  r.number = n;
  if (!start()) {
    r = GifRecording{};
    return;
  }
  numbered_say_where("recording the animation into", r.name, 0);
  machine_compose_rgb(gif_rgb);
  add_frame();
}
