// The start of a run (see platform/host/run/run_start.h).
#include "platform/host/run/run_start.h"

#include <cstdio>

#include "platform/host/pacing/host_state.h"
#include "platform/host/text/argument_warnings.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"

ProgramWords program_words;

CmdlineResult run_read_command_line(int argc, char** argv, char err[MESSAGE_MAX]) {
  host_state_reset();
  program_words.words.assign(static_cast<size_t>(argc) + 2, nullptr);
  program_words.count = 0;
  const CmdlineResult result = parse_command_line(
      argc, argv, &host_options, program_words.words.data(), &program_words.count, err);
  if (result != CMDLINE_RUN) return result;
  program_set_sky(host_options.sky);  // --centre's bodies, and the notes' calendar of the date
  if (host_options.centre != nullptr) {
    // What the name is does not depend on the date or the view; only the bodies on the sky.
    static FoundTarget found;
    program_find_by_name(host_options.centre, &found);
    if (found.result != FIND_FOUND) {
      std::snprintf(err, MESSAGE_MAX, "--centre: %s", found.text);
      return CMDLINE_BAD;
    }
  }
  host_warn_arguments(program_words.count, program_words.words.data());
  return result;
}

int run_program() {
  machine_reset();
  mouse_host_set_driver(!host_options.no_mouse);
  program_set_sky(host_options.sky);
  program_set_language(host_options.language);
  program_set_labels(host_options.labels);
  program_set_start_target(host_options.centre);
  return program_main(program_words.count, program_words.words.data());
}
