// The warnings on positional arguments the program reads in a way a person may not expect
// (program_argument_notes, platform/program.h), one line each on standard error.
//
// Called by the hosts' main() once the command line is read, before the program starts.
#pragma once

// Writes "orb: warning: WHAT 'ARGUMENT' HOW" for each note on words[1..count-1] (the
// positional arguments as program_main takes them), the person's words quoted as message_quote
// does. The picture, the state and the exit status stay as the program makes them.
void host_warn_arguments(int count, char** words);
