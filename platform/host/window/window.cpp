// The window host on SDL2: the window opened and closed, its poll and its page flips. The
// window's parts, each a file of this folder:
//   video.cpp         SDL's window, renderer and texture, where the picture lies in them
//   present.cpp       the picture presented, at the display's pace
//   title.cpp         the title
//   readout.cpp       what lies under the pointer, for the title and the label
//   label.cpp         F10's label beside the pointer
//   fullscreen.cpp    Alt+Enter and the settle timer between switches
//   keys.cpp          the window's own keys: what each does
//   type_in_box.cpp   F2's and F4's boxes for a typed date-time and latitude
//   events.cpp        the person's mouse into the event queue, the window closed
//   kept_picture.cpp  the picture the program kept, shown after it ended
//   sanitizer.cpp     the sanitizer build's settings for a window
// These are the only files of the project that include SDL.
//
// The picture is composed by the machine (shown page, palette, text screen), the pointer is
// drawn over a copy of it, and the copy goes to a 640 x 400 streaming texture that is scaled
// by a whole number and centred in the window, black around it. The person's mouse goes into
// the hosts' event queue beside the script's and reaches the machine from there.
#include "platform/host/window/window.h"

#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/script_player.h"
#include "platform/host/window/events.h"
#include "platform/host/window/fullscreen.h"
#include "platform/host/window/label.h"
#include "platform/host/window/present.h"
#include "platform/host/window/sanitizer.h"
#include "platform/host/window/title.h"
#include "platform/host/window/type_in_box.h"
#include "platform/host/window/video.h"
#include "platform/machine_io.h"

// Starts SDL's video on a display a person can see. SDL falls back to drivers that draw
// nowhere ("offscreen", "dummy") when there is no display; those are taken only when
// SDL_VIDEODRIVER names them. Wayland is not tried without XDG_RUNTIME_DIR, where its library
// would only print a complaint.
static bool start_video() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
    const char* name = SDL_GetVideoDriver(i);
    if (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0 ||
        std::strcmp(name, "evdev") == 0)
      continue;
    if (std::strcmp(name, "wayland") == 0 && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  SDL_SetError("no display found");
  return false;
}

// The scale the window opens at: the asked one, held to the largest whole scale whose window
// fits the usable part of the display (at least 1), and said so.
static int scale_that_fits(int asked) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
  int fits = SDL_max(1, SDL_min(usable.w / SCREEN_W, usable.h / SCREEN_H));
  if (asked <= fits) return asked;
  std::fprintf(stderr,
               "orb: the display shows %d x %d pixels: the window opens at scale %d, not %d\n",
               usable.w, usable.h, fits, asked);
  return fits;
}

// The one line that says why no window opened, with SDL's reason. Returns false.
static bool no_window(char err[MESSAGE_MAX]) {
  std::snprintf(err, MESSAGE_MAX,
                "no window can be opened (%.120s); run with --headless to go without one",
                SDL_GetError());
  return false;
}

bool window_open(char err[MESSAGE_MAX]) {
  sanitizer_video_hints();
  // The title is UTF-8 ("α Ori"): X's conversion of it to the window's title properties goes
  // through the locale's character set, which must then be UTF-8. Only LC_CTYPE is set:
  // numbers are still written as the C locale writes them.
  if (std::setlocale(LC_CTYPE, "") == nullptr ||
      std::strstr(std::setlocale(LC_CTYPE, nullptr), "UTF-8") == nullptr)
    std::setlocale(LC_CTYPE, "C.UTF-8");
  // A click that focuses the window is a click for the program too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!start_video()) {
    no_window(err);
    SDL_Quit();
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  SDL_Rect place;
  if (host_options.fullscreen) {
    // The window is given the display's whole area before it is made full screen: a window
    // manager makes it full screen anyway, but a bare X server has none and would leave it
    // at its windowed size while SDL takes it for the display's, placing the picture (and
    // the clicks) off by the difference.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_GetDisplayBounds(0, &place) != 0)
      place = SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                       static_cast<int>(SDL_WINDOWPOS_CENTERED), SCREEN_W * host_options.scale,
                       SCREEN_H * host_options.scale};
  } else {
    int scale = scale_that_fits(host_options.scale);
    place = SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                     static_cast<int>(SDL_WINDOWPOS_CENTERED), SCREEN_W * scale, SCREEN_H * scale};
  }
  WindowVideo& v = window_video;
  v.window = SDL_CreateWindow(title_name(), place.x, place.y, place.w, place.h, flags);
  std::snprintf(window_title.shown, sizeof window_title.shown, "%s", title_name());
  if (v.window != nullptr) {
    v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (v.renderer == nullptr) v.renderer = SDL_CreateRenderer(v.window, -1, 0);
  }
  if (v.renderer != nullptr)
    v.texture = SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                  SCREEN_W, SCREEN_H);
  if (v.texture == nullptr) {
    no_window(err);
    window_close();
    return false;
  }
  SDL_SetWindowMinimumSize(v.window, SCREEN_W, SCREEN_H);
  int max_w, max_h;
  largest_window(&max_w, &max_h);
  SDL_SetWindowMaximumSize(v.window, max_w, max_h);
  SDL_ShowCursor(SDL_DISABLE);  // the machine's pointer is drawn instead
  present_start();
  return true;
}

void window_close() {
  box_close();
  label_close();
  WindowVideo& v = window_video;
  if (v.texture != nullptr) SDL_DestroyTexture(v.texture);
  if (v.renderer != nullptr) SDL_DestroyRenderer(v.renderer);
  if (v.window != nullptr) SDL_DestroyWindow(v.window);
  v.texture = nullptr;
  v.renderer = nullptr;
  v.window = nullptr;
  events_reset();
  fullscreen_reset();
  window_title.readout[0] = 0;
  window_title.kept_picture = false;
  SDL_Quit();
}

void window_show_page() {
  script_frame_passed();
  present_picture();
}

void window_poll(bool wait) {
  pump_events();
  if (end_on_close(wait)) return;
  PollFeed feed = shared_host_poll(wait);
  if (feed.delivered || !wait || machine_end_requested()) {
    window_pace.picture_stale = true;  // the program runs on before it asks again
    return;
  }
  // The program waits: show what it has drawn since the last picture, then sleep until
  // something happens (or, while a "frames N" step holds the script, one refresh).
  if (window_pace.picture_stale) present_picture();
  bool frames_wait = feed.play == PLAY_FRAMES;
  int timeout_ms =
      frames_wait
          ? static_cast<int>(window_pace.refresh_ticks * 1000 / SDL_GetPerformanceFrequency())
          : IDLE_WAKE_MS;
  int wait_ms = settle_switch(timeout_ms);  // shorter while a full-screen switch waits
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, wait_ms))
    take_event(e);
  else if (frames_wait && wait_ms == timeout_ms)
    script_frame_passed();
  end_on_close(wait);
}

void window_pointer_moved(int x, int y) {
  if (window_video.window == nullptr || SDL_GetMouseFocus() != window_video.window) return;
  int wx, wy;
  screen_to_window(x, y, &wx, &wy);
  SDL_WarpMouseInWindow(window_video.window, wx, wy);
}
