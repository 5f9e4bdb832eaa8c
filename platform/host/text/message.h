// Message lines of the hosts on standard error, and the person's own text quoted in them.
//
// Used by every host message that names something the person gave: option words, script
// words, file names; and by every writer of a file (the outputs, the recorder, main's
// standard output) for the report of a file that cannot be written.
#pragma once

// The exit status of a run that could not do what was asked: a bad option or script, no
// window, a file or the standard output that could not be written.
constexpr int HOST_STATUS_FAILED = 2;

constexpr int MESSAGE_MAX = 1024;       // room for one message line and its 0
constexpr int QUOTE_WORD_BYTES = 32;    // bytes of a script word shown in a message
constexpr int QUOTE_OPTION_BYTES = 64;  // bytes of an option word shown
constexpr int QUOTE_PATH_BYTES = 160;   // bytes of a file name shown

// Room for a quote of at most bytes bytes: each one escaped as \xHH, "..." and the 0.
constexpr int quote_room(int bytes) { return 4 * bytes + 4; }

// Writes text into out (of out_size bytes) as it may stand in a message on a terminal:
// printable ASCII (20h..7Eh) as it is, every other byte as \xHH, so that no control byte or
// escape sequence reaches the terminal and a byte-order mark or a character that looks like
// another shows as what it is. At most max_bytes bytes of text are shown; a longer text ends
// in "...". Returns out; out is always 0-terminated (cut short when out_size is too small).
const char* message_quote(const char* text, int max_bytes, char* out, int out_size);

// Reports on standard error that what (a file name, or "standard output") cannot be written,
// for the errno value error, in the one form of every file the hosts write:
// "orb: WHERE cannot write FILE: REASON" (WHERE "demo.txt:4: " or nothing). Returns
// HOST_STATUS_FAILED, the exit status the caller sets for it (host_exit_status).
int host_report_unwritable(const char* where, const char* what, int error);
