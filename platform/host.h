// The seam between the emulated machine (graphics pages, text screen, mouse, clock) and the
// host that puts it on a modern computer (the SDL2 window or the headless runner).
//
// The machine side (platform/ files named after the block they emulate) implements the
// operations the program calls; when one of them has to reach the outside world it calls the
// host_ functions below. The host side (platform/host_*.cpp) implements those, owns main(),
// and feeds the machine the pointer and buttons through the mouse_host_ functions.
//
// One thread: the program runs on the host's main thread; the host pumps its events only
// from inside host_show_page() and host_poll().
#pragma once

#include <cstdint>

#include "platform/program.h"

constexpr int SCREEN_W = 640;  // graphics pixels across
constexpr int SCREEN_H = 400;  // graphics pixels down

// ---- Implemented by the host ------------------------------------------------------------

// Called by the machine each time the program writes the display-page register (port A4h):
// the picture a person sees has changed. The window host presents it (and keeps it at least
// one display refresh); the headless host counts it for the script's `frames N`.
void host_show_page();

// Called by the machine whenever the program asks the mouse something. Delivers pending host
// events (pointer motion, buttons, window close) to the machine through mouse_host_*.
// With wait set the program is blocked on the mouse: the host may sleep until an event comes
// (the window host does; idle CPU stays near zero). Returns at once when wait is clear.
// The machine applies each mouse_host_* call at once, and the program sees only the state
// between two host_poll calls; so that it sees every change one at a time and in order, the
// host delivers at most one change (one move, or one button going down or up) per call.
// (Presses are counted as they arrive, so a down and up in one call still count one press.)
// A script's next change comes only once the program has taken in the one before (it waits
// for the mouse, or has shown a page since), as a person's would at a human pace.
// A waiting machine calls host_poll(true) again until the change it waits for has come or
// mouse_host_end was called.
void host_poll(bool wait);

// ---- Implemented by the machine, called by the host -------------------------------------

// Whether a mouse driver is resident; true unless the host is told --no-mouse. Called by the
// host before program_main. Without a driver mouse_open returns 0, every mouse query yields
// zeros and every wait returns at once.
void mouse_host_set_driver(bool resident);

// Pointer moved to (x, y) in screen pixels (clamped to the screen by the machine).
void mouse_host_move(int x, int y);
// A button went down or up; button 0 is left, 1 is right. Counts presses as the driver does.
void mouse_host_button(int button, bool down);
// The person asked to end the program (the window was closed, or the script ran out).
// From then on the mouse waits return at once; the program reads it with machine_end_requested.
void mouse_host_end();

// The picture a person sees: the shown page through the palette, then the text screen over
// it, as 640 x 400 RGB bytes, row by row (the pointer is not included; the host draws it).
void machine_compose_rgb(uint8_t rgb[SCREEN_H * SCREEN_W * 3]);

// The 25 rows of the text screen as UTF-8 lines, each ended by '\n', trailing blanks cut.
// Writes at most size bytes including a terminating 0; returns the length written.
int machine_text_utf8(char* out, int size);

// The pointer as the machine keeps it: position and whether the program shows it.
void machine_pointer(int* x, int* y, bool* shown);
