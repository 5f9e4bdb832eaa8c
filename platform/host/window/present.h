// The window's presents and their pace: the picture a person sees (composed by the machine,
// the pointer drawn over a copy of it) goes to the texture, is drawn letterboxed with F10's
// label over it, and is presented once the picture before has stayed one display refresh.
#pragma once

#include <cstdint>

// The pace of the presents.
struct WindowPace {
  uint64_t refresh_ticks;  // one display refresh in performance-counter ticks
  uint64_t hold_ticks;     // least time a picture stays before the next present: one refresh,
                           // or 3/4 of one where the present itself waits for the display's
                           // refresh (vsync)
  uint64_t last_present;   // performance counter at the last present (0: none)
  bool picture_stale;      // the program may have changed the screen since the last present
                           // (it ran since a poll returned)
};
extern WindowPace window_pace;

// Takes the display's refresh rate and whether the renderer waits for it, and presents a
// black picture: the first present of a window just opened.
void present_start();

// Draws the texture letterboxed, the label over it, and presents it, at once.
void render_texture();

// Composes the picture as it is now, with the pointer while the program shows it, reads what
// lies under the pointer, and presents it once the picture before has stayed one display
// refresh.
void present_picture();
