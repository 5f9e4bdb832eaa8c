// The window's events (see platform/host/window/events.h).
#include "platform/host/window/events.h"

#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/recorder.h"
#include "platform/host/run/run_end.h"
#include "platform/host/window/fullscreen.h"
#include "platform/host/window/keys.h"
#include "platform/host/window/present.h"
#include "platform/host/window/readout.h"
#include "platform/host/window/type_in_box.h"
#include "platform/host/window/video.h"
#include "platform/machine_io.h"

constexpr int CHANGES_PER_EVENT = 4;  // a button event queues a move and the button, a panel
                                      // key a move, the button down and up and a move back

static bool close_was_asked;  // the person closed the window; the run ends at the next poll
                              // where a change could be handed over

void take_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: close_was_asked = true; break;
    case SDL_KEYDOWN: take_key(e.key); break;
    case SDL_TEXTINPUT:
      if (box_is_open()) {
        box_take_text(e.text.text);
        render_texture();
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
        read_pointer_left();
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

void pump_events() {
  settle_switch(0);
  SDL_Event e;
  while (queue_room() >= CHANGES_PER_EVENT && SDL_PollEvent(&e)) take_event(e);
}

bool end_on_close(bool wait) {
  if (!close_was_asked || machine_end_requested() || !queue_taken_in(wait)) return false;
  recorder_poll(script_player.started);  // the change before is taken in (above)
  host_end_run();
  machine_request_end();
  return true;
}

bool close_asked() { return close_was_asked; }

void events_reset() { close_was_asked = false; }
