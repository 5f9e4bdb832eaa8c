// The event queue: mouse changes for the machine, one at a time, at a person's pace.
#include "platform/host/pacing/event_queue.h"

#include "platform/host/pacing/host_state.h"
#include "platform/machine.h"
#include "platform/machine_io.h"

int queue_room() { return EVENT_QUEUE_MAX - event_queue.count; }

// The change at place i of the queue, 0 the oldest.
static MouseChange& queued(int i) {
  return event_queue.change[(event_queue.head + i) % EVENT_QUEUE_MAX];
}

// Appends c; a full queue drops it (the callers ask queue_room first).
static void push(const MouseChange& c) {
  if (queue_room() == 0) return;
  event_queue.count++;
  queued(event_queue.count - 1) = c;
}

void queue_move(int x, int y) {
  push(MouseChange{CHANGE_MOVE, false, 0, false, static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

void queue_person_move(int x, int y) {
  if (event_queue.count > 0) {
    MouseChange& last = queued(event_queue.count - 1);
    if (last.kind == CHANGE_MOVE && last.from_person) {
      last.x = static_cast<int16_t>(x);
      last.y = static_cast<int16_t>(y);
      return;
    }
  }
  push(MouseChange{CHANGE_MOVE, true, 0, false, static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

void queue_button(int button, bool down, bool from_person) {
  push(MouseChange{CHANGE_BUTTON, from_person, static_cast<uint8_t>(button), down, 0, 0});
}

bool queue_taken_in(bool wait) { return wait || host_pages_shown != event_queue.pages_at_change; }

bool queue_person_may_go(bool wait) {
  if (!script_player.started || !queue_taken_in(wait)) return false;
  return wait || host_pages_shown != event_queue.pages_at_poll;
}

bool queue_deliver(bool wait, MouseChange* given) {
  bool person_may_go = queue_person_may_go(wait);
  if (!queue_taken_in(wait)) return false;
  while (event_queue.count > 0) {
    MouseChange c = queued(0);
    if (c.from_person && !person_may_go) return false;
    event_queue.head = (event_queue.head + 1) % EVENT_QUEUE_MAX;
    event_queue.count--;
    if (c.kind == CHANGE_MOVE) {
      if (mouse_state.x == c.x && mouse_state.y == c.y) continue;  // no change
      mouse_host_move(c.x, c.y);
    } else {
      if (c.button >= MOUSE_BUTTONS || mouse_state.down[c.button] == c.down) continue;  // no change
      mouse_host_button(c.button, c.down);
    }
    *given = c;
    event_queue.pages_at_change = host_pages_shown;
    event_queue.changes_handed++;
    return true;
  }
  return false;
}

void queue_poll_done() { event_queue.pages_at_poll = host_pages_shown; }
