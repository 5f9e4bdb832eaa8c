// What the shared core writes to files, in a page: nothing. A page has no files, and its
// command line takes no script and no --record (the page passes only the program's arguments
// and the sky), so the script player never reaches a file step and nothing is recorded; the
// picture is saved by the browser's own download (platform/host/web/orb.html). These stand in
// for platform/host/run/run_files.cpp and platform/host/pacing/recorder.cpp, which need libpng
// and files.
#include <cstdio>

#include "platform/host/pacing/recorder.h"
#include "platform/host/pacing/script_files.h"

// A file step cannot come; were it to, it is said on the console and the run goes on.
static void no_file(const char* path, const char* where) {
  std::fprintf(stderr, "orb: %sa page writes no files (%s)\n", where, path);
}

void host_write_shot(const char* path, const char* where) { no_file(path, where); }
void host_write_text(const char* path, const char* where) { no_file(path, where); }
void host_write_positions(const char* path, const char* where) { no_file(path, where); }

void recorder_poll(bool) {}
void recorder_change(const MouseChange&) {}
