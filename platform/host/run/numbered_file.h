// The window's numbered files in the current directory: F12's pictures orb-0001.png ..
// orb-9999.png and F11's animations orb-0001.gif .. orb-9999.gif, each under the first number
// whose name is free, never over an older file. A file is written whole beside its name first
// (output_open_new, platform/host/files/output_file.h) and put in place under a number only
// at the end (numbered_commit), so that a file that cannot be written takes no number and one
// that appeared meanwhile (another ORB in the same directory) is passed over; a recording
// written as it goes takes its number at its start instead (numbered_reserve), so that the
// name it announces is the one it ends in.
#pragma once

#include <cstdint>

#include "platform/host/files/output_file.h"
#include "platform/machine_io.h"

constexpr int NUMBERED_FILES_MAX = 9999;  // the numbers 1 .. 9999
constexpr int NUMBERED_NAME_BYTES = 32;   // room for a numbered name and its 0

// One kind of numbered file: its name with a number, and the name that stands for all of them
// in a message when none is free.
struct NumberedKind {
  const char* format;     // "orb-%04d.png", printed with the number
  const char* none_free;  // "orb-NNNN.png"
};
constexpr NumberedKind NUMBERED_PICTURES = {"orb-%04d.png", "orb-NNNN.png"};    // F12's
constexpr NumberedKind NUMBERED_ANIMATIONS = {"orb-%04d.gif", "orb-NNNN.gif"};  // F11's

// The name of number n: the kind's format printed with n, or none_free beyond
// NUMBERED_FILES_MAX.
void numbered_name(const NumberedKind& kind, int n, char name[NUMBERED_NAME_BYTES]);

// The first number of 1 .. NUMBERED_FILES_MAX whose name names nothing in the current
// directory; NUMBERED_FILES_MAX + 1 when every one does.
int numbered_first_free(const NumberedKind& kind);

// Puts f (opened by output_open_new in ".", written whole) in place under the first name from
// number *number on that nothing stands at; *number and name then say which one it took.
// Returns 0, or the errno of what failed (as output_commit_new): EEXIST, with name none_free,
// when no number from *number on is free. The caller gives f up on failure (output_abort).
int numbered_commit(OutputFile* f, const NumberedKind& kind, int* number,
                    char name[NUMBERED_NAME_BYTES]);

// Takes the first name from number *number on that nothing stands at, by making an empty file
// there that no other writer can make too (O_EXCL): a recording written as it goes holds its
// name from its start so (output_open of that name replaces the empty file at the end), and
// another ORB in the same directory takes the next number. *number and name then say which
// one it took. Returns 0, or the errno of what failed: EEXIST, with name none_free, when no
// number from *number on is free.
int numbered_reserve(const NumberedKind& kind, int* number, char name[NUMBERED_NAME_BYTES]);

// Gives a name taken by numbered_reserve back: its file is removed while it is still the empty
// file made there.
void numbered_release(const char* name);

// Says on standard error where the file name of the current directory is: "orb: WHAT DIR/NAME",
// then ": REASON" for a nonzero errno error (the directory quoted as message_quote does, the
// name as it is: one the host made).
void numbered_say_where(const char* what, const char* name, int error);

// F12 of the window: writes rgb (640 x 400, the picture a person sees) as a PNG under the
// first free orb-NNNN.png and says where ("orb: the picture is in DIR/orb-0001.png"). A
// picture that cannot be written leaves no file and takes no number; it is reported with its
// directory ("orb: cannot write DIR/orb-0004.png: REASON") and makes the exit status
// HOST_STATUS_FAILED.
void host_write_numbered_picture(const uint8_t rgb[SCREEN_RGB_BYTES]);
