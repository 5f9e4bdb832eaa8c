// The view the program shows, as the words that start it there (platform/program.h's
// program_start_words), and the time step a host sets in place of the command line's
// (program_set_start_step).
//
// The words are made from the state record with the command line's own conversions
// (control/command_line.h) and each is checked against them, so that the program started
// with them reads back the same record.
#pragma once

#include <cstdint>

// The step a host set for the next runs (program_set_start_step): true and *step set, or
// false when none was set. Read by the command line after the step argument.
bool start_step_given(int32_t* step);
