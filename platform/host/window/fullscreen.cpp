// The full-screen switch and its settle timer (see platform/host/window/fullscreen.h).
#include "platform/host/window/fullscreen.h"

#include <cstdint>

#include "platform/host/pacing/host_state.h"
#include "platform/host/window/present.h"
#include "platform/host/window/video.h"

constexpr int SWITCH_SETTLE_MS = 250;  // a full-screen switch is given this long to take effect
                                       // on the display before the next one is made

static SDL_Rect windowed_place;     // where the window stood before Alt+Enter made it full screen
static uint64_t switch_settled_at;  // performance counter when the last switch has taken effect
static bool switch_waiting;         // an Alt+Enter came while the last switch took effect

// Gives the window the display's whole area (or its place before) and makes it full screen
// (or not). The place is set as well as the mode: a window manager makes a window full screen
// by itself, a bare X server has none and would leave it at its size.
static void toggle_fullscreen() {
  SDL_Window* window = window_video.window;
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
    SDL_GetWindowPosition(window, &windowed_place.x, &windowed_place.y);
    SDL_GetWindowSize(window, &windowed_place.w, &windowed_place.h);
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window, 0);
    if (windowed_place.w == 0) {  // opened full screen: back to the window it would have had
      int scale = host_options.scale;
      windowed_place =
          SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                   static_cast<int>(SDL_WINDOWPOS_CENTERED), SCREEN_W * scale, SCREEN_H * scale};
    }
    SDL_SetWindowSize(window, windowed_place.w, windowed_place.h);
    SDL_SetWindowPosition(window, windowed_place.x, windowed_place.y);
  }
  switch_settled_at =
      SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() * SWITCH_SETTLE_MS / 1000;
  render_texture();
}

void ask_switch() {
  if (SDL_GetPerformanceCounter() < switch_settled_at)
    switch_waiting = !switch_waiting;
  else
    toggle_fullscreen();
}

int settle_switch(int timeout_ms) {
  if (!switch_waiting) return timeout_ms;
  uint64_t now = SDL_GetPerformanceCounter();
  if (now >= switch_settled_at) {
    switch_waiting = false;
    toggle_fullscreen();
    return timeout_ms;
  }
  uint64_t left_ms = (switch_settled_at - now) * 1000 / SDL_GetPerformanceFrequency() + 1;
  return static_cast<int>(SDL_min(static_cast<uint64_t>(timeout_ms), left_ms));
}

void fullscreen_reset() { windowed_place = SDL_Rect{}; }
