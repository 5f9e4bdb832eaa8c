// The start of a run (see platform/host/run/run_start.h).
#include "platform/host/run/run_start.h"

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
  if (result == CMDLINE_RUN) {
    program_set_sky(host_options.sky);  // the notes read the date-time in that sky's calendar
    host_warn_arguments(program_words.count, program_words.words.data());
  }
  return result;
}

int run_program() {
  machine_reset();
  mouse_host_set_driver(!host_options.no_mouse);
  program_set_sky(host_options.sky);
  return program_main(program_words.count, program_words.words.data());
}
