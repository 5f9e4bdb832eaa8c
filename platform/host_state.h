// The host's globals: what the command line asked for, the mouse script being played, and
// where the run stands. Set by main() (platform/host_main.cpp) before the program starts;
// read and advanced by the window and headless hosts and the output files.
#pragma once

#include <cstdint>

#include "platform/host_cmdline.h"
#include "platform/mouse_script.h"

constexpr int HOST_STATUS_BAD_INPUT = 2;  // exit status for bad options, scripts and files

extern HostOptions host_options;   // the options of the command line
extern MouseScript host_script;    // the script of --script; no steps without one
extern bool host_script_started;   // the program has once waited for the mouse; the script
                                   // plays from then on (start-up queries see none of it)
extern uint32_t host_script_next;  // index in host_script.steps of the next step to play
extern int64_t host_frames_seen;   // frames the script has watched pass (pages shown, and in
                                   // the window refreshes while the program waits)
extern int64_t host_frames_until;  // a "frames N" step holds the script until host_frames_seen
                                   // reaches this; -1 when no such wait is running
extern int64_t host_pages_shown;   // pages the program has shown (host_show_page calls)
extern int64_t host_pages_at_event;  // host_pages_shown when the script gave its last mouse
                                     // change; -1 before the first
extern bool host_run_ended;        // the run has ended and the end-of-run files are written
extern int host_exit_status;       // 0, or HOST_STATUS_BAD_INPUT once a file could not be written
