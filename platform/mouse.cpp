// The mouse driver: position and buttons as the host reports them, press counts, the waits.
#include "platform/mouse.h"

#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/typed_entry.h"

// Keeps one shared mouse_state that the host writes through mouse_host_* and the program reads
// through the queries. Changes arrive inside host_poll: each query and wait calls it first, so
// that the answer includes what the host has just delivered, and the waits then loop on
// host_poll(true). Both waits also end when no driver is resident or end_requested is set, so a
// return does not by itself mean that the mouse changed. Press counts build up between queries and
// are cleared by reading them.
constexpr int LEFT = MOUSE_LEFT, RIGHT = MOUSE_RIGHT;
constexpr int32_t PRESS_COUNT_MAX = 32767;  // a press count is a signed 16-bit word

static int16_t clamp_x(int x) {
  // Clamps while the value is still an int, so 70000 becomes 639 instead of wrapping in the 16-bit
  // cast.
  return static_cast<int16_t>(x < 0 ? 0 : x >= SCREEN_W ? SCREEN_W - 1 : x);
}
static int16_t clamp_y(int y) {
  return static_cast<int16_t>(y < 0 ? 0 : y >= SCREEN_H ? SCREEN_H - 1 : y);
}
static int16_t button_state(int button) {
  return mouse_state.down[button] ? BUTTON_DOWN : BUTTON_UP;
}
static void store(int16_t* p, int16_t value) {
  if (p) *p = value;
}

// ---- Host side ------------------------------------------------------------------------

void mouse_host_set_driver(bool resident) { mouse_state.resident = resident; }

void mouse_host_move(int x, int y) {
  mouse_state.x = clamp_x(x);
  mouse_state.y = clamp_y(y);
}

void mouse_host_button(int button, bool down) {
  if (button != LEFT && button != RIGHT) return;
  // Counts only the change from up to down; a repeated down report leaves the count and the press
  // position alone.
  if (down && !mouse_state.down[button]) {
    // Stops at the maximum so that the 16-bit cast in button_press cannot turn negative; the press
    // position is still updated.
    if (mouse_state.presses[button] < PRESS_COUNT_MAX) ++mouse_state.presses[button];
    mouse_state.press_x[button] = mouse_state.x;
    mouse_state.press_y[button] = mouse_state.y;
  }
  mouse_state.down[button] = down;
}

void machine_pointer(int* x, int* y, bool* shown) {
  *x = mouse_state.x;
  *y = mouse_state.y;
  *shown = mouse_state.shown;
}

// ---- Program side ---------------------------------------------------------------------

int16_t mouse_open() {
  // Polls before the reset below, so a press delivered by this call is wiped and does not show up
  // in the first query.
  host_poll(false);
  if (!mouse_state.resident) return 0;
  mouse_state.opened = true;
  mouse_state.shown = false;
  for (int b = 0; b < MOUSE_BUTTONS; ++b) {
    mouse_state.presses[b] = 0;
    mouse_state.press_x[b] = 0;
    mouse_state.press_y[b] = 0;
  }
  return -1;
}

void mouse_close() {
  mouse_state.shown = false;
  mouse_state.opened = false;
}

void mouse_show() {
  if (mouse_state.resident) mouse_state.shown = true;
}

void mouse_hide() { mouse_state.shown = false; }

void mouse_status(int16_t* x, int16_t* y, int16_t* left, int16_t* right) {
  host_poll(false);
  bool r = mouse_state.resident;
  store(x, r ? mouse_state.x : 0);
  store(y, r ? mouse_state.y : 0);
  store(left, r ? button_state(LEFT) : 0);
  store(right, r ? button_state(RIGHT) : 0);
}

void mouse_move_to(int16_t x, int16_t y) {
  if (!mouse_state.resident) return;
  mouse_state.x = clamp_x(x);
  mouse_state.y = clamp_y(y);
  // Passes on the clamped position, so the host's cursor and mouse_state agree.
  host_pointer_moved(mouse_state.x, mouse_state.y);
}

// State, presses since the last query and last press position of one button.
static void button_press(int button, int16_t* state, int16_t* count, int16_t* x, int16_t* y) {
  host_poll(false);
  bool r = mouse_state.resident;
  store(state, r ? button_state(button) : 0);
  store(count, r ? static_cast<int16_t>(mouse_state.presses[button]) : 0);
  store(x, r ? mouse_state.press_x[button] : 0);
  store(y, r ? mouse_state.press_y[button] : 0);
  // Cleared even when count is null; the position of the last press stays for later queries.
  mouse_state.presses[button] = 0;
}

void mouse_left_press(int16_t* state, int16_t* count, int16_t* x, int16_t* y) {
  button_press(LEFT, state, count, x, y);
}

void mouse_right_press(int16_t* state, int16_t* count, int16_t* x, int16_t* y) {
  button_press(RIGHT, state, count, x, y);
}

// True when the wait must end without a change: no driver, or the end was asked for.
// A sky asked for ends it too, so that the program can show it.
static bool wait_over() {
  return !mouse_state.resident || end_requested || sky_request != NO_SKY_REQUEST;
}

// Stores value through p when p is watched and the value differs; true when it did.
static bool take_change(int16_t* p, int16_t value) {
  if (!p || *p == value) return false;
  *p = value;
  return true;
}

void mouse_wait_change(int16_t* x, int16_t* y, int16_t* left, int16_t* right) {
  host_poll(false);
  if (!x && !y && !left && !right) return;
  for (;;) {
    if (wait_over() || redraw_requested) return;  // the program takes the redraw at its wait
    bool changed = take_change(x, mouse_state.x);
    changed |= take_change(y, mouse_state.y);
    changed |= take_change(left, button_state(LEFT));
    changed |= take_change(right, button_state(RIGHT));
    if (changed) return;
    if ((left || right) && entry_waiting()) return;  // a typed entry ends a wait for a button
    host_poll(true);
  }
}

void mouse_wait_release() {
  host_poll(false);
  while (!wait_over() && (mouse_state.down[LEFT] || mouse_state.down[RIGHT])) host_poll(true);
}
