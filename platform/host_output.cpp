// The files a run writes.
#include "platform/host_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host.h"
#include "platform/host_state.h"
#include "platform/png_file.h"

// Writes the screen picture, the text dump and the star positions, both for script steps during
// the run and for the options when it ends. Each writer fills its own static buffer and then
// writes it out. A failure is printed and recorded in host_exit_status, which main() returns ahead
// of the program's status, but the run goes on.
const char* const POSITIONS_CSV_HEADER = "star,hr,x,y\n";

static uint8_t output_rgb[SCREEN_H * SCREEN_W * 3];  // the picture being written
static char output_text[TEXT_DUMP_MAX];              // the text dump being written
static char output_csv[POSITIONS_CSV_MAX];           // the CSV rows being written

static void report_failure(const char* where, const char* message) {
  std::fprintf(stderr, "orb: %s%s\n", where, message);
  host_exit_status = HOST_STATUS_BAD_INPUT;
}

// Writes the two byte ranges to path (the second may be empty).
static void write_file(const char* path, const char* where, const char* a, size_t a_len,
                       const char* b, size_t b_len) {
  std::FILE* f = std::fopen(path, "wb");
  bool ok = f != nullptr && std::fwrite(a, 1, a_len, f) == a_len &&
            std::fwrite(b, 1, b_len, f) == b_len;
  // Saved now because fclose may change errno.
  int error = errno;
  // fclose flushes buffered bytes, so a full disk may show only here. It runs after a failed write
  // too, but then the earlier error is the one reported.
  if (f != nullptr && std::fclose(f) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    char message[PNG_ERROR_MAX];
    std::snprintf(message, sizeof message, "cannot write %.200s: %s", path,
                  std::strerror(error));
    report_failure(where, message);
  }
}

void host_write_shot(const char* path, const char* where) {
  machine_compose_rgb(output_rgb);
  char err[PNG_ERROR_MAX];
  if (!png_write_rgb(path, output_rgb, SCREEN_W, SCREEN_H, err)) report_failure(where, err);
}

void host_write_text(const char* path, const char* where) {
  int n = machine_text_utf8(output_text, TEXT_DUMP_MAX);
  write_file(path, where, output_text, static_cast<size_t>(n), "", 0);
}

void host_write_positions(const char* path, const char* where) {
  int n = program_positions_csv(output_csv, POSITIONS_CSV_MAX);
  // The header is a range of its own, so it is written even when there are no rows.
  write_file(path, where, POSITIONS_CSV_HEADER, std::strlen(POSITIONS_CSV_HEADER), output_csv,
             static_cast<size_t>(n));
}

void host_end_run() {
  // When the script or a closed window has ended the run, main() still calls this after the
  // program returns; the files then keep the earlier screen.
  if (host_run_ended) return;
  host_run_ended = true;
  if (host_options.png_path != nullptr) host_write_shot(host_options.png_path, "");
  if (host_options.text_path != nullptr) host_write_text(host_options.text_path, "");
  if (host_options.positions_path != nullptr)
    host_write_positions(host_options.positions_path, "");
}
