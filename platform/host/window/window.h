// The window host: the screen in an SDL2 window, the mouse from the person (and from the
// script, if one was given). The files of platform/host/window/ are the only ones that know
// SDL; window.cpp names each and its job.
//
// Called by main() (open, close) and through host_show_page, host_poll and
// host_pointer_moved (platform/host/dispatch.cpp sends them here unless --headless).
// Relies on host_options.
#pragma once

#include "platform/host/text/message.h"

// Opens the window at host_options.scale, held to what the display can show (and said so on
// standard error), or full screen, with the person's cursor hidden inside it. Returns false
// with one line in err (naming --headless) when no window can be opened.
bool window_open(char err[MESSAGE_MAX]);

// Closes the window and SDL.
void window_close();

// The picture the program kept, shown after it returned: window_hold_kept_picture
// (platform/host/window/kept_picture.h).

// The program has shown a page: presents the new picture once the one before has stayed
// at least one display refresh.
void window_show_page();

// The window host's host_poll: takes the person's mouse into the event queue, then the shared
// core's work (shared_host_poll), one mouse change at the most. A window closed by the person ends
// the run (host_end_run) and asks the program to end (machine_request_end). With wait set and
// no change to hand over, brings the picture up to date and sleeps until an event comes.
void window_poll(bool wait);

// The program has placed the pointer at (x, y), screen pixels: while the window has the
// person's cursor, the cursor goes there too.
void window_pointer_moved(int x, int y);
