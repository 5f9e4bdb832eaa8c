/*
 * Stands in for the host side of the machine, so that a test can script the mouse and count what
 * the program asks for. A test resets, queues moves, buttons and an end, then runs code that calls
 * the host functions; each poll hands over at most one queued event, and the counts gather in
 * test_host.
 */
#include "tests/platform/machine_test_host.h"

#include "platform/machine.h"
#include "platform/machine_io.h"

TestHost test_host;

namespace {

enum event_kind { MOVE, BUTTON, END };
struct event {
  event_kind kind;
  int a, b;
};
constexpr int QUEUE_MAX = 256;
event queue[QUEUE_MAX];
int queue_head, queue_tail;

// Slots are not reused before a reset: after 256 pushes further events are dropped silently, even
// if earlier ones were taken.
void push(event e) {
  if (queue_tail < QUEUE_MAX) queue[queue_tail++] = e;
}

}  // namespace

void test_host_reset() {
  machine_reset();
  test_host = {};
  queue_head = queue_tail = 0;
}

void test_host_move(int x, int y) { push({MOVE, x, y}); }
void test_host_button(int button, bool down) { push({BUTTON, button, down}); }
void test_host_end() { push({END, 0, 0}); }
int test_host_pending() { return queue_tail - queue_head; }

void host_show_page() { ++test_host.shows; }

void host_pointer_moved(int x, int y) {
  ++test_host.pointer_moves;
  test_host.moved_x = x;
  test_host.moved_y = y;
}

void host_poll(bool wait) {
  ++test_host.polls;
  if (wait) ++test_host.waits;
  // A wait on an empty queue could go on forever, so it marks the test starved and requests the
  // end; a poll without wait just returns.
  if (queue_head == queue_tail) {
    if (wait) {
      test_host.starved = true;
      machine_request_end();
    }
    return;
  }
  const event& e = queue[queue_head++];
  switch (e.kind) {
    case MOVE: mouse_host_move(e.a, e.b); break;
    case BUTTON: mouse_host_button(e.a, e.b != 0); break;
    case END: machine_request_end(); break;
  }
}

int test_pixel(int page, int x, int y) {
  // The leftmost pixel of a byte is bit 7, and plane p gives bit p of the colour: set in planes 0
  // and 1 only, it is 3.
  int offset = y * GVRAM_ROW_BYTES + x / PIXELS_PER_BYTE, bit = 7 - x % PIXELS_PER_BYTE, c = 0;
  for (int p = 0; p < GVRAM_PLANES; ++p) c |= (graphics.plane[page][p][offset] >> bit & 1) << p;
  return c;
}

int test_count(int page, int colour) {
  int n = 0;
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) n += test_pixel(page, x, y) == colour;
  return n;
}
