// The files a run writes.
#include "platform/host/files/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/files/gif_recording.h"
#include "platform/host/files/output_file.h"
#include "platform/host/files/png_file.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/recorder.h"
#include "platform/host/text/message.h"
#include "platform/machine_io.h"
#include "platform/program.h"

const char* const POSITIONS_CSV_HEADER = "star,hr,x,y,name,designation\n";

static uint8_t output_rgb[SCREEN_RGB_BYTES];  // the picture being written
static char output_text[TEXT_DUMP_MAX];       // the text dump being written
static char output_csv[POSITIONS_CSV_MAX];    // the CSV rows being written

enum OutputKind : uint8_t { OUTPUT_SHOT, OUTPUT_TEXT, OUTPUT_POSITIONS };

static OutputFile output_file;  // the file being written

// Writes one output file whole, or leaves the older one as it was, and reports a failure.
static void write_output(const char* path, const char* where, OutputKind kind) {
  int error = output_open(&output_file, path);
  if (error == 0) {
    switch (kind) {
      case OUTPUT_SHOT:
        machine_compose_rgb(output_rgb);
        error = png_write_rgb(&output_file, output_rgb, SCREEN_W, SCREEN_H);
        break;
      case OUTPUT_TEXT: {
        int n = machine_text_utf8(output_text, TEXT_DUMP_MAX);
        error = output_write(&output_file, output_text, static_cast<size_t>(n));
        break;
      }
      case OUTPUT_POSITIONS: {
        int n = program_positions_csv(output_csv, POSITIONS_CSV_MAX);
        error = output_write(&output_file, POSITIONS_CSV_HEADER, std::strlen(POSITIONS_CSV_HEADER));
        if (error == 0) error = output_write(&output_file, output_csv, static_cast<size_t>(n));
        break;
      }
    }
  }
  if (error == 0) error = output_commit(&output_file);
  if (error != 0) {
    output_abort(&output_file);
    host_exit_status = host_report_unwritable(where, path, error);
  }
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

void host_say_where(const char* what, const char* name) {
  static char dir[OUTPUT_PATH_MAX];
  static char shown[quote_room(OUTPUT_PATH_MAX)];  // the whole directory name, however long
  const char* where = getcwd(dir, sizeof dir) != nullptr ? dir : ".";
  std::fprintf(stderr, "orb: %s %s/%s\n", what,
               message_quote(where, OUTPUT_PATH_MAX, shown, sizeof shown), name);
}

constexpr int NUMBERED_NAME_BYTES = 32;

constexpr const char* NUMBERED_PNG_FORMAT = "orb-%04d.png";  // F12's files

int host_first_free_number(const char* format) {
  char name[NUMBERED_NAME_BYTES];
  struct stat st;
  int n = 1;
  for (; n <= NUMBERED_FILES_MAX; n++) {
    std::snprintf(name, sizeof name, format, n);
    if (lstat(name, &st) != 0 && errno == ENOENT) break;
  }
  return n;
}

// The picture is written whole under a temporary name first and then linked to the first free
// number, so that a picture that cannot be written leaves no file and takes no number, and
// a file that appeared meanwhile (another ORB in the same directory) is passed over.
void host_write_numbered_picture(const uint8_t rgb[SCREEN_RGB_BYTES]) {
  static char dir[OUTPUT_PATH_MAX];
  static char shown[quote_room(OUTPUT_PATH_MAX)];  // the whole directory name, however long
  const char* where = getcwd(dir, sizeof dir) != nullptr ? dir : ".";
  message_quote(where, OUTPUT_PATH_MAX, shown, sizeof shown);
  char name[NUMBERED_NAME_BYTES];
  int n = host_first_free_number(NUMBERED_PNG_FORMAT);
  int error = output_open_new(&output_file, ".");
  if (error == 0) error = png_write_rgb(&output_file, rgb, SCREEN_W, SCREEN_H);
  for (;; n++) {
    if (n > NUMBERED_FILES_MAX) {
      std::snprintf(name, sizeof name, "orb-NNNN.png");
      if (error == 0) error = EEXIST;
      break;
    }
    std::snprintf(name, sizeof name, NUMBERED_PNG_FORMAT, n);
    if (error != 0) break;
    error = output_commit_new(&output_file, name);
    if (error != EEXIST) break;
    error = 0;
  }
  if (error != 0) {
    output_abort(&output_file);
    std::fprintf(stderr, "orb: cannot write %s/%s: %s\n", shown, name, std::strerror(error));
    host_exit_status = HOST_STATUS_FAILED;
    return;
  }
  std::fprintf(stderr, "orb: the picture is in %s/%s\n", shown, name);
}

void host_end_run() {
  if (host_run_ended) return;
  host_run_ended = true;
  if (host_options.png_path != nullptr) host_write_shot(host_options.png_path, "");
  if (host_options.text_path != nullptr) host_write_text(host_options.text_path, "");
  if (host_options.positions_path != nullptr) host_write_positions(host_options.positions_path, "");
  recorder_end();
  gif_recording_end();
}
