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

#include "platform/typed_entry_layout.h"

// Whether an entry waits for the program.
bool entry_waiting();

// Takes the waiting entry: copies it into *out and leaves nothing waiting. Returns false (and
// *out's kind ENTRY_NONE) when nothing waits.
bool entry_take(TypedEntry* out);

// Leaves nothing waiting: the power-on state. Called by machine_reset (platform/machine.h).
void entry_reset();
