// The window host: the screen in an SDL2 window, the mouse from the person (and from the
// script, if one was given). platform/host_window.cpp is the only file that knows SDL.
//
// Called by main() (open, close) and through host_show_page and host_poll
// (platform/host_main.cpp sends them here unless --headless). Relies on host_options.
#pragma once

constexpr int WINDOW_ERROR_MAX = 256;  // room for the one line saying why no window opened

// Opens the window at host_options.scale (or full screen) with the pointer hidden inside it.
// Returns false with one line in err (naming --headless) when no window can be opened.
bool window_open(char err[WINDOW_ERROR_MAX]);

// Closes the window and SDL.
void window_close();

// The program has shown a page: presents the new picture once the one before has stayed
// at least one display refresh.
void window_show_page();

// Delivers the next mouse change of the person or the script, at most one a call. A window
// closed by the person ends the run (host_end_run) and asks the program to end
// (mouse_host_end). With wait set and nothing pending, brings the picture up to date and
// sleeps until an event comes.
void window_poll(bool wait);
