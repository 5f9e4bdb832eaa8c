#include "tests/control/program_test_host.h"

#include "control/main_loop.h"
#include "control/program_state.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "tests/control/program_arguments.h"
#include "ui/ui_globals.h"

ProgramTestHost program_test_host;

namespace {

enum EventKind { MOVE, BUTTON, HASTY_UP, FRAMES };
struct Event {
  EventKind kind;
  int a, b;
};
constexpr int QUEUE_MAX = 512;
Event queue[QUEUE_MAX];
int queue_head, queue_tail;
int frames_until = -1;  // a frames step holds the queue until this many shows
int shows_at_event;     // shows when the last event was delivered

void push(Event e) {
  if (queue_tail < QUEUE_MAX) queue[queue_tail++] = e;
}

void end_run() {
  program_test_host.ended = true;
  machine_request_end();
}

}  // namespace

void test_host_reset() {
  machine_reset();
  credit_pending = 1;  // the program as loaded: its first picture draws the credit
  program_test_host = {};
  queue_head = queue_tail = 0;
  frames_until = -1;
  shows_at_event = 0;
}

void queue_move(int x, int y) { push({MOVE, x, y}); }
void queue_button(int button, bool down) { push({BUTTON, button, down}); }
void queue_click(int x, int y) {
  queue_move(x, y);
  queue_button(0, true);
  queue_button(0, false);
}
void queue_right_click(int x, int y) {
  queue_move(x, y);
  queue_button(1, true);
  queue_button(1, false);
}
void queue_both_click(int x, int y) {
  queue_move(x, y);
  queue_button(0, true);
  queue_button(1, true);
  queue_button(0, false);
  queue_button(1, false);
}
void queue_frames(int n) { push({FRAMES, n, 0}); }
void queue_hasty_click(int x, int y) {
  queue_move(x, y);
  queue_button(0, true);
  push({HASTY_UP, 0, 0});
}

void host_show_page() {
  ProgramTestHost& h = program_test_host;
  if (h.shows < SHOWN_LOG_MAX)
    h.shown[h.shows] =
        ShownPage{graphics.display_page,        graphics.drawing_page,       program_state.year,
                  program_state.minute_of_year, program_state.display_flags, loop_state.open_row};
  ++h.shows;
}

void host_poll(bool wait) {
  ProgramTestHost& h = program_test_host;
  if (h.ended) return;
  const bool running = h.shows > shows_at_event;
  const bool hasty = queue_head < queue_tail && queue[queue_head].kind == HASTY_UP;
  if (!wait && !running && !hasty) return;
  while (queue_head < queue_tail && queue[queue_head].kind == FRAMES) {
    const Event& e = queue[queue_head];
    if (frames_until < 0) frames_until = h.shows + e.a;
    if (!wait && h.shows < frames_until) return;
    frames_until = -1;  // passed, or dropped by a wait
    ++queue_head;
  }
  if (queue_head == queue_tail) {
    end_run();
    return;
  }
  shows_at_event = h.shows;
  const Event& e = queue[queue_head++];
  if (e.kind == MOVE) {
    mouse_host_move(e.a, e.b);
    return;
  }
  if (e.kind == HASTY_UP) {
    mouse_host_button(0, false);
    return;
  }
  if (e.b != 0 && h.presses < PRESS_LOG_MAX)
    h.pressed[h.presses++] = StateAtPress{program_state, loop_state, h.shows};
  mouse_host_button(e.a, e.b != 0);
  while (e.b != 0 && queue_head < queue_tail && queue[queue_head].kind == BUTTON &&
         queue[queue_head].b != 0) {
    mouse_host_button(queue[queue_head].a, true);
    ++queue_head;  // pressed together: one entry of the press log for both
  }
}

void host_pointer_moved(int, int) {}

int run_program(int argc_words, const char* const* words) {
  return run_program_with_words(argc_words, words);
}
