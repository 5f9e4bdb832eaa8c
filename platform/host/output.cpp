// The files a run writes.
#include "platform/host/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "platform/host/gif_recording.h"
#include "platform/host/host_state.h"
#include "platform/host/message.h"
#include "platform/host/png_file.h"
#include "platform/host/recorder.h"
#include "platform/machine_io.h"
#include "platform/program.h"

// Writes the picture, text and positions outputs and reports where they went or why they failed.
// The three single-file writers go through one routine that opens, fills and closes, using static
// buffers that the next write of the same kind overwrites. A failure is printed to stderr and
// marks the exit status, but the run goes on to its next file. The end of the run writes the files
// the options name, then closes the two recordings.
const char* const POSITIONS_CSV_HEADER = "star,hr,x,y\n";

static uint8_t output_rgb[SCREEN_RGB_BYTES];  // the picture being written
static char output_text[TEXT_DUMP_MAX];        // the text dump being written
static char output_csv[POSITIONS_CSV_MAX];     // the CSV rows being written

enum OutputKind : uint8_t { OUTPUT_SHOT, OUTPUT_TEXT, OUTPUT_POSITIONS };

// Writes n bytes to f; returns 0 or the errno of the failed write.
static int put_bytes(std::FILE* f, const char* bytes, size_t n) {
  if (std::fwrite(bytes, 1, n, f) == n) return 0;
  return errno != 0 ? errno : EIO;
}

// The caller passes the error as a value, taken before the calls here can change errno. The status
// stays failed, since no later success in this file sets it back; it is also returned so a caller
// can pass it on.
int host_report_unwritable(const char* where, const char* what, int error) {
  char shown[quote_room(QUOTE_PATH_BYTES)];
  std::fprintf(stderr, "orb: %scannot write %s: %s\n", where,
               message_quote(what, QUOTE_PATH_BYTES, shown, sizeof shown), std::strerror(error));
  host_exit_status = HOST_STATUS_FAILED;
  return HOST_STATUS_FAILED;
}

// Writes one output file: opens path, fills it, closes it, and reports a failure of any of
// the three.
static void write_output(const char* path, const char* where, OutputKind kind) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) {
    host_report_unwritable(where, path, errno);
    return;
  }
  int error = 0;
  switch (kind) {
    case OUTPUT_SHOT:
      machine_compose_rgb(output_rgb);
      error = png_write_rgb(f, output_rgb, SCREEN_W, SCREEN_H);
      break;
    case OUTPUT_TEXT: {
      int n = machine_text_utf8(output_text, TEXT_DUMP_MAX);
      error = put_bytes(f, output_text, static_cast<size_t>(n));
      break;
    }
    // The rows are fetched first, but go out only after the header was written whole, so the first
    // error is the one reported.
    case OUTPUT_POSITIONS: {
      int n = program_positions_csv(output_csv, POSITIONS_CSV_MAX);
      error = put_bytes(f, POSITIONS_CSV_HEADER, std::strlen(POSITIONS_CSV_HEADER));
      if (error == 0) error = put_bytes(f, output_csv, static_cast<size_t>(n));
      break;
    }
  }
  // Closing flushes buffered bytes, so a full disk may show only here. An earlier error is kept,
  // as it is nearer the cause.
  if (std::fclose(f) != 0 && error == 0) error = errno;
  if (error != 0) host_report_unwritable(where, path, error);
}

void host_write_shot(const char* path, const char* where) {
  write_output(path, where, OUTPUT_SHOT);
}

void host_write_text(const char* path, const char* where) {
  write_output(path, where, OUTPUT_TEXT);
}

void host_write_positions(const char* path, const char* where) {
  write_output(path, where, OUTPUT_POSITIONS);
}

constexpr int PATH_ROOM = 4096;  // a directory name as the system gives it

void host_say_where(const char* what, const char* name) {
  static char dir[PATH_ROOM];
  static char shown[quote_room(PATH_ROOM)];  // the whole directory name, however long
  // Without a readable working directory the line still names the file, as "./" and its name.
  const char* where = getcwd(dir, sizeof dir) != nullptr ? dir : ".";
  std::fprintf(stderr, "orb: %s %s/%s\n", what, message_quote(where, PATH_ROOM, shown, sizeof shown),
               name);
}

void host_write_numbered_picture(const uint8_t rgb[SCREEN_RGB_BYTES]) {
  char name[32];
  std::FILE* f = nullptr;
  // Starting at EEXIST lets the loop begin. With orb-0001.png present and 0002 free, n = 1 fails
  // with EEXIST, n = 2 opens and sets error to 0, and name keeps orb-0002.png. Any other error
  // ends the search at once; if every number is taken, EEXIST is what gets reported.
  int error = EEXIST;
  for (int n = 1; n <= NUMBERED_FILES_MAX && f == nullptr && error == EEXIST; n++) {
    std::snprintf(name, sizeof name, "orb-%04d.png", n);
    f = std::fopen(name, "wbx");  // x: created here, never an older file opened
    error = f == nullptr ? errno : 0;
  }
  if (f == nullptr) {
    host_report_unwritable("", "orb-NNNN.png", error);
    return;
  }
  error = png_write_rgb(f, rgb, SCREEN_W, SCREEN_H);
  if (std::fclose(f) != 0 && error == 0) error = errno;
  if (error != 0) {
    host_report_unwritable("", name, error);
    return;
  }
  host_say_where("the picture is in", name);
}

void host_end_run() {
  if (host_run_ended) return;
  // Set before the writing starts, so a second call returns at once and does not write the files
  // again.
  host_run_ended = true;
  if (host_options.png_path != nullptr) host_write_shot(host_options.png_path, "");
  if (host_options.text_path != nullptr) host_write_text(host_options.text_path, "");
  if (host_options.positions_path != nullptr)
    host_write_positions(host_options.positions_path, "");
  recorder_end();
  gif_recording_end();
}
