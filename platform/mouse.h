// The mouse driver of the emulated PC-9801 (interrupt 33h through the C-TOOL/98 routines).
//
// Called by start-up and exit (open, close) and by the main loop, the menus and the view
// navigation (everything else). Positions are graphics pixels, x 0..639, y 0..399; a button
// state is -1 (BUTTON_DOWN) when down, 0 when up. Position and buttons come from the host
// (mouse_host_move, mouse_host_button in platform/machine_io.h); every query first lets the
// host deliver what is pending (host_poll), and a wait blocks in host_poll until something
// changes. Without a resident driver (the host's --no-mouse) every query yields zeros and
// every wait returns at once; once the person has asked to end the program
// (machine_request_end) every wait returns at once too. A null pointer argument is never
// written.
#pragma once

#include <cstdint>

constexpr int16_t BUTTON_DOWN = -1;  // a button state as the driver reports it
constexpr int16_t BUTTON_UP = 0;

// Looks for the driver and resets it: -1 when one is resident (pointer hidden, press counts
// cleared, position kept), 0 when not.
int16_t mouse_open();

// Hides the pointer and releases the driver.
void mouse_close();

// Shows or hides the pointer (drawn by the host over the picture, never into graphics memory).
// Repeated calls change nothing.
void mouse_show();
void mouse_hide();

// The current position and both button states.
void mouse_status(int16_t* x, int16_t* y, int16_t* left, int16_t* right);

// Places the pointer at (x, y), clamped to the screen; in a window the person's cursor goes
// there too.
void mouse_move_to(int16_t x, int16_t y);

// A button's state now, the number of its presses since the previous query of the same button
// (0..32767; the count starts again at 0), and the position of its last press (0, 0 before
// the first one).
void mouse_left_press(int16_t* state, int16_t* count, int16_t* x, int16_t* y);
void mouse_right_press(int16_t* state, int16_t* count, int16_t* x, int16_t* y);

// Waits until one of the values whose pointer is not null differs from the value stored there,
// then stores every watched value that differs and returns. With all four pointers null, or
// without a driver, or after machine_request_end, returns at once; while a redraw asked for by
// machine_request_redraw is pending (platform/machine_io.h), returns at once with nothing
// changed. A wait that watches a button also returns, storing nothing, while a typed entry
// waits (platform/typed_entry.h).
void mouse_wait_change(int16_t* x, int16_t* y, int16_t* left, int16_t* right);

// Waits until both buttons are up.
void mouse_wait_release();
