#include "tests/control/program_test_host.h"

#include <vector>

#include "control/main_loop.h"
#include "control/state/program_state.h"
#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/mouse_script.h"
#include "platform/host/pacing/script_player.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "tests/control/program_arguments.h"
#include "ui/ui_globals.h"

ProgramTestHost program_test_host;

// The queued events are a mouse script in memory (host_script), played by the hosts' own
// player and event queue through the poll the hosts share, as the headless host plays a
// script file. Two gestures go beside the script, as a person can make them and a script
// cannot: a second button pressed with the first (it goes down in the same poll), and a
// button let go before the program read it (it goes up at the very next query).
namespace {

std::vector<int> together_steps;  // button steps that go down with the step before them
bool together_next;               // the next button step queued is one of them
int hasty_step = -1;              // the script step whose press is let go at the next query
bool hasty_pending;               // that press has been handed over; its release waits

void push(ScriptOp op, int a, int b) {
  const int32_t line = static_cast<int32_t>(host_script.steps.size()) + 1;
  host_script.steps.push_back(ScriptStep{op, a, b, line, 0});
}

bool is_together(int step) {
  for (int s : together_steps)
    if (s == step) return true;
  return false;
}

void end_run() {
  program_test_host.ended = true;
  machine_request_end();
}

}  // namespace

void test_host_reset() {
  machine_reset();
  host_state_reset();
  credit_pending = 1;  // the program as loaded: its first picture draws the credit
  program_test_host = {};
  together_steps.clear();
  together_next = false;
  hasty_step = -1;
  hasty_pending = false;
}

void queue_pointer_move(int x, int y) { push(SCRIPT_MOVE, x, y); }
void queue_button(int button, bool down) {
  if (together_next && down) together_steps.push_back(static_cast<int>(host_script.steps.size()));
  together_next = false;
  push(down ? SCRIPT_DOWN : SCRIPT_UP, button, 0);
}
void queue_click(int x, int y) {
  queue_pointer_move(x, y);
  queue_button(0, true);
  queue_button(0, false);
}
void queue_right_click(int x, int y) {
  queue_pointer_move(x, y);
  queue_button(1, true);
  queue_button(1, false);
}
void queue_both_click(int x, int y) {
  queue_pointer_move(x, y);
  queue_button(0, true);
  together_next = true;
  queue_button(1, true);
  queue_button(0, false);
  queue_button(1, false);
}
void queue_frames(int n) { push(SCRIPT_FRAMES, n, 0); }
void queue_hasty_click(int x, int y) {
  queue_pointer_move(x, y);
  hasty_step = static_cast<int>(host_script.steps.size());
  queue_button(0, true);
}

void host_show_page() {
  ProgramTestHost& h = program_test_host;
  if (h.shows < SHOWN_LOG_MAX)
    h.shown[h.shows] =
        ShownPage{graphics.display_page,        graphics.drawing_page,       program_state.year,
                  program_state.minute_of_year, program_state.display_flags, loop_state.open_row};
  ++h.shows;
  host_pages_shown++;
  script_frame_passed();
}

void host_poll(bool wait) {
  ProgramTestHost& h = program_test_host;
  if (h.ended) return;
  if (hasty_pending) {  // let go before the program read the press
    hasty_pending = false;
    mouse_host_button(0, false);
    return;
  }
  const int32_t presses = mouse_state.presses[0] + mouse_state.presses[1];
  const StateAtPress before{program_state, loop_state, h.shows};
  PollFeed feed = shared_host_poll(wait);
  while (wait && !feed.delivered && feed.play == PLAY_FRAMES) {
    script_frames_cancel();
    feed = shared_host_poll(wait);
  }
  if (!feed.delivered) {
    if (feed.play == PLAY_OUT) end_run();
    return;
  }
  if (mouse_state.presses[0] + mouse_state.presses[1] > presses && h.presses < PRESS_LOG_MAX)
    h.pressed[h.presses++] = before;
  const int played = static_cast<int>(script_player.next) - 1;
  if (played == hasty_step && mouse_state.down[0]) hasty_pending = true;
  const int next = static_cast<int>(script_player.next);
  if (event_queue.count == 0 && is_together(next)) {
    mouse_host_button(host_script.steps[next].a, true);  // one entry of the press log for both
    script_player.next++;
  }
}

void host_pointer_moved(int, int) {}

int run_program(int argc_words, const char* const* words) {
  return run_program_with_words(argc_words, words);
}
