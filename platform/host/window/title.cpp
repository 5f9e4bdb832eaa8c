// The window's title (see platform/host/window/title.h).
#include "platform/host/window/title.h"

#include "platform/host/pacing/host_state.h"
#include "platform/host/run/gif_recording.h"
#include "platform/host/window/video.h"

// The title while the window holds the picture the program kept.
constexpr const char* KEPT_PICTURE_TITLE = "ORB (ended: a click or a key closes the window)";

WindowTitle window_title;

const char* title_name() { return host_title_name(host_options.sky); }

void show_title() {
  WindowTitle& t = window_title;
  if (t.kept_picture) t.readout[0] = 0;
  const bool recording = gif_recording_active() && !t.kept_picture;
  if (host_title(t.kept_picture ? KEPT_PICTURE_TITLE : title_name(),
                 recording ? gif_recording.name : nullptr, t.readout, t.shown))
    SDL_SetWindowTitle(window_video.window, t.shown);
}
