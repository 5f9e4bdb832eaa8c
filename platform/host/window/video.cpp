// The window's video and where the picture lies in it (see platform/host/window/video.h).
#include "platform/host/window/video.h"

#include "platform/host/text/cmdline.h"  // SCALE_MAX

// Converts between window coordinates, output pixels and screen pixels, and holds the window's
// size in bounds. Both conversions ask picture_geometry afresh on each call, so a resize leaves no
// old scale or offset behind.
WindowVideo window_video;

PictureGeometry picture_geometry() {
  PictureGeometry g;
  SDL_GetRendererOutputSize(window_video.renderer, &g.out_w, &g.out_h);
  SDL_GetWindowSize(window_video.window, &g.win_w, &g.win_h);
  // The window's size is a divisor in window_to_screen; taking the output's size instead makes the
  // ratio one to one.
  if (g.win_w <= 0 || g.win_h <= 0) g.win_w = g.out_w, g.win_h = g.out_h;
  // An output of 1500 x 900 gives min(2, 2) = 2: a 1280 x 800 picture at (110, 50).
  g.scale = SDL_max(1, SDL_min(g.out_w / SCREEN_W, g.out_h / SCREEN_H));
  g.rect.w = SCREEN_W * g.scale;
  g.rect.h = SCREEN_H * g.scale;
  g.rect.x = (g.out_w - g.rect.w) / 2;
  g.rect.y = (g.out_h - g.rect.h) / 2;
  return g;
}

void window_to_screen(int wx, int wy, int* sx, int* sy) {
  PictureGeometry g = picture_geometry();
  int64_t ox = static_cast<int64_t>(wx) * g.out_w / g.win_w;
  int64_t oy = static_cast<int64_t>(wy) * g.out_h / g.win_h;
  int64_t x = (ox - g.rect.x) / g.scale, y = (oy - g.rect.y) / g.scale;
  if (ox < g.rect.x) x = 0;
  if (oy < g.rect.y) y = 0;
  *sx = static_cast<int>(SDL_clamp(x, 0, SCREEN_W - 1));
  *sy = static_cast<int>(SDL_clamp(y, 0, SCREEN_H - 1));
}

void screen_to_window(int sx, int sy, int* wx, int* wy) {
  PictureGeometry g = picture_geometry();
  // Half a scale step aims at the square's middle: at scale 2 and offset 110, sx 10 gives 131,
  // which window_to_screen's division brings back to 10.
  int64_t ox = g.rect.x + static_cast<int64_t>(sx) * g.scale + g.scale / 2;
  int64_t oy = g.rect.y + static_cast<int64_t>(sy) * g.scale + g.scale / 2;
  *wx = static_cast<int>(ox * g.win_w / g.out_w);
  *wy = static_cast<int>(oy * g.win_h / g.out_h);
}

void largest_window(int* w, int* h) {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_video.window), &display) != 0)
    display = SDL_Rect{0, 0, SCREEN_W * SCALE_MAX, SCREEN_H * SCALE_MAX};
  *w = SDL_max(display.w, SCREEN_W);
  *h = SDL_max(display.h, SCREEN_H);
}

bool keep_size_in_bounds(int w, int h) {
  if (SDL_GetWindowFlags(window_video.window) & SDL_WINDOW_FULLSCREEN) return true;
  int max_w, max_h;
  largest_window(&max_w, &max_h);
  // Each side is clamped alone: 500 x 900 on a 1920 x 1080 display becomes 640 x 900.
  int kept_w = SDL_clamp(w, SCREEN_W, max_w), kept_h = SDL_clamp(h, SCREEN_H, max_h);
  if (kept_w == w && kept_h == h) return true;
  SDL_SetWindowSize(window_video.window, kept_w, kept_h);
  return false;
}
