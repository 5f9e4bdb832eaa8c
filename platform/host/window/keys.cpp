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
//   F2, F4, F3 the type-in box for a date-time, a latitude, a name to go to
//              (platform/host/window/type_in_box.h)
//   F8         the screens' language, English and Japanese in turn: a typed entry
//   arrows, Space, "," and "."  the panel: each key is the person's click where the program
//              says its place is (program_panel_key_click, platform/program.h), queued as
//              the person's move, left button down and up, and a move back to where the
//              person's pointer is, so that the program takes it as a click and --record
//              writes it as one. Left and Right click the bottom strip, Up and Down the
//              right strip (star charts only), Space the fast-forward cell (a run starts, or
//              the run going on stops), "," and "." one step back and forward. Held down, an
//              arrow, "," and "." repeat as far as the event queue has room.
//   F7         the names on the chart on or off (program_set_labels): the program draws its
//              picture again at its wait (machine_request_redraw), or with its next page
// While a type-in box is open the keys are the box's, but for the host's function keys above.
// A key of its own: its name in HostKey, its key in host_key, what it does in take_key.
#include "platform/host/window/keys.h"

#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/run/gif_recording.h"
#include "platform/host/run/numbered_file.h"
#include "platform/host/window/fullscreen.h"
#include "platform/host/window/label.h"
#include "platform/host/window/present.h"
#include "platform/host/window/readout.h"
#include "platform/host/window/title.h"
#include "platform/host/window/type_in_box.h"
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
  KEY_NAMES,
  KEY_DATE_TIME,  // from here on the keys that act only while the program runs
  KEY_LATITUDE,
  KEY_NAME,
  KEY_LANGUAGE,
  KEY_PANEL,  // one of the panel's keys (panel_key)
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
    case SDLK_F2: return KEY_DATE_TIME;
    case SDLK_F4: return KEY_LATITUDE;
    case SDLK_F3: return KEY_NAME;
    case SDLK_F8: return KEY_LANGUAGE;
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_SPACE:
    case SDLK_COMMA:
    case SDLK_PERIOD:
      return (k.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0 ? KEY_PANEL : KEY_NONE;
    default: return KEY_NONE;
  }
}

static PanelKey panel_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return PANEL_KEY_LEFT;
    case SDLK_RIGHT: return PANEL_KEY_RIGHT;
    case SDLK_UP: return PANEL_KEY_UP;
    case SDLK_DOWN: return PANEL_KEY_DOWN;
    case SDLK_SPACE: return PANEL_KEY_RUN;
    case SDLK_COMMA: return PANEL_KEY_STEP_BACK;
    default: return PANEL_KEY_STEP_FORWARD;
  }
}

// A panel key: the person's click where the program says, then the pointer back where the
// person's is.
static void click_for(PanelKey key) {
  int wx, wy, back_x, back_y;
  SDL_GetMouseState(&wx, &wy);
  window_to_screen(wx, wy, &back_x, &back_y);
  queue_panel_key(key, back_x, back_y);
}

static bool language_switched;          // F8 has been pressed in this run
static ProgramLanguage language_asked;  // the language the last F8 asked for

// The language the next F8 asks for, "en" or "ja": the other one than the last F8 asked for,
// or than the command line's before the first.
static const char* next_language() {
  const ProgramLanguage now = language_switched ? language_asked : host_options.language;
  language_asked = now == LANGUAGE_ENGLISH ? LANGUAGE_JAPANESE : LANGUAGE_ENGLISH;
  language_switched = true;
  return language_asked == LANGUAGE_ENGLISH ? "en" : "ja";
}

bool take_key(const SDL_KeyboardEvent& k) {
  HostKey key = host_key(k.keysym);
  const bool running = !host_run_ended && !machine_end_requested();
  if (box_is_open() && running && (key == KEY_NONE || key >= KEY_DATE_TIME)) {
    box_take_key(k);
    render_texture();
    return true;
  }
  if (key >= KEY_DATE_TIME && !running) return false;  // the kept picture: any such key closes
  if (key == KEY_NONE) return false;
  if (k.repeat != 0 && !(key == KEY_PANEL && k.keysym.sym != SDLK_SPACE)) return true;
  switch (key) {
    case KEY_DATE_TIME:
    case KEY_LATITUDE:
    case KEY_NAME:
      box_open(key == KEY_DATE_TIME  ? ENTRY_DATE_TIME
               : key == KEY_LATITUDE ? ENTRY_LATITUDE
                                     : ENTRY_NAME);
      render_texture();
      break;
    case KEY_LANGUAGE:
      if (queue_room() > 0) queue_entry(ENTRY_LANGUAGE, next_language(), true);
      break;
    case KEY_PANEL: click_for(panel_key(k.keysym.sym)); break;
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
