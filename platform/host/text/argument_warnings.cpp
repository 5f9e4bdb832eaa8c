// The warnings on odd positional arguments (see platform/host/text/argument_warnings.h).
#include "platform/host/text/argument_warnings.h"

#include <cstdio>

#include "platform/host/text/message.h"
#include "platform/program.h"

// Asks the program for its notes on the words and prints each as one warning line, in array order.
// A note carries only an index into words, so the same array must be passed to both.
void host_warn_arguments(int count, char** words) {
  static ArgumentNote notes[ARGUMENT_NOTES_MAX];
  const int n = program_argument_notes(count, words, notes);
  for (int i = 0; i < n; i++) {
    char quoted[quote_room(QUOTE_OPTION_BYTES)];
    std::fprintf(stderr, "orb: warning: %s '%s' %s\n", notes[i].what,
                 message_quote(words[notes[i].argument], QUOTE_OPTION_BYTES, quoted, sizeof quoted),
                 notes[i].how);
  }
}
