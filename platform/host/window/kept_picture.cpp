// The picture the program kept (see platform/host/window/kept_picture.h).
#include "platform/host/window/kept_picture.h"

#include "platform/host/window/events.h"
#include "platform/host/window/fullscreen.h"
#include "platform/host/window/keys.h"
#include "platform/host/window/present.h"
#include "platform/host/window/title.h"
#include "platform/host/window/video.h"

void window_hold_kept_picture() {
  if (window_video.window == nullptr || close_asked() || !machine_picture_kept()) return;
  present_picture();  // the exit sequence's picture; the pointer is hidden by then
  window_title.kept_picture = true;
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
