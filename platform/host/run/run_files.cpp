// The files a run writes.
#include "platform/host/run/run_files.h"

#include <cstring>

#include "platform/host/files/output_file.h"
#include "platform/host/files/png_file.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/text/message.h"
#include "platform/machine_io.h"
#include "platform/program.h"

const char* const POSITIONS_CSV_HEADER = "star,hr,x,y,name,designation,drawn\n";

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
