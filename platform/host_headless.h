// The headless host, and the script player that both hosts use.
//
// Called through host_show_page and host_poll (platform/host_main.cpp sends them here with
// --headless). Relies on host_script having been read before the program started.
#pragma once

#include <cstdint>

// What script_play did.
enum ScriptPlay : uint8_t {
  PLAY_EVENT,    // delivered one mouse change to the machine
  PLAY_HELD,     // the program has not taken in the last change yet
  PLAY_FRAMES,   // held by a "frames N" step that has not run out
  PLAY_OUT,      // no steps left
};

// Plays the script up to its next mouse change: file steps are carried out at once, a
// "frames N" step starts its wait, and the first move, down or up found is delivered through
// mouse_host_move or mouse_host_button. Called by each host_poll while the script lasts, with
// the poll's wait.
// The script goes at a person's pace: a change is handed over only once the program has taken
// in the one before, that is when it waits for the mouse (wait set) or has shown a page since.
// Until then every query sees the state as it is (PLAY_HELD), so a button that went down
// stays down for the queries that follow the wait that saw it go down, and each press counts
// once. The first change of a script is due at once.
ScriptPlay script_play(bool wait);

// True when the program has taken in the last change the script gave: it waits for the mouse
// (wait), or it has shown a page since.
bool script_change_taken_in(bool wait);

// One frame has passed for the script's "frames N" steps (a page shown; in the window also a
// display refresh while the program waits).
void script_frame_passed();

// A "frames N" wait is given up: the program waits for the mouse, so no page would come.
void script_frames_cancel();

// The headless host's host_show_page: counts the page for the script.
void headless_show_page();

// The headless host's host_poll: plays the script, one mouse change a call, from the first
// time the program waits for the mouse. When the script has run out and the program has
// taken in its last change (it waits for the mouse again, or has shown a page since), the run
// ends (host_end_run) and the program is asked to end (mouse_host_end).
void headless_poll(bool wait);
