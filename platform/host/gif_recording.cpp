// The GIF recording: which pictures become frames, and the file they go into.
#include "platform/host/gif_recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/gif_file.h"
#include "platform/host/host_state.h"
#include "platform/host/message.h"
#include "platform/host/output.h"
#include "platform/machine_io.h"

constexpr int64_t GIF_TRAILER_BYTES = 1;     // kept free below the limit for the trailer
constexpr int TEMP_TRIES = 100;              // names tried for the file beside
constexpr int FILE_MODE = 0666;              // a new file's mode, less the umask
constexpr int BYTES_PER_MIB = 1 << 20;

static uint8_t gif_rgb[SCREEN_RGB_BYTES];  // the picture being made into a frame

int64_t gif_size_limit = GIF_SIZE_LIMIT;

// Notes the first failed write (error an errno value, 0 taken as EIO).
static void note_error(int error) {
  if (gif_recording.write_error == 0) gif_recording.write_error = error != 0 ? error : EIO;
}

bool gif_recording_active() {
  return gif_recording.file != nullptr && !gif_recording.full && gif_recording.write_error == 0;
}

// Writes bytes the encoder made. A frame that would pass the size limit is left out, and
// the recording takes no more.
static void put(GifBytes b, bool frame) {
  if (b.data == nullptr) {
    note_error(ENOMEM);
    return;
  }
  int64_t size = static_cast<int64_t>(b.size);
  if (frame && gif_recording.bytes + size + GIF_TRAILER_BYTES > gif_size_limit) {
    gif_recording.full = true;
    char shown[quote_room(QUOTE_PATH_BYTES)];
    bool mib = gif_size_limit % BYTES_PER_MIB == 0;
    std::fprintf(stderr, "orb: %s has reached the size limit of %lld %s: no more frames are added\n",
                 message_quote(gif_recording.name, QUOTE_PATH_BYTES, shown, sizeof shown),
                 static_cast<long long>(mib ? gif_size_limit / BYTES_PER_MIB : gif_size_limit),
                 mib ? "MiB" : "bytes");
    return;
  }
  if (std::fwrite(b.data, 1, b.size, gif_recording.file) != b.size) {
    note_error(errno);
    return;
  }
  gif_recording.bytes += size;
}

// The screen as it is now becomes the next frame.
static void add_frame() { put(gif_frame(gif_rgb, host_options.gif_delay), true); }

// The screen as it is now becomes the next frame when it differs from the last one.
static void add_frame_if_changed() {
  machine_compose_rgb(gif_rgb);
  if (gif_differs(gif_rgb)) add_frame();
}

// Opens the file for gif_recording.name: a new file beside it (the name and ".PID-N.part"),
// or, where the name is a device or a pipe, the name itself. Returns 0 or the errno.
static int open_file() {
  struct stat st;
  GifRecording& r = gif_recording;
  r.replaces = !(stat(r.name, &st) == 0 && !S_ISREG(st.st_mode));
  int fd = -1;
  if (!r.replaces) {
    fd = open(r.name, O_WRONLY | O_CLOEXEC);
  } else {
    for (int n = 0; n < TEMP_TRIES && fd < 0; n++) {
      int length = std::snprintf(r.temp, sizeof r.temp, "%s.%ld-%d.part", r.name,
                                 static_cast<long>(getpid()), n);
      if (length < 0 || length >= static_cast<int>(sizeof r.temp)) return ENAMETOOLONG;
      fd = open(r.temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FILE_MODE);
      if (fd < 0 && errno != EEXIST) break;
    }
  }
  if (fd < 0) return errno;
  r.file = fdopen(fd, "wb");
  if (r.file == nullptr) {
    int error = errno;
    close(fd);
    if (r.replaces) unlink(r.temp);
    return error;
  }
  return 0;
}

// Closes the file; a failure of the last writes is noted. What was written beside is made sure
// to be on the disk before it takes the name.
static void close_file() {
  GifRecording& r = gif_recording;
  if (std::fflush(r.file) != 0) note_error(errno);
  if (r.replaces && r.write_error == 0 && fsync(fileno(r.file)) != 0) note_error(errno);
  if (std::fclose(r.file) != 0) note_error(errno);
  r.file = nullptr;
}

// Gives the file written beside its name: --gif's replaces an older file, a numbered one
// takes the next free number. Returns 0 or the errno.
static int move_into_place() {
  GifRecording& r = gif_recording;
  if (!r.replaces) return 0;
  if (!r.numbered) return rename(r.temp, r.name) == 0 ? 0 : errno;
  for (;;) {
    if (link(r.temp, r.name) == 0) break;
    int error = errno;
    struct stat st;
    if (error != EEXIST && lstat(r.name, &st) != 0 && errno == ENOENT) {
      // A file system without hard links: the name is free, the file is renamed to it.
      return rename(r.temp, r.name) == 0 ? 0 : errno;
    }
    if (error != EEXIST && lstat(r.name, &st) != 0) return error;
    if (r.number >= NUMBERED_FILES_MAX) return EEXIST;
    std::snprintf(r.name, sizeof r.name, "orb-%04d.gif", ++r.number);
  }
  unlink(r.temp);
  return 0;
}

// Starts a recording into gif_recording.name (set, with numbered): the file and the GIF's
// opening bytes, written through to the file so that one that takes nothing fails here.
static bool start() {
  GifRecording& r = gif_recording;
  int error = open_file();
  if (error != 0) {
    host_report_unwritable("", r.name, error);
    r.file = nullptr;
    return false;
  }
  put(gif_begin(), false);
  if (std::fflush(r.file) != 0) note_error(errno);
  if (r.write_error != 0) {
    error = r.write_error;
    gif_recording_abandon();
    host_report_unwritable("", r.name, error);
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
    host_report_unwritable("", path, ENAMETOOLONG);
    return false;
  }
  std::snprintf(r.name, sizeof r.name, "%s", path);
  return start();
}

void gif_recording_abandon() {
  GifRecording& r = gif_recording;
  if (r.file == nullptr) return;
  gif_end();
  std::fclose(r.file);
  r.file = nullptr;
  if (r.replaces) unlink(r.temp);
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
  if (r.file == nullptr) return;
  if (gif_recording_active()) add_frame_if_changed();
  GifBytes trailer = gif_end();
  if (r.write_error == 0) put(trailer, false);
  close_file();
  int error = r.write_error != 0 ? r.write_error : move_into_place();
  if (error != 0) {
    if (r.replaces) unlink(r.temp);
    host_report_unwritable("", r.name, error);
  } else if (r.numbered) {
    host_say_where("the animation is in", r.name);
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
  if (r.file != nullptr) {
    end(true);
    return;
  }
  // The first number whose name is free; the file takes it (or the next free one) at the end.
  struct stat st;
  int n = 1;
  for (; n <= NUMBERED_FILES_MAX; n++) {
    std::snprintf(r.name, sizeof r.name, "orb-%04d.gif", n);
    if (lstat(r.name, &st) != 0 && errno == ENOENT) break;
  }
  if (n > NUMBERED_FILES_MAX) {
    host_report_unwritable("", "orb-NNNN.gif", EEXIST);
    r = GifRecording{};
    return;
  }
  r.numbered = true;
  r.number = n;
  if (!start()) {
    r = GifRecording{};
    return;
  }
  host_say_where("recording the animation into", r.name);
  machine_compose_rgb(gif_rgb);
  add_frame();
}
