// The start of a run, the same in every host (main() of orb, platform/host/main.cpp, and of
// the page, platform/host/web/web_host.cpp): the hosts' state in its start value and the
// command line read into host_options; then, once the host is open, the machine started and
// the program run.
#pragma once

#include <vector>

#include "platform/host/text/cmdline.h"
#include "platform/host/text/message.h"

// The command line's words for the program (argv[0], then the words that are no option),
// as program_main and the recorder of --record take them.
struct ProgramWords {
  std::vector<char*> words;  // count pointers, then a null
  int count = 0;
};
extern ProgramWords program_words;

// host_state_reset, then the command line into host_options and program_words, and a warning
// for each positional argument the program reads in a way a person may not expect
// (host_warn_arguments). Returns what it asks for; on CMDLINE_BAD err holds the message (also
// for a --centre WHAT that names no star or body, with the names it resembles).
CmdlineResult run_read_command_line(int argc, char** argv, char err[MESSAGE_MAX]);

// Starts the machine, with a mouse driver unless --no-mouse, and runs the program in the sky
// of --sky, with the names of --labels and turned toward --centre, with program_words.
// Returns the program's status when it returns.
int run_program();
