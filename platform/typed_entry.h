// Typed entries: a value the person typed into one of the host's type-in boxes (a date-time,
// a latitude, a name to go to) or a switch of the screens' language, handed to the program
// through the hosts' event queue at the pace of the mouse changes, so that a recording
// replays it at the same point of the run. The original read no keyboard; the port adds this
// one channel for the typed values, and nothing of it changes a run in which nobody types.
//
// The host hands an entry over with machine_host_entry (platform/machine_io.h) where it would
// hand over a mouse change; a mouse wait that watches a button returns for it as it would for
// the button (platform/mouse.h). The program takes it in its input wait and its run check
// (control/main_loop.cpp, control/typed_values.h).
#pragma once

#include <cstdint>

enum EntryKind : uint8_t {
  ENTRY_NONE,       // nothing waits
  ENTRY_DATE_TIME,  // the date-time text in the command line's form, "2026 12 20 21 0"
  ENTRY_LATITUDE,   // the observer's latitude in degrees, "52.5", "-33"
  ENTRY_NAME,       // a star's or a body's name to go to, UTF-8: "Vega", "alpha Lyr"
  ENTRY_LANGUAGE,   // the screens' language: "en" or "ja"
  ENTRY_KINDS
};

constexpr int ENTRY_TEXT_MAX = 64;  // bytes of an entry's text with its terminating 0; the host
                                    // cuts a longer one to its first 63 bytes

struct TypedEntry {
  EntryKind kind;             // ENTRY_NONE when nothing waits
  char text[ENTRY_TEXT_MAX];  // 0-terminated
};

// Whether an entry waits for the program.
bool entry_waiting();

// Takes the waiting entry: copies it into *out and leaves nothing waiting. Returns false (and
// *out's kind ENTRY_NONE) when nothing waits.
bool entry_take(TypedEntry* out);
