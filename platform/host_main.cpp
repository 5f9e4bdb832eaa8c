// main(): the command line, the script, the host, then the program.
#include <cstdio>
#include <vector>

#include "platform/host.h"
#include "platform/host_cmdline.h"
#include "platform/host_output.h"
#include "platform/host_state.h"
#include "platform/host_window.h"
#include "platform/machine.h"

#ifndef ORB_VERSION
#define ORB_VERSION "unknown"
#endif

// The run: read everything that can be wrong before anything is opened or drawn, then open
// the host, run the program, and write the end-of-run files if the program ended by itself.
int main(int argc, char** argv) {
  std::vector<char*> positional(static_cast<size_t>(argc) + 2);
  int positional_count = 0;
  char err[CMDLINE_ERROR_MAX];
  switch (parse_command_line(argc, argv, &host_options, positional.data(), &positional_count,
                             err)) {
    case CMDLINE_BAD:
      std::fprintf(stderr, "orb: %s\n", err);
      return HOST_STATUS_BAD_INPUT;
    case CMDLINE_HELP:
      std::fputs(HOST_USAGE, stdout);
      return 0;
    case CMDLINE_VERSION:
      std::printf("orb %s\n", ORB_VERSION);
      return 0;
    case CMDLINE_RUN:
      break;
  }
  if (host_options.script_path != nullptr) {
    char script_err[SCRIPT_ERROR_MAX];
    if (!script_read(host_options.script_path, &host_script, script_err)) {
      std::fprintf(stderr, "orb: %s\n", script_err);
      return HOST_STATUS_BAD_INPUT;
    }
  }
  if (!host_options.headless) {
    char window_err[WINDOW_ERROR_MAX];
    if (!window_open(window_err)) {
      std::fprintf(stderr, "orb: %s\n", window_err);
      return HOST_STATUS_BAD_INPUT;
    }
  }
  machine_reset();
  mouse_host_set_driver(!host_options.no_mouse);

  int status = program_main(positional_count, positional.data());

  host_end_run();  // the program ended by itself: the screen after its exit sequence
  std::fflush(stdout);
  if (!host_options.headless) window_close();
  return host_exit_status != 0 ? host_exit_status : status;
}
