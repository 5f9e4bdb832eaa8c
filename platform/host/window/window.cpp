// The window host on SDL2: the only file of the project that includes SDL.
//
// The picture is composed by the machine (shown page, palette, text screen), the pointer is
// drawn over a copy of it here, and the copy goes to a 640 x 400 streaming texture that is
// scaled by a whole number and centred in the window, black around it. The person's mouse
// goes into the hosts' event queue beside the script's and reaches the machine from there.
#include "platform/host/window/window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "platform/graphics_memory.h"
#include "platform/host/files/gif_recording.h"
#include "platform/host/files/output.h"
#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/pointer.h"
#include "platform/host/pacing/recorder.h"
#include "platform/host/pacing/script_player.h"
#include "platform/host/text/readout_text.h"
#include "platform/machine_io.h"
#include "platform/program.h"

constexpr int DEFAULT_REFRESH_HZ = 60;  // when the display does not say its refresh rate
constexpr int IDLE_WAKE_MS = 1000;      // longest sleep while the program waits for the mouse
constexpr int CHANGES_PER_EVENT = 2;    // a button event queues a move and the button
constexpr int TITLE_MAX = READOUT_TEXT_MAX + quote_room(QUOTE_PATH_BYTES) + 64;  // bytes of the
                                                                                 // longest title
// The label beside the pointer (F10): the read-out a part a line, white on a dark box, in
// DejaVu Sans (fonts-dejavu-core; the path is found when the program is built).
constexpr const char* LABEL_FONT = ORB_LABEL_FONT;
constexpr int LABEL_POINTS_PER_SCALE = 7;  // the font's size: 7 points a screen pixel's scale,
constexpr int LABEL_POINTS_MIN = 11;       // held to 11..40, so that it reads at scale 1 and
constexpr int LABEL_POINTS_MAX = 40;       // stays small full screen
constexpr int LABEL_PADDING = 4;           // output pixels around the text
constexpr uint8_t LABEL_BOX_ALPHA = 200;   // the box's opacity over the picture
const SDL_Color LABEL_TEXT_COLOUR = {255, 255, 255, SDL_ALPHA_OPAQUE};
// The title while the window holds the picture the program kept.
constexpr const char* KEPT_PICTURE_TITLE = "ORB (ended: a click or a key closes the window)";

static SDL_Window* window;                   // the window, or null before window_open
static SDL_Renderer* renderer;               // draws into the window
static SDL_Texture* texture;                 // the 640 x 400 picture
static uint8_t frame_rgb[SCREEN_RGB_BYTES];  // the picture with the pointer
static uint64_t refresh_ticks;               // one display refresh in performance-counter ticks
static uint64_t hold_ticks;                  // least time a picture stays before the next present:
                                             // one refresh, or 3/4 of one where the present itself
                                             // waits for the display's refresh (vsync)
static uint64_t last_present;                // performance counter at the last present (0: none)
static bool picture_stale = true;            // the program may have changed the screen since the
                                             // last present (it ran since a poll returned)
static bool close_asked;                     // the person closed the window; the run ends at the
                                             // next poll where a change could be handed over
static SDL_Rect windowed_place;              // where the window stood before Alt+Enter made it
                                             // full screen
static char readout[READOUT_TEXT_MAX];       // what lies under the pointer, as the title shows
                                             // it; "" off the sky or while the person's
                                             // pointer is outside the window
static bool holding_kept_picture;            // the program has ended and the window holds the
                                             // picture it kept
static char title_shown[TITLE_MAX];          // the window's title as last set

// The label beside the pointer (F10).
struct PointerLabel {
  bool shown;                         // F10 has switched it on
  bool font_failed;                   // the font could not be opened: said once, no label
  TTF_Font* font;                     // opened at the first F10; null before
  int points;                         // the font's size now
  char text[READOUT_TEXT_MAX];        // the read-out a part a line; "" when there is none
  char drawn_text[READOUT_TEXT_MAX];  // the text texture holds
  int drawn_points;                   // the size texture was drawn at
  SDL_Texture* texture;               // drawn_text, white on transparent; null before
  int w, h;                           // its size in output pixels
  int px, py;                         // the machine's pointer at the last present, screen pixels
};
static PointerLabel label;

#if defined(ORB_SANITIZE)
// The sanitizer build runs in a window as it is: what the system's D-Bus library keeps until
// the process ends is not reported as a leak, and the suppression is not reported either.
// Our own code is not suppressed. LSAN_OPTIONS in the environment still wins.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// SDL's software renderer asks for a frame buffer of the window's size whenever it changes, before
// the host can hold the size to the display: for a window larger than memory the request fails
// and SDL carries on, as with the C library's allocator, instead of ending the run.
// ASAN_OPTIONS in the environment still wins.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

// Where the picture lies in the window.
struct PictureGeometry {
  int win_w, win_h;  // the window in window coordinates (those of its mouse events)
  int out_w, out_h;  // the renderer's output in pixels (finer on high-density displays)
  SDL_Rect rect;     // the picture in output pixels: whole-number scale, centred
  int scale;         // output pixels per screen pixel, at least 1
};

static PictureGeometry picture_geometry() {
  PictureGeometry g;
  SDL_GetRendererOutputSize(renderer, &g.out_w, &g.out_h);
  SDL_GetWindowSize(window, &g.win_w, &g.win_h);
  if (g.win_w <= 0 || g.win_h <= 0) g.win_w = g.out_w, g.win_h = g.out_h;
  g.scale = SDL_max(1, SDL_min(g.out_w / SCREEN_W, g.out_h / SCREEN_H));
  g.rect.w = SCREEN_W * g.scale;
  g.rect.h = SCREEN_H * g.scale;
  g.rect.x = (g.out_w - g.rect.w) / 2;
  g.rect.y = (g.out_h - g.rect.h) / 2;
  return g;
}

// Opens the label's font at the first F10; false (said once on standard error) where it
// cannot be opened.
static bool open_label_font() {
  if (label.font != nullptr) return true;
  if (label.font_failed) return false;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    label.font_failed = true;
  } else {
    label.points = LABEL_POINTS_MIN;
    label.font = TTF_OpenFont(LABEL_FONT, label.points);
    label.font_failed = label.font == nullptr;
  }
  if (label.font_failed)
    std::fprintf(stderr, "orb: the label's font %s cannot be opened (%.120s); no label\n",
                 LABEL_FONT, TTF_GetError());
  return !label.font_failed;
}

// Draws the label beside the pointer, over the picture and the black around it: right of the
// arrow and below its tip, or to its left and above where the window ends. Its text is drawn
// again only when it or the scale changes.
static void render_label(const PictureGeometry& g) {
  if (!label.shown || label.text[0] == 0 || !open_label_font()) return;
  const int points =
      SDL_clamp(LABEL_POINTS_PER_SCALE * g.scale, LABEL_POINTS_MIN, LABEL_POINTS_MAX);
  if (label.texture == nullptr || points != label.drawn_points ||
      std::strcmp(label.text, label.drawn_text) != 0) {
    if (label.texture != nullptr) SDL_DestroyTexture(label.texture);
    label.texture = nullptr;
    if (points != label.points && TTF_SetFontSize(label.font, points) == 0) label.points = points;
    SDL_Surface* text =
        TTF_RenderUTF8_Blended_Wrapped(label.font, label.text, LABEL_TEXT_COLOUR, 0);
    if (text == nullptr) return;
    label.texture = SDL_CreateTextureFromSurface(renderer, text);
    label.w = text->w;
    label.h = text->h;
    SDL_FreeSurface(text);
    if (label.texture == nullptr) return;
    std::snprintf(label.drawn_text, sizeof label.drawn_text, "%s", label.text);
    label.drawn_points = points;
  }
  const int tip_x = g.rect.x + label.px * g.scale, tip_y = g.rect.y + label.py * g.scale;
  SDL_Rect box = {tip_x + POINTER_W * g.scale, tip_y + g.scale * POINTER_H / 2,
                  label.w + 2 * LABEL_PADDING, label.h + 2 * LABEL_PADDING};
  if (box.x + box.w > g.out_w) box.x = tip_x - box.w - LABEL_PADDING;
  if (box.y + box.h > g.out_h) box.y = tip_y - box.h - LABEL_PADDING;
  box.x = SDL_max(box.x, 0);
  box.y = SDL_max(box.y, 0);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, LABEL_BOX_ALPHA);
  SDL_RenderFillRect(renderer, &box);
  const SDL_Rect text = {box.x + LABEL_PADDING, box.y + LABEL_PADDING, label.w, label.h};
  SDL_RenderCopy(renderer, label.texture, nullptr, &text);
}

// Draws the texture letterboxed, the label over it, and presents it.
static void render_texture() {
  PictureGeometry g = picture_geometry();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &g.rect);
  render_label(g);
  SDL_RenderPresent(renderer);
  last_present = SDL_GetPerformanceCounter();
}

// The program's name with the sky it shows.
static const char* sky_title() { return host_title_name(host_options.sky); }

// The window's title, the one place it is made: the program's name, while a GIF is recorded
// that it is and into which file, then what lies under the pointer; or, once the program has
// ended, what the kept picture waits for. Set only when it
// changes.
static void show_title() {
  char title[TITLE_MAX];
  if (holding_kept_picture) readout[0] = 0;
  char gif[quote_room(QUOTE_PATH_BYTES)] = "";
  if (gif_recording_active() && !holding_kept_picture) {
    char name[quote_room(QUOTE_PATH_BYTES)];
    std::snprintf(gif, sizeof gif, " (recording %s)",
                  message_quote(gif_recording.name, QUOTE_PATH_BYTES, name, sizeof name));
  }
  std::snprintf(title, sizeof title, "%s%s%s%s",
                holding_kept_picture ? KEPT_PICTURE_TITLE : sky_title(), gif,
                readout[0] != 0 ? TITLE_SEPARATOR : "", readout);
  if (std::strcmp(title, title_shown) == 0) return;
  SDL_SetWindowTitle(window, title);
  std::snprintf(title_shown, sizeof title_shown, "%s", title);
}

// Reads what lies under the machine's pointer at (px, py), in the picture the program last
// drew, while the person's pointer is in the window, and shows it in the title.
static void read_pointer(int px, int py) {
  readout[0] = 0;
  label.text[0] = 0;
  label.px = px;
  label.py = py;
  if (SDL_GetMouseFocus() == window) {
    PointerReadout r;
    program_pointer_readout(px, py, &r);
    readout_text(r, TITLE_SEPARATOR, readout, sizeof readout);
    if (label.shown) readout_text(r, "\n", label.text, sizeof label.text);
  }
  show_title();
}

// Composes the picture as it is now, with the pointer while the program shows it, and
// presents it once the picture before has stayed one display refresh.
static void present_picture() {
  machine_compose_rgb(frame_rgb);
  int px, py;
  bool shown;
  machine_pointer(&px, &py, &shown);
  if (shown) pointer_draw(frame_rgb, px, py);
  read_pointer(px, py);
  SDL_UpdateTexture(texture, nullptr, frame_rgb, SCREEN_W * RGB_BYTES);
  if (last_present != 0) {
    uint64_t due = last_present + hold_ticks;
    uint64_t now = SDL_GetPerformanceCounter();
    uint64_t freq = SDL_GetPerformanceFrequency();
    if (now < due) SDL_Delay(static_cast<Uint32>(((due - now) * 1000 + freq - 1) / freq));
  }
  render_texture();
  picture_stale = false;
}

// Window coordinates to screen pixels, through the scale and the letterbox, clamped to the
// screen.
static void window_to_screen(int wx, int wy, int* sx, int* sy) {
  PictureGeometry g = picture_geometry();
  int64_t ox = static_cast<int64_t>(wx) * g.out_w / g.win_w;
  int64_t oy = static_cast<int64_t>(wy) * g.out_h / g.win_h;
  int64_t x = (ox - g.rect.x) / g.scale, y = (oy - g.rect.y) / g.scale;
  if (ox < g.rect.x) x = 0;
  if (oy < g.rect.y) y = 0;
  *sx = static_cast<int>(SDL_clamp(x, 0, SCREEN_W - 1));
  *sy = static_cast<int>(SDL_clamp(y, 0, SCREEN_H - 1));
}

// Screen pixel (sx, sy) to the window coordinates of the middle of its square.
static void screen_to_window(int sx, int sy, int* wx, int* wy) {
  PictureGeometry g = picture_geometry();
  int64_t ox = g.rect.x + static_cast<int64_t>(sx) * g.scale + g.scale / 2;
  int64_t oy = g.rect.y + static_cast<int64_t>(sy) * g.scale + g.scale / 2;
  *wx = static_cast<int>(ox * g.win_w / g.out_w);
  *wy = static_cast<int>(oy * g.win_h / g.out_h);
}

// The largest window: the whole area of the display it is on (never less than the picture),
// or SCALE_MAX times the picture where the display does not say.
static void largest_window(int* w, int* h) {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0)
    display = SDL_Rect{0, 0, SCREEN_W * SCALE_MAX, SCREEN_H * SCALE_MAX};
  *w = SDL_max(display.w, SCREEN_W);
  *h = SDL_max(display.h, SCREEN_H);
}

// A window made smaller than the picture would crop it, one made larger than the display
// would take more memory than there may be to draw it: it is given back the size within
// bounds, and nothing is drawn at the size it had. (A window manager keeps to the minimum and
// maximum sizes set at opening; a bare X server does not.) Returns true when the size was
// within bounds.
static bool keep_size_in_bounds(int w, int h) {
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) return true;
  int max_w, max_h;
  largest_window(&max_w, &max_h);
  int kept_w = SDL_clamp(w, SCREEN_W, max_w), kept_h = SDL_clamp(h, SCREEN_H, max_h);
  if (kept_w == w && kept_h == h) return true;
  SDL_SetWindowSize(window, kept_w, kept_h);
  return false;
}

constexpr int SWITCH_SETTLE_MS = 250;  // a full-screen switch is given this long to take effect
                                       // on the display before the next one is made

static uint64_t switch_settled_at;  // performance counter when the last switch has taken effect
static bool switch_waiting;         // an Alt+Enter came while the last switch took effect

// Gives the window the display's whole area (or its place before) and makes it full screen
// (or not). The place is set as well as the mode: a window manager makes a window full screen
// by itself, a bare X server has none and would leave it at its size.
static void toggle_fullscreen() {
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

// Alt+Enter: switches at once, or once the last switch has taken effect. The requests of one
// switch must not cross those of the next on their way to the display: where they do (keys
// pressed in a storm, no window manager) the window ends at one size while SDL takes it for
// another, and the picture and the clicks are placed for the wrong one. Presses that come
// while a switch takes effect cancel out in pairs.
static void ask_switch() {
  if (SDL_GetPerformanceCounter() < switch_settled_at)
    switch_waiting = !switch_waiting;
  else
    toggle_fullscreen();
}

// Makes the switch that waited once the last one has taken effect. Returns how long a wait for
// events may last: timeout_ms, or less while a switch waits.
static int settle_switch(int timeout_ms) {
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

// F10: the label beside the pointer on or off, at once.
static void toggle_label() {
  label.shown = !label.shown;
  int px = label.px, py = label.py;
  read_pointer(px, py);
  render_texture();
}

// The host's own keys; the program reads no keyboard. A key held down acts once. Returns
// whether k is one of them.
static bool take_key(const SDL_KeyboardEvent& k) {
  SDL_Keycode key = k.keysym.sym;
  bool alt_enter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT) != 0;
  if (!alt_enter && key != SDLK_F12 && key != SDLK_F11 && key != SDLK_F10) return false;
  if (k.repeat != 0) return true;
  if (alt_enter) {
    ask_switch();
  } else if (key == SDLK_F12) {
    host_write_numbered_picture(frame_rgb);  // what the person sees
  } else if (key == SDLK_F11) {
    gif_recording_toggle();
    show_title();
  } else {
    toggle_label();
  }
  return true;
}

// Takes one SDL event in: the person's mouse goes into the event queue, the host's keys act,
// closing the window asks for the end of the run.
static void take_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: close_asked = true; break;
    case SDL_KEYDOWN: take_key(e.key); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
        readout[0] = 0;  // the pointer has left: nothing of the sky is under it
        label.text[0] = 0;
        show_title();
        render_texture();
      }
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
           keep_size_in_bounds(e.window.data1, e.window.data2)))
        render_texture();
      break;
    case SDL_MOUSEMOTION: {
      int x, y;
      window_to_screen(e.motion.x, e.motion.y, &x, &y);
      queue_person_move(x, y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button;
      if (e.button.button == SDL_BUTTON_LEFT)
        button = MOUSE_LEFT;
      else if (e.button.button == SDL_BUTTON_RIGHT)
        button = MOUSE_RIGHT;
      else
        break;
      int x, y;
      window_to_screen(e.button.x, e.button.y, &x, &y);
      queue_person_move(x, y);
      queue_button(button, e.type == SDL_MOUSEBUTTONDOWN, true);
      break;
    }
    default: break;
  }
}

// Takes in the events SDL has, as far as the event queue has room; the rest wait in SDL's
// own queue for a later poll.
static void pump_events() {
  settle_switch(0);
  SDL_Event e;
  while (queue_room() >= CHANGES_PER_EVENT && SDL_PollEvent(&e)) take_event(e);
}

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
#if defined(ORB_SANITIZE)
  // Under the sanitizers SDL draws without OpenGL: the GL driver that Mesa loads and unloads
  // leaves allocations that LeakSanitizer can no longer name, so no suppression could match.
  // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still win.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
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
  window = SDL_CreateWindow(sky_title(), place.x, place.y, place.w, place.h, flags);
  std::snprintf(title_shown, sizeof title_shown, "%s", sky_title());
  if (window != nullptr) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  }
  if (renderer != nullptr)
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                SCREEN_W, SCREEN_H);
  if (texture == nullptr) {
    no_window(err);
    window_close();
    return false;
  }
  SDL_SetWindowMinimumSize(window, SCREEN_W, SCREEN_H);
  int max_w, max_h;
  largest_window(&max_w, &max_h);
  SDL_SetWindowMaximumSize(window, max_w, max_h);
  SDL_ShowCursor(SDL_DISABLE);  // the machine's pointer is drawn instead
  SDL_DisplayMode mode;
  int hz = DEFAULT_REFRESH_HZ;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
      mode.refresh_rate > 0)
    hz = mode.refresh_rate;
  refresh_ticks = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(hz);
  // With vsync the present waits for the refresh; the hold only keeps a display that does not
  // honour it from showing pages faster, and is short enough never to miss a refresh.
  SDL_RendererInfo info;
  bool vsync =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  hold_ticks = vsync ? refresh_ticks * 3 / 4 : refresh_ticks;
  std::memset(frame_rgb, 0, sizeof frame_rgb);
  SDL_UpdateTexture(texture, nullptr, frame_rgb, SCREEN_W * RGB_BYTES);
  render_texture();
  return true;
}

void window_close() {
  if (label.texture != nullptr) SDL_DestroyTexture(label.texture);
  if (label.font != nullptr) TTF_CloseFont(label.font);
  if (TTF_WasInit() != 0) TTF_Quit();
  label = PointerLabel{};
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  close_asked = false;
  windowed_place = SDL_Rect{};
  readout[0] = 0;
  holding_kept_picture = false;
  SDL_Quit();
}

// Whether a key pressed on the kept picture is a modifier alone (the Alt of Alt+Enter): no
// key yet.
static bool modifier_alone(const SDL_KeyboardEvent& k) {
  switch (k.keysym.sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK: return true;
    default: return false;
  }
}

void window_hold_kept_picture() {
  if (window == nullptr || close_asked || !machine_picture_kept()) return;
  present_picture();  // the exit sequence's picture; the pointer is hidden by then
  holding_kept_picture = true;
  show_title();
  // What the person did before the picture was kept (a second click on 了解) closes nothing.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  SDL_ShowCursor(SDL_ENABLE);  // the program's pointer is gone; the person's own comes back
  for (;;) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, settle_switch(IDLE_WAKE_MS))) continue;
    switch (e.type) {
      case SDL_QUIT:
      case SDL_MOUSEBUTTONDOWN: return;
      case SDL_KEYDOWN:
        // The host's own keys keep their use; any other key closes the window.
        if (!take_key(e.key) && !modifier_alone(e.key) && e.key.repeat == 0) return;
        break;
      case SDL_WINDOWEVENT: take_event(e); break;
      default: break;
    }
  }
}

void window_show_page() {
  script_frame_passed();
  present_picture();
}

// Closing the window is the person's way to end the program: at the first poll where a change
// of the person's could be handed over (so that a recording ends at the same picture), the
// screen as it is then is what the end-of-run files show, and the program leaves through its
// exit sequence. Returns true when the run ended here.
static bool end_on_close(bool wait) {
  if (!close_asked || machine_end_requested() || !queue_taken_in(wait)) return false;
  recorder_poll(script_player.started);  // the change before is taken in (above)
  host_end_run();
  machine_request_end();
  return true;
}

void window_poll(bool wait) {
  pump_events();
  if (end_on_close(wait)) return;
  PollFeed feed = shared_host_poll(wait);
  if (feed.delivered || !wait || machine_end_requested()) {
    picture_stale = true;  // the program runs on before it asks again
    return;
  }
  // The program waits: show what it has drawn since the last picture, then sleep until
  // something happens (or, while a "frames N" step holds the script, one refresh).
  if (picture_stale) present_picture();
  bool frames_wait = feed.play == PLAY_FRAMES;
  int timeout_ms = frames_wait
                       ? static_cast<int>(refresh_ticks * 1000 / SDL_GetPerformanceFrequency())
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
  if (window == nullptr || SDL_GetMouseFocus() != window) return;
  int wx, wy;
  screen_to_window(x, y, &wx, &wy);
  SDL_WarpMouseInWindow(window, wx, wy);
}
