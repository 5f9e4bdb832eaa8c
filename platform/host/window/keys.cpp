// The window's own keys, the one place they are read. The program reads no keyboard: every
// key the window takes is the host's, and the others go nowhere (or, on the kept picture,
// close the window).
//   Alt+Enter  the window full screen and back (platform/host/window/fullscreen.h)
//   F9         the other sky, original or modern, drawn as soon as the program takes it
//              (machine_request_sky, platform/machine_io.h); the title names it
//   F10        the label beside the pointer on or off, at once (platform/host/window/label.h)
//   F11        an animation into the next free orb-NNNN.gif, or the end of the one that runs
//              (platform/host/run/gif_recording.h)
//   F12        the picture as the person sees it into the next free orb-NNNN.png
//              (platform/host/run/numbered_file.h)
//   F7         the names on the chart on or off (program_set_labels): the program draws its
//              picture again at its wait (machine_request_redraw), or with its next page
// A key of its own: its name in HostKey, its key in host_key, what it does in take_key.
#include "platform/host/window/keys.h"

#include "platform/host/pacing/host_state.h"
#include "platform/host/run/gif_recording.h"
#include "platform/host/run/numbered_file.h"
#include "platform/host/window/fullscreen.h"
#include "platform/host/window/label.h"
#include "platform/host/window/present.h"
#include "platform/host/window/readout.h"
#include "platform/host/window/title.h"
#include "platform/host/window/video.h"
#include "platform/machine_io.h"
#include "platform/program.h"

enum HostKey {
  KEY_NONE,
  KEY_FULL_SCREEN,
  KEY_SKY,
  KEY_LABEL,
  KEY_ANIMATION,
  KEY_PICTURE,
  KEY_NAMES
};

static HostKey host_key(const SDL_Keysym& k) {
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return (k.mod & KMOD_ALT) != 0 ? KEY_FULL_SCREEN : KEY_NONE;
    case SDLK_F9: return KEY_SKY;
    case SDLK_F10: return KEY_LABEL;
    case SDLK_F11: return KEY_ANIMATION;
    case SDLK_F12: return KEY_PICTURE;
    case SDLK_F7: return KEY_NAMES;
    default: return KEY_NONE;
  }
}

bool take_key(const SDL_KeyboardEvent& k) {
  HostKey key = host_key(k.keysym);
  if (key == KEY_NONE) return false;
  if (k.repeat != 0) return true;
  switch (key) {
    case KEY_FULL_SCREEN: ask_switch(); break;
    case KEY_SKY:
      host_options.sky = host_options.sky == SKY_MODERN ? SKY_ORIGINAL : SKY_MODERN;
      machine_request_sky(host_options.sky);
      show_title();
      break;
    case KEY_LABEL:
      pointer_label.shown = !pointer_label.shown;
      read_pointer(pointer_label.px, pointer_label.py);
      render_texture();
      break;
    case KEY_ANIMATION:
      gif_recording_toggle();
      show_title();
      break;
    case KEY_PICTURE: host_write_numbered_picture(window_video.frame_rgb); break;  // as shown
    case KEY_NAMES:
      program_set_labels(!program_labels());
      machine_request_redraw();
      break;
    case KEY_NONE: break;
  }
  return true;
}

bool modifier_alone(const SDL_KeyboardEvent& k) {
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
