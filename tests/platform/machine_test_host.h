// A host for the machine's tests: it counts shown pages and feeds queued mouse events one
// per host_poll call, as the scripted headless host does.
#pragma once

#include "platform/machine_io.h"

#include <cstdint>

struct TestHost {
  int shows;          // host_show_page calls
  int polls;          // host_poll calls
  int waits;          // host_poll(true) calls
  bool starved;       // a wait found no event left: the host ended the program instead of hanging
  int pointer_moves;  // host_pointer_moved calls
  int moved_x, moved_y;  // the place of the last one
};
extern TestHost test_host;

// Resets the machine (machine_reset) and the test host, with an empty event queue.
void test_host_reset();

// Queues one event for a later host_poll.
void test_host_move(int x, int y);
void test_host_button(int button, bool down);
void test_host_end();

// Events still queued.
int test_host_pending();

// The colour number of pixel (x, y) on page, from its four planes.
int test_pixel(int page, int x, int y);
// Pixels of page that have colour number colour.
int test_count(int page, int colour);
