// The hosts' one event queue: the mouse changes of the person (the window) and of the script
// (the player) wait here, and the machine is handed them one at a time, in order, each when
// it next asks the mouse, at a person's pace.
//
// The pace: a change is handed over only once the program has taken in the one before, that
// is when it waits for the mouse (a poll with wait set) or has shown a page since. Until then
// every mouse query sees the state as it is, so a button that went down stays down for the
// queries that follow the wait that saw it go down, and each press counts once, however fast
// the changes came.
//
// Filled by the window host (platform/host/window/events.cpp), the web host
// (platform/host/web/web_host.cpp) and the script player
// (platform/host/pacing/script_player.cpp); emptied by the poll the three hosts share through
// queue_deliver. The queue is the record event_queue of platform/host/pacing/host_state.h.
#pragma once

#include <cstdint>

#include "platform/host/pacing/host_state.h"
#include "platform/program.h"

// Changes that can still be queued (0..EVENT_QUEUE_MAX).
int queue_room();

// Queues a move of the script's pointer to (x, y), screen pixels.
void queue_move(int x, int y);

// Queues a move of the person's pointer to (x, y). A move of the person's still waiting at
// the end of the queue is replaced: a person's many small motions become one change.
void queue_person_move(int x, int y);

// Queues button MOUSE_LEFT or MOUSE_RIGHT going down or up, from the person or the script.
void queue_button(int button, bool down, bool from_person);

// Queues an entry typed by the person (the window's boxes, its language key) or the script's
// "type" step: kind and its text, cut to ENTRY_TEXT_MAX - 1 bytes. Handed over as one change,
// by machine_host_entry (platform/machine_io.h), at the pace of the mouse changes.
void queue_entry(EntryKind kind, const char* text, bool from_person);

// A panel key of the window or the page (platform/program.h): the person's click where the
// program says the key's place is, queued as the person's move there, the left button down and
// up, and a move back to (back_x, back_y), where the person's pointer is. Returns false, queuing
// nothing, where the key has no place now or the queue has no room for the four changes.
bool queue_panel_key(PanelKey key, int back_x, int back_y);

// Whether a change of the person's may be handed over at this poll (see queue_deliver).
bool queue_person_may_go(bool wait);

// A host poll is over: the next one is the first after a page only if a page is shown before it.
void queue_poll_done();

// Whether the program has taken in the last change handed over: it waits for the mouse
// (wait), it has shown a page since, or no change has been handed over yet. A typed entry is
// taken in only once the program waits for the mouse again: it leaves the program's wait, and
// the picture it leads to is shown before the next wait, as a click's is after its release.
bool queue_taken_in(bool wait);

// Hands the machine the oldest change (mouse_host_move, mouse_host_button) once the last one
// is taken in, and puts it in *given, for the recorder (platform/host/pacing/recorder.h). A change
// of the person's goes only where the script player would hand over one of its own: once the script
// has started, and, unless the program waits, at the first poll after a page was shown; so that a
// recorded session, played back, reaches the program at the same points of its run. A move to where
// the pointer already is, or a button going where it already is, changes nothing and is passed over
// for the next change. Returns true when a change was handed over. Called by the poll both
// hosts share (shared_host_poll, platform/host/pacing/script_player.h).
bool queue_deliver(bool wait, MouseChange* given);
