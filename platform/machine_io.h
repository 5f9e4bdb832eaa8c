// The emulated machine's connection to the computer it runs on: the calls the machine makes
// when it has to reach the outside world, and the calls by which a host feeds it the mouse and
// takes the picture a person sees.
//
// The machine (platform/) implements the second half; a host (platform/host/, or the stub of
// the machine's tests) implements the first. The program never calls any of these.
//
// One thread: the program runs on the host's main thread; the host pumps its events only
// from inside host_show_page() and host_poll().
#pragma once

#include <cstdint>

#include "platform/graphics_layout.h"
#include "platform/program.h"
#include "platform/typed_entry_layout.h"

// ---- Implemented by the host, called by the machine -------------------------------------

// Called by the machine each time the program writes the display-page register (port A4h):
// the picture a person sees has changed. The window host presents it (and keeps it at least
// one display refresh); the headless host counts it for the script's `frames N`.
void host_show_page();

// Called by the machine whenever the program asks the mouse something. Delivers pending host
// events (pointer motion, buttons, the end of the run) to the machine through mouse_host_*
// and machine_request_end.
// With wait set the program is blocked on the mouse: the host may sleep until an event comes
// (the window host does; idle CPU stays near zero). Returns at once when wait is clear.
// The machine applies each mouse_host_* call at once, and the program sees only the state
// between two host_poll calls; so that it sees every change one at a time and in order, the
// host delivers at most one change (one move, or one button going down or up) per call, and
// the next one only once the program has taken in the one before (the hosts' event queue).
// A waiting machine calls host_poll(true) again until the change it waits for has come or
// machine_request_end was called.
void host_poll(bool wait);

// Called by mouse_move_to: the program has placed the pointer at (x, y), screen pixels
// 0..639 x 0..399. The window host moves the person's cursor there too while the window has
// it, so that the person's next motion goes on from where the program put the pointer.
void host_pointer_moved(int x, int y);

// ---- Implemented by the machine, called by the host -------------------------------------

constexpr int MOUSE_LEFT = 0;  // the button numbers of mouse_host_button
constexpr int MOUSE_RIGHT = 1;

// Whether a mouse driver is resident; true unless the host is told --no-mouse. Called by the
// host before program_main. Without a driver mouse_open returns 0, every mouse query yields
// zeros and every wait returns at once.
void mouse_host_set_driver(bool resident);

// Pointer moved to (x, y) in screen pixels (clamped to the screen by the machine).
void mouse_host_move(int x, int y);

// Button MOUSE_LEFT or MOUSE_RIGHT went down or up (other numbers are ignored). Counts
// presses as the driver does.
void mouse_host_button(int button, bool down);

// An entry typed into the host's type-in box, or a switch of the language
// (platform/typed_entry.h): it waits for the program in place of any entry not yet taken. Handed
// over by the hosts' event queue where a mouse change would be, one change of the queue. A text
// longer than ENTRY_TEXT_MAX - 1 bytes is cut there; a kind outside the list is ignored.
void machine_host_entry(EntryKind kind, const char* text);

// The pointer as the machine keeps it: position and whether the program shows it.
void machine_pointer(int* x, int* y, bool* shown);

// The person asked to end the program (the window was closed, or the script ran out).
// From then on the mouse waits return at once; the program reads it with
// machine_end_requested (platform/program.h).
void machine_request_end();

// The person changed something the program shows outside its own screens (the names on the
// chart, a view picked by name: platform/program.h): the program composes its picture again at
// its wait for a click, which returns for it at once, and recomputes the sky first.
// Nothing of it reaches the program as a mouse event.
void machine_request_redraw();
// The person asked for the other sky (the window's F9, the page's button): the mouse waits
// return until the program takes the request with machine_take_sky_request
// (platform/program.h), which it does in its input wait and before each frame of a run.
void machine_request_sky(ProgramSky sky);

// Whether the screen holds something the program left on it, as the machine shows it once the
// program is back at the DOS prompt: the graphics kit is still open (glio_open without
// glio_close since: the quit menu's 保存 keeps the picture), or a shown character stands on
// the text screen (the message about a missing mouse driver). False when the kit was closed
// and the text screen cleared (消去), and at power-on.
bool machine_picture_kept();

// The picture a person sees (platform/compose.cpp): the shown page through the palette, then
// the text screen over it, as 640 x 400 RGB pixels, row by row, 3 bytes a pixel (the pointer
// is not included; the host draws it).
constexpr int RGB_BYTES = 3;                                       // R, G, B, 8 bits each
constexpr int SCREEN_RGB_BYTES = SCREEN_W * SCREEN_H * RGB_BYTES;  // a whole picture
void machine_compose_rgb(uint8_t rgb[SCREEN_RGB_BYTES]);

// The 25 rows of the text screen as UTF-8 lines, each ended by '\n', trailing blanks cut.
// Writes at most size bytes including a terminating 0; returns the length written.
int machine_text_utf8(char* out, int size);
