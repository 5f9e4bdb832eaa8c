// The headless host: no window and no display; the mouse is the script's alone, and the
// program runs as fast as it can.
//
// Called through host_show_page and host_poll (platform/host/dispatch.cpp sends them here
// with --headless). Relies on host_script having been read before the program started.
#pragma once

// The headless host's host_show_page: counts the page for the script.
void headless_show_page();

// The headless host's host_poll: the shared core's work (shared_host_poll), one mouse change at
// the most. A program that waits for the mouse gives up a "frames N" wait, since no page
// would come. When the script has run out and the program has taken in its last change, the
// run ends (host_end_run) and the program is asked to end (machine_request_end).
void headless_poll(bool wait);
