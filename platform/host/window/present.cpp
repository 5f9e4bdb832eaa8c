// The window's presents (see platform/host/window/present.h).
#include "platform/host/window/present.h"

#include <cstring>

#include "platform/host/pacing/pointer.h"
#include "platform/host/window/label.h"
#include "platform/host/window/readout.h"
#include "platform/host/window/type_in_box.h"
#include "platform/host/window/video.h"

constexpr int DEFAULT_REFRESH_HZ = 60;  // when the display does not say its refresh rate

WindowPace window_pace = {0, 0, 0, true};

void present_start() {
  WindowVideo& v = window_video;
  SDL_DisplayMode mode;
  int hz = DEFAULT_REFRESH_HZ;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(v.window), &mode) == 0 &&
      mode.refresh_rate > 0)
    hz = mode.refresh_rate;
  window_pace.refresh_ticks = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(hz);
  // With vsync the present waits for the refresh; the hold only keeps a display that does not
  // honour it from showing pages faster, and is short enough never to miss a refresh.
  SDL_RendererInfo info;
  bool vsync =
      SDL_GetRendererInfo(v.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  window_pace.hold_ticks = vsync ? window_pace.refresh_ticks * 3 / 4 : window_pace.refresh_ticks;
  std::memset(v.frame_rgb, 0, sizeof v.frame_rgb);
  SDL_UpdateTexture(v.texture, nullptr, v.frame_rgb, SCREEN_W * RGB_BYTES);
  render_texture();
}

void render_texture() {
  WindowVideo& v = window_video;
  PictureGeometry g = picture_geometry();
  SDL_SetRenderDrawBlendMode(v.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(v.renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(v.renderer);
  SDL_RenderCopy(v.renderer, v.texture, nullptr, &g.rect);
  label_render(g);
  box_render(g);
  SDL_RenderPresent(v.renderer);
  window_pace.last_present = SDL_GetPerformanceCounter();
}

void present_picture() {
  WindowVideo& v = window_video;
  PointerPlace p = pointer_compose(v.frame_rgb);
  read_pointer(p.x, p.y);
  SDL_UpdateTexture(v.texture, nullptr, v.frame_rgb, SCREEN_W * RGB_BYTES);
  if (window_pace.last_present != 0) {
    uint64_t due = window_pace.last_present + window_pace.hold_ticks;
    uint64_t now = SDL_GetPerformanceCounter();
    uint64_t freq = SDL_GetPerformanceFrequency();
    if (now < due) SDL_Delay(static_cast<Uint32>(((due - now) * 1000 + freq - 1) / freq));
  }
  render_texture();
  window_pace.picture_stale = false;
}
