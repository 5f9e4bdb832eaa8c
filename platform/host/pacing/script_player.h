// The script player, shared by the three hosts: plays the mouse script (host_script) into
// the event queue (platform/host/pacing/event_queue.h), which hands its changes to the
// machine at a person's pace.
//
// The rule it follows:
//   - The script starts at the program's first wait for the mouse (start-up queries see none
//     of it).
//   - The player goes on only once the queue is empty and the program has taken in the last
//     change (it waits for the mouse, or has shown a page since). It then carries out the
//     file steps at once, starts the wait of a "frames N" step, and queues the changes of the
//     next mouse step: one for move, down and up; three for click and rclick (move, down, up).
//   - "frames N" holds the script until N more frames have passed: a frame is a page shown,
//     and in the window also a display refresh while the program waits. Headless, a program
//     that waits for the mouse shows no pages, so the wait is given up at once.
//
// Called by host_poll of the three hosts (platform/host/headless/headless.cpp,
// platform/host/window/window.cpp, platform/host/web/web_host.cpp).
#pragma once

#include <cstdint>

// What the player found.
enum ScriptPlay : uint8_t {
  PLAY_UNSTARTED,  // the program has not waited for the mouse yet, or the run has ended
  PLAY_QUEUED,     // the changes of a mouse step wait in the queue
  PLAY_HELD,       // the program has not taken in the last change yet
  PLAY_FRAMES,     // held by a "frames N" step that has not run out
  PLAY_OUT,        // no steps left, nothing queued, the last change taken in
};

// The poll the three hosts share, the core of each host_poll: plays the script as the rule above
// says, hands the machine at most one change from the event queue (the person's or the
// script's) and the recorder that change. wait is the poll's.
struct PollFeed {
  bool delivered;   // a change was handed to the machine
  ScriptPlay play;  // what the player found after that
};
PollFeed shared_host_poll(bool wait);

// The program has ended by itself before the script ran out: the file steps left are
// written now, as the screen stands after the exit sequence; the mouse steps left are passed
// over, as nothing takes them in any more.
void script_write_files_left();

// One frame has passed for the script's "frames N" steps.
void script_frame_passed();

// A "frames N" wait is given up: the program waits for the mouse, so no page would come.
void script_frames_cancel();
