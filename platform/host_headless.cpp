// The headless host and the script player.
#include "platform/host_headless.h"

#include <cstdio>

#include "platform/host.h"
#include "platform/host_output.h"
#include "platform/host_state.h"

// Plays the mouse script and, when no window is used, ends the run once the script is used up. The
// script's place lives in shared globals, so each poll resumes where the one before stopped. A
// shown page advances both the page count that releases the next mouse change and the frame count
// that ends a frames wait.
constexpr int WHERE_MAX = 300;  // room for "file:line: "

bool script_change_taken_in(bool wait) { return wait || host_pages_shown != host_pages_at_event; }

ScriptPlay script_play(bool wait) {
  if (!script_change_taken_in(wait)) return PLAY_HELD;
  while (host_script_next < host_script.steps.size()) {
    if (host_frames_until >= 0) {
      if (host_frames_seen < host_frames_until) return PLAY_FRAMES;
      host_frames_until = -1;
    }
    // The index moves on before the step is carried out, so returning from the switch cannot
    // replay it.
    const ScriptStep& step = host_script.steps[host_script_next++];
    char where[WHERE_MAX];
    switch (step.op) {
      case SCRIPT_MOVE:
        mouse_host_move(step.a, step.b);
        host_pages_at_event = host_pages_shown;
        return PLAY_EVENT;
      case SCRIPT_DOWN:
      case SCRIPT_UP:
        mouse_host_button(step.a, step.op == SCRIPT_DOWN);
        host_pages_at_event = host_pages_shown;
        return PLAY_EVENT;
      case SCRIPT_FRAMES:
        // With 10 frames seen, a step of 3 sets 13 and the top of the loop holds until then; a
        // step of 0 passes at once.
        host_frames_until = host_frames_seen + step.a;
        break;
      case SCRIPT_SHOT:
      case SCRIPT_TEXT:
      case SCRIPT_POSITIONS:
        std::snprintf(where, sizeof where, "%.256s:%d: ", host_options.script_path, step.line);
        if (step.op == SCRIPT_SHOT) host_write_shot(script_name(host_script, step), where);
        else if (step.op == SCRIPT_TEXT) host_write_text(script_name(host_script, step), where);
        else host_write_positions(script_name(host_script, step), where);
        break;
    }
  }
  // A frames step that comes last leaves the loop with its wait still running; unchecked, the
  // script would count as finished too early.
  if (host_frames_until >= 0) {
    if (host_frames_seen < host_frames_until) return PLAY_FRAMES;
    host_frames_until = -1;
  }
  return PLAY_OUT;
}

void script_frame_passed() { host_frames_seen++; }

void script_frames_cancel() {
  if (host_frames_until >= 0) host_frames_until = host_frames_seen;
}

void headless_show_page() { script_frame_passed(); }

void headless_poll(bool wait) {
  if (host_run_ended) return;
  if (wait) host_script_started = true;
  if (!host_script_started) return;
  ScriptPlay play = script_play(wait);
  // A program waiting for the mouse shows no pages, so a frames wait would never end.
  while (wait && play == PLAY_FRAMES) {
    // Repeated because another frames step may follow the cancelled one.
    script_frames_cancel();
    play = script_play(wait);
  }
  // PLAY_OUT comes only once the program has taken in the last change.
  if (play != PLAY_OUT) return;
  host_end_run();
  mouse_host_end();
}
