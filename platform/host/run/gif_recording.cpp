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

// Reports that the recording cannot be written: --gif's file as the person named it, a numbered
// one with its directory, as its start and F12's pictures are named.
static void report_unwritable(int error) {
  GifRecording& r = gif_recording;
  if (r.numbered) {
    numbered_say_where("cannot write", r.name, error);
    host_exit_status = HOST_STATUS_FAILED;
  } else {
    host_exit_status = host_report_unwritable("", r.name, error);
  }
}

// Notes the recording's first failure and reports it at once, as --record's are: the run
// goes on and the recording takes no more frames. Its file is given up there and then, so that
// the room it took (a full disk) is free again for the run's other files; an older file stays.
static void failed(int error) {
  GifRecording& r = gif_recording;
  if (r.file.error == 0) r.file.error = error;
  report_unwritable(r.file.error);
  output_abort(&r.file);
  if (r.numbered) numbered_release(r.name);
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

// Whether the picture is one colour all over: the machine's blank screen, as the program shows
// it while it sets the machine up, before its first picture.
static bool blank(const uint8_t rgb[SCREEN_RGB_BYTES]) {
  for (int i = RGB_BYTES; i < SCREEN_RGB_BYTES; i++)
    if (rgb[i] != rgb[i % RGB_BYTES]) return false;
  return true;
}

// The picture in gif_rgb becomes the next frame. A recording begins with a picture: until its
// first frame a blank screen is passed over (so that an animation neither opens nor flashes on
// black). Returns whether it became a frame.
static bool add_frame() {
  GifRecording& r = gif_recording;
  if (!r.pictured && blank(gif_rgb)) return false;
  r.pictured = true;
  put(gif_frame(gif_rgb, host_options.gif_delay), true);
  return true;
}

// The screen as it is now becomes the next frame when it differs from the last one.
static void add_frame_if_changed() {
  machine_compose_rgb(gif_rgb);
  if (gif_differs(gif_rgb)) add_frame();
}

// Starts a recording into gif_recording.name (set, with numbered: a name it has taken, whose
// empty file the recording replaces when it ends): the file and the GIF's opening bytes, written
// through, so that a file that takes nothing fails here.
static bool start() {
  GifRecording& r = gif_recording;
  int error = output_open(&r.file, r.name);
  if (error != 0) {
    report_unwritable(error);
    gif_recording_abandon();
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
  if (r.numbered) numbered_release(r.name);
  r.recording = false;
}

// One page in --gif-every N is kept, counted from the first page that became a frame.
void gif_recording_page() {
  GifRecording& r = gif_recording;
  if (!gif_recording_active()) return;
  if (r.pictured && r.pages++ % host_options.gif_every != 0) return;
  machine_compose_rgb(gif_rgb);
  if (add_frame() && r.pages == 0) r.pages = 1;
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
  r.pictured = true;  // the screen as it ends is a frame even when blank: never a GIF of none
  if (gif_recording_active()) add_frame_if_changed();
  put(gif_end(), false);  // the trailer
  if (r.file.error != 0) {
    output_abort(&r.file);  // the failure was reported when it came; an older file stays
  } else if (int error = output_commit(&r.file); error != 0) {
    output_abort(&r.file);
    report_unwritable(error);
    if (r.numbered) numbered_release(r.name);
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
  // The first number whose name is free, taken at once: the name said now is the one the
  // recording ends in, also beside another ORB's recording in the same directory.
  int n = numbered_first_free(NUMBERED_ANIMATIONS);
  if (int error = numbered_reserve(NUMBERED_ANIMATIONS, &n, r.name); error != 0) {
    numbered_say_where("cannot write", r.name, error);
    host_exit_status = HOST_STATUS_FAILED;
    r = GifRecording{};
    return;
  }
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
