// The window host on SDL2: the only file of the project that includes SDL.
//
// The picture is composed by the machine (shown page, palette, text screen), the pointer is
// drawn over a copy of it here, and the copy goes to a 640 x 400 streaming texture that is
// scaled by a whole number and centred in the window, black around it.
#include "platform/host_window.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/host.h"
#include "platform/host_headless.h"
#include "platform/host_output.h"
#include "platform/host_state.h"

constexpr int DEFAULT_REFRESH_HZ = 60;   // when the display does not say its refresh rate
constexpr int IDLE_WAKE_MS = 1000;       // longest sleep while the program waits for the mouse
constexpr int RGB_BYTES = 3;             // bytes a pixel of the picture

// The pointer the machine shows: an arrow with its hot spot at the top-left corner.
// 'X' outline (black), '.' inside (white), ' ' the picture shows through.
constexpr int POINTER_W = 11;
constexpr int POINTER_H = 17;
static const char* const POINTER_SHAPE[POINTER_H] = {
    "X          ",
    "XX         ",
    "X.X        ",
    "X..X       ",
    "X...X      ",
    "X....X     ",
    "X.....X    ",
    "X......X   ",
    "X.......X  ",
    "X........X ",
    "X.....XXXXX",
    "X..X..X    ",
    "X.X X..X   ",
    "XX  X..X   ",
    "X    X..X  ",
    "     X..X  ",
    "      XX   ",
};

// A mouse change read from SDL and not yet delivered to the machine.
struct PendingButton {
  bool pending;  // a button change waits for the next host_poll
  int button;    // 0 left, 1 right
  bool down;     // went down (true) or up
};

static SDL_Window* window;               // the window, or null before window_open
static SDL_Renderer* renderer;           // draws into the window
static SDL_Texture* texture;             // the 640 x 400 picture
static uint8_t frame_rgb[SCREEN_H * SCREEN_W * RGB_BYTES];  // the picture with the pointer
static uint64_t refresh_ticks;           // one display refresh in performance-counter ticks
static uint64_t hold_ticks;              // least time a picture stays before the next present:
                                         // one refresh, or 3/4 of one where the present itself
                                         // waits for the display's refresh (vsync)
static uint64_t last_present;            // performance counter at the last present (0: none)
static bool picture_stale = true;        // the program may have changed the screen since the
                                         // last present (it ran since a poll returned)
static int delivered_x = -1, delivered_y = -1;  // the pointer position last given to the machine
static PendingButton pending_button;     // a button change that waits behind a move

// Draws the pointer at (px, py) into frame_rgb, clipped to the screen.
static void draw_pointer(int px, int py) {
  for (int r = 0; r < POINTER_H; r++) {
    int y = py + r;
    if (y < 0 || y >= SCREEN_H) continue;
    for (int c = 0; c < POINTER_W; c++) {
      int x = px + c;
      char cell = POINTER_SHAPE[r][c];
      if (cell == ' ' || x < 0 || x >= SCREEN_W) continue;
      uint8_t v = cell == '.' ? 0xFF : 0x00;
      uint8_t* p = frame_rgb + (static_cast<size_t>(y) * SCREEN_W + x) * RGB_BYTES;
      p[0] = p[1] = p[2] = v;
    }
  }
}

// The picture's place in the renderer's output: whole-number scale, centred.
static SDL_Rect picture_rect(int out_w, int out_h) {
  int scale = SDL_min(out_w / SCREEN_W, out_h / SCREEN_H);
  if (scale < 1) scale = 1;
  SDL_Rect r;
  r.w = SCREEN_W * scale;
  r.h = SCREEN_H * scale;
  r.x = (out_w - r.w) / 2;
  r.y = (out_h - r.h) / 2;
  return r;
}

// Draws the texture letterboxed and presents it.
static void render_texture() {
  int out_w, out_h;
  SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
  SDL_Rect dst = picture_rect(out_w, out_h);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &dst);
  SDL_RenderPresent(renderer);
  last_present = SDL_GetPerformanceCounter();
}

// Composes the picture as it is now, with the pointer while the program shows it, and
// presents it once the picture before has stayed one display refresh.
static void present_picture() {
  machine_compose_rgb(frame_rgb);
  int px, py;
  bool shown;
  machine_pointer(&px, &py, &shown);
  if (shown) draw_pointer(px, py);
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
  int win_w, win_h, out_w, out_h;
  SDL_GetWindowSize(window, &win_w, &win_h);
  SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
  if (win_w <= 0 || win_h <= 0) win_w = out_w, win_h = out_h;
  // Output pixels may be finer than window coordinates on high-density displays.
  int64_t ox = static_cast<int64_t>(wx) * out_w / win_w;
  int64_t oy = static_cast<int64_t>(wy) * out_h / win_h;
  SDL_Rect r = picture_rect(out_w, out_h);
  int scale = r.w / SCREEN_W;
  int64_t x = (ox - r.x) / scale, y = (oy - r.y) / scale;
  if (ox < r.x) x = 0;
  if (oy < r.y) y = 0;
  *sx = static_cast<int>(SDL_clamp(x, 0, SCREEN_W - 1));
  *sy = static_cast<int>(SDL_clamp(y, 0, SCREEN_H - 1));
}

// Delivers a pointer position unless the machine already has it. True when delivered.
static bool deliver_move(int x, int y) {
  if (x == delivered_x && y == delivered_y) return false;
  delivered_x = x;
  delivered_y = y;
  mouse_host_move(x, y);
  return true;
}

// Handles one SDL event. True when it gave the machine a change (then the poll returns).
static bool handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // Closing the window is the person's way to end the program: the screen as it is now
      // is what the end-of-run files show, then the program leaves through its exit sequence.
      if (!machine_end_requested()) {
        host_end_run();
        mouse_host_end();
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        render_texture();
      return false;
    case SDL_MOUSEMOTION: {
      int x, y;
      window_to_screen(e.motion.x, e.motion.y, &x, &y);
      return deliver_move(x, y);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button;
      if (e.button.button == SDL_BUTTON_LEFT) button = 0;
      else if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
      else return false;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      int x, y;
      window_to_screen(e.button.x, e.button.y, &x, &y);
      if (deliver_move(x, y)) {
        // One change a poll: the button follows at the next one.
        pending_button = PendingButton{true, button, down};
      } else {
        mouse_host_button(button, down);
      }
      return true;
    }
    default:
      return false;
  }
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

bool window_open(char err[WINDOW_ERROR_MAX]) {
  // A click that focuses the window is a click for the program too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!start_video()) {
    std::snprintf(err, WINDOW_ERROR_MAX,
                  "no window can be opened (%.120s); run with --headless to go without one",
                  SDL_GetError());
    SDL_Quit();
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (host_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow("ORB", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            SCREEN_W * host_options.scale, SCREEN_H * host_options.scale, flags);
  if (window != nullptr) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  }
  if (renderer != nullptr)
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                SCREEN_W, SCREEN_H);
  if (texture == nullptr) {
    std::snprintf(err, WINDOW_ERROR_MAX,
                  "no window can be opened (%.120s); run with --headless to go without one",
                  SDL_GetError());
    window_close();
    return false;
  }
  SDL_SetWindowMinimumSize(window, SCREEN_W / 2, SCREEN_H / 2);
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
  bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  hold_ticks = vsync ? refresh_ticks * 3 / 4 : refresh_ticks;
  std::memset(frame_rgb, 0, sizeof frame_rgb);
  SDL_UpdateTexture(texture, nullptr, frame_rgb, SCREEN_W * RGB_BYTES);
  render_texture();
  return true;
}

void window_close() {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  SDL_Quit();
}

void window_show_page() {
  script_frame_passed();
  present_picture();
}

void window_poll(bool wait) {
  if (pending_button.pending) {
    pending_button.pending = false;
    mouse_host_button(pending_button.button, pending_button.down);
    picture_stale = true;
    return;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (handle_event(e)) {
      picture_stale = true;
      return;
    }
  if (wait) host_script_started = true;
  ScriptPlay play = PLAY_OUT;
  if (host_script_started && !machine_end_requested()) play = script_play(wait);
  if (play == PLAY_EVENT) {
    picture_stale = true;
    return;
  }
  if (!wait) {
    picture_stale = true;  // the program runs on before it asks again
    return;
  }
  // The program waits: show what it has drawn since the last picture, then sleep until
  // something happens (or, while a "frames N" step holds the script, one refresh).
  if (picture_stale) present_picture();
  bool frames_wait = play == PLAY_FRAMES;
  int timeout_ms = frames_wait
      ? static_cast<int>(refresh_ticks * 1000 / SDL_GetPerformanceFrequency())
      : IDLE_WAKE_MS;
  if (SDL_WaitEventTimeout(&e, timeout_ms)) {
    if (handle_event(e)) picture_stale = true;
  } else if (frames_wait) {
    script_frame_passed();
  }
}
