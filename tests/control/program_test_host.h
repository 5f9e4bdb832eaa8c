// A host for running the program in a test: it feeds queued mouse events to the machine as a
// person at a human pace would give them, and logs every page the program shows.
//
// The events are a mouse script in memory, played by the hosts' own script player and event
// queue through the poll the hosts share (platform/host/pacing/script_player.h), as the headless
// host plays a script file: from the program's first wait, one change at a poll that waits,
// or at a poll that does not wait once the program has shown a page since the last change.
// So a click is never lost in a query that comes between a button going down and the program
// reading it: N clicks are N clicks to the program. `frames N` holds the script until the
// program has shown N more pages (given up when the program waits instead). The run ends
// (machine_request_end) when the script has run out and its last change is taken in.
// Two gestures go beside the script, as a person can make them and the player never does:
// the second button of queue_both_click goes down in the same poll as the first, and the
// button of queue_hasty_click goes up again at the very next query.
// The pointer the program places (host_pointer_moved) needs nothing from this host.
#pragma once

#include <cstdint>

#include "control/main_loop.h"
#include "control/state/program_state.h"

// What the machine and the program showed at one host_show_page.
struct ShownPage {
  int display_page;  // the page shown
  int drawing_page;  // the page drawing goes to
  int32_t year;      // the state record's time then
  int32_t minute_of_year;
  int32_t display_flags;
  int32_t open_row;
};

// The program's state when a button went down: what the earlier clicks had done by then.
struct StateAtPress {
  ProgramState state;
  LoopState loop;
  int shows;  // pages shown by then
};

constexpr int SHOWN_LOG_MAX = 4096;  // pages logged; later ones are only counted
constexpr int PRESS_LOG_MAX = 64;    // presses logged

struct ProgramTestHost {
  int shows;                            // host_show_page calls
  ShownPage shown[SHOWN_LOG_MAX];       // the first SHOWN_LOG_MAX of them
  int presses;                          // clicks begun (buttons going down together: one)
  StateAtPress pressed[PRESS_LOG_MAX];  // the state as each of them began
  bool ended;                           // the host has ended the run
};
extern ProgramTestHost program_test_host;

// Resets the machine (machine_reset), the panels' first-picture credit and this host, with
// nothing queued.
void test_host_reset();

// Queues events for later host_poll calls (queue_pointer_move: a move of the pointer).
void queue_pointer_move(int x, int y);
void queue_button(int button, bool down);  // 0 left, 1 right
void queue_click(int x, int y);            // move, left down, left up
void queue_right_click(int x, int y);      // move, right down, right up
void queue_both_click(int x, int y);       // move, left down, right down, left up, right up
void queue_frames(int n);                  // nothing happens while n more pages are shown
// A click let go before the program read it: the button goes up at the very next query.
void queue_hasty_click(int x, int y);

// Runs program_main with the positional words (argv[0] is added) on the events queued since
// test_host_reset(); returns its status.
int run_program(int argc_words, const char* const* words);
