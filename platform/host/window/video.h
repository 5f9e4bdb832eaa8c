// The window's video: SDL's window, its renderer and the 640 x 400 texture, where the picture
// lies in the window (a whole-number scale, centred, black around it), and the window's size
// held within bounds. The window host's other files stand on this one; it is opened and
// closed by platform/host/window/window.cpp.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/machine_io.h"

// The window and what draws into it; null before window_open (platform/host/window/window.h)
// and after window_close.
struct WindowVideo {
  SDL_Window* window;
  SDL_Renderer* renderer;
  SDL_Texture* texture;                 // the 640 x 400 picture
  uint8_t frame_rgb[SCREEN_RGB_BYTES];  // the picture with the pointer, as the person sees it
};
extern WindowVideo window_video;

// Where the picture lies in the window.
struct PictureGeometry {
  int win_w, win_h;  // the window in window coordinates (those of its mouse events)
  int out_w, out_h;  // the renderer's output in pixels (finer on high-density displays)
  SDL_Rect rect;     // the picture in output pixels: whole-number scale, centred
  int scale;         // output pixels per screen pixel, at least 1
};
PictureGeometry picture_geometry();

// Window coordinates to screen pixels, through the scale and the letterbox, clamped to the
// screen.
void window_to_screen(int wx, int wy, int* sx, int* sy);

// Screen pixel (sx, sy) to the window coordinates of the middle of its square.
void screen_to_window(int sx, int sy, int* wx, int* wy);

// The largest window: the whole area of the display it is on (never less than the picture),
// or SCALE_MAX times the picture where the display does not say.
void largest_window(int* w, int* h);

// A window made smaller than the picture would crop it, one made larger than the display
// would take more memory than there may be to draw it: it is given back the size within
// bounds, and nothing is drawn at the size it had. (A window manager keeps to the minimum and
// maximum sizes set at opening; a bare X server does not.) Returns true when the size was
// within bounds.
bool keep_size_in_bounds(int w, int h);
