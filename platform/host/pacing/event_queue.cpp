// The event queue: mouse changes for the machine, one at a time, at a person's pace.
#include "platform/host/pacing/event_queue.h"

#include <cstdio>

#include "platform/host/pacing/host_state.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"

// Holds mouse changes and typed entries in a ring, added at the tail and handed over from the
// head. Delivery is paced by comparing the count of shown pages with two stamps, one from the last
// change handed over and one from the last poll. A poll therefore delivers first and calls
// queue_poll_done afterwards; the other order would hold back the person's changes at polls that
// do not wait.
int queue_room() { return EVENT_QUEUE_MAX - event_queue.count; }

// The change at place i of the queue, 0 the oldest.
static MouseChange& queued(int i) {
  // The places wrap: with 64 places, head 62 and i = 3 give 65 % 64 = 1.
  return event_queue.change[(event_queue.head + i) % EVENT_QUEUE_MAX];
}

// Appends c; a full queue drops it (the callers ask queue_room first).
static void push(const MouseChange& c) {
  if (queue_room() == 0) return;
  // Counted first, so that count - 1 is the new place at the tail.
  event_queue.count++;
  queued(event_queue.count - 1) = c;
}

// A change of the mouse: kind, whose, button and place; no entry.
static MouseChange mouse_change(MouseChangeKind kind, bool from_person, int button, bool down,
                                int x, int y) {
  MouseChange c{};
  c.kind = kind;
  c.from_person = from_person;
  c.button = static_cast<uint8_t>(button);
  c.down = down;
  c.x = static_cast<int16_t>(x);
  c.y = static_cast<int16_t>(y);
  c.entry = ENTRY_NONE;
  return c;
}

void queue_move(int x, int y) { push(mouse_change(CHANGE_MOVE, false, 0, false, x, y)); }

void queue_person_move(int x, int y) {
  if (event_queue.count > 0) {
    MouseChange& last = queued(event_queue.count - 1);
    // Only the newest change may be replaced. A button queued after a move keeps that move as it
    // is, so the click still lands where it was made.
    if (last.kind == CHANGE_MOVE && last.from_person) {
      last.x = static_cast<int16_t>(x);
      last.y = static_cast<int16_t>(y);
      return;
    }
  }
  push(mouse_change(CHANGE_MOVE, true, 0, false, x, y));
}

void queue_button(int button, bool down, bool from_person) {
  push(mouse_change(CHANGE_BUTTON, from_person, button, down, 0, 0));
}

void queue_entry(EntryKind kind, const char* text, bool from_person) {
  MouseChange c = mouse_change(CHANGE_ENTRY, from_person, 0, false, 0, 0);
  c.entry = kind;
  std::snprintf(c.text, sizeof c.text, "%s", text);
  push(c);
}

bool queue_panel_key(PanelKey key, int back_x, int back_y) {
  constexpr int CHANGES = 4;  // the move there, the button down and up, the move back
  int x, y;
  // Both checks come before the first push, so a click is never queued in part. Four places are
  // the most it needs: the first move may merge with one already waiting.
  if (queue_room() < CHANGES || !program_panel_key_click(key, &x, &y)) return false;
  queue_person_move(x, y);
  queue_button(MOUSE_LEFT, true, true);
  queue_button(MOUSE_LEFT, false, true);
  queue_person_move(back_x, back_y);
  return true;
}

bool queue_taken_in(bool wait) {
  // Asking with wait set also changes state: it lifts the hold a typed entry left, which no shown
  // page can lift.
  if (wait) event_queue.entry_handed = false;
  if (event_queue.entry_handed) return false;
  // After a change handed over at page 7, a poll without wait is refused at page 7 and passes at
  // page 8. The starting stamp of -1 differs from 0 pages, so the first change passes.
  return wait || host_pages_shown != event_queue.pages_at_change;
}

bool queue_person_may_go(bool wait) {
  if (!script_player.started || !queue_taken_in(wait)) return false;
  return wait || host_pages_shown != event_queue.pages_at_poll;
}

bool queue_deliver(bool wait, MouseChange* given) {
  bool person_may_go = queue_person_may_go(wait);
  if (!queue_taken_in(wait)) return false;
  while (event_queue.count > 0) {
    MouseChange c = queued(0);
    // A held change of the person's also holds the script's changes behind it, which keeps the
    // order.
    if (c.from_person && !person_may_go) return false;
    event_queue.head = (event_queue.head + 1) % EVENT_QUEUE_MAX;
    event_queue.count--;
    if (c.kind == CHANGE_MOVE) {
      // Already taken off the queue, but no stamp is set, so a change without effect does not use
      // up this poll's turn.
      if (mouse_state.x == c.x && mouse_state.y == c.y) continue;  // no change
      mouse_host_move(c.x, c.y);
    } else if (c.kind == CHANGE_ENTRY) {
      machine_host_entry(c.entry, c.text);
    } else {
      if (c.button >= MOUSE_BUTTONS || mouse_state.down[c.button] == c.down) continue;  // no change
      mouse_host_button(c.button, c.down);
    }
    *given = c;
    event_queue.entry_handed = c.kind == CHANGE_ENTRY;
    event_queue.pages_at_change = host_pages_shown;
    event_queue.changes_handed++;
    return true;
  }
  return false;
}

void queue_poll_done() { event_queue.pages_at_poll = host_pages_shown; }
