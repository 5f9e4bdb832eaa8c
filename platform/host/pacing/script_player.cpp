// The script player: the steps of host_script into the event queue.
#include "platform/host/pacing/script_player.h"

#include <cstdio>

#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/recorder.h"
#include "platform/host/pacing/script_files.h"
#include "platform/host/text/message.h"
#include "platform/machine_io.h"
#include "platform/program.h"

// True while a "frames N" wait holds the script; ends the wait once it has run out.
static bool frames_holding() {
  if (script_player.frames_until < 0) return false;
  if (script_player.frames_seen < script_player.frames_until) return true;
  script_player.frames_until = -1;
  return false;
}

// Carries out a file step, its messages prefixed by the script's file and line.
static void write_file_step(const ScriptStep& step) {
  char path[quote_room(QUOTE_PATH_BYTES)], where[MESSAGE_MAX];
  message_quote(host_options.script_path, QUOTE_PATH_BYTES, path, sizeof path);
  std::snprintf(where, sizeof where, "%s:%d: ", path, step.line);
  const char* name = script_name(host_script, step);
  if (step.op == SCRIPT_SHOT)
    host_write_shot(name, where);
  else if (step.op == SCRIPT_TEXT)
    host_write_text(name, where);
  else
    host_write_positions(name, where);
}

// Plays the script up to its next mouse step; wait is the poll's.
static ScriptPlay script_play(bool wait) {
  if (!queue_taken_in(wait)) return PLAY_HELD;
  if (event_queue.count > 0) return PLAY_QUEUED;
  while (script_player.next < host_script.steps.size()) {
    if (frames_holding()) return PLAY_FRAMES;
    const ScriptStep& step = host_script.steps[script_player.next++];
    switch (step.op) {
      case SCRIPT_MOVE: queue_move(step.a, step.b); return PLAY_QUEUED;
      case SCRIPT_DOWN:
      case SCRIPT_UP: queue_button(step.a, step.op == SCRIPT_DOWN, false); return PLAY_QUEUED;
      case SCRIPT_CLICK:
      case SCRIPT_RCLICK: {
        int button = step.op == SCRIPT_CLICK ? MOUSE_LEFT : MOUSE_RIGHT;
        queue_move(step.a, step.b);
        queue_button(button, true, false);
        queue_button(button, false, false);
        return PLAY_QUEUED;
      }
      case SCRIPT_TYPE:
        queue_entry(static_cast<EntryKind>(step.a), script_name(host_script, step), false);
        return PLAY_QUEUED;
      case SCRIPT_FRAMES: script_player.frames_until = script_player.frames_seen + step.a; break;
      case SCRIPT_SHOT:
      case SCRIPT_TEXT:
      case SCRIPT_POSITIONS: write_file_step(step); break;
    }
  }
  return frames_holding() ? PLAY_FRAMES : PLAY_OUT;
}

// One poll's play and delivery (shared_host_poll without the bookkeeping of the poll's end);
// the change handed over goes to the recorder.
static PollFeed play_and_deliver(bool wait) {
  for (;;) {
    ScriptPlay play = PLAY_UNSTARTED;
    if (script_player.started && !machine_end_requested()) play = script_play(wait);
    MouseChange given;
    if (queue_deliver(wait, &given)) {
      recorder_change(given);
      return PollFeed{true, play};
    }
    // What was queued changed nothing (a move to where the pointer is) and is gone: play on.
    // A change still queued (the person's, waiting for its poll) holds the script.
    if (play != PLAY_QUEUED || event_queue.count > 0) return PollFeed{false, play};
  }
}

// At the program's first wait for the mouse (its first picture drawn): a planisphere turned
// toward --centre's target says where it stands, in one line on standard error ("orb: Sirius,
// α CMa, HR 2491: Alt. −12.3°, Az. 143.0° (below the horizon)"). A body that the year the
// program started in does not show (the command line took the name before the year was
// read) was not gone to: that is said in one line too, and the run's status is 2.
static void report_centre() {
  if (host_options.centre == nullptr) return;
  static FoundTarget found;
  program_find_by_name(host_options.centre, &found);
  if (found.result != FIND_FOUND) {
    std::fprintf(stderr, "orb: --centre: %s\n", found.text);
    host_exit_status = HOST_STATUS_FAILED;
  } else if (found.planisphere) {
    std::fprintf(stderr, "orb: %s\n", found.text);
  }
}

PollFeed shared_host_poll(bool wait) {
  if (wait && !script_player.started) report_centre();
  if (wait) script_player.started = true;
  recorder_poll(script_player.started && queue_taken_in(wait));
  PollFeed feed = play_and_deliver(wait);
  queue_poll_done();
  return feed;
}

void script_write_files_left() {
  while (script_player.next < host_script.steps.size()) {
    const ScriptStep& step = host_script.steps[script_player.next++];
    if (step.op == SCRIPT_SHOT || step.op == SCRIPT_TEXT || step.op == SCRIPT_POSITIONS)
      write_file_step(step);
  }
}

void script_frame_passed() { script_player.frames_seen++; }

void script_frames_cancel() {
  if (script_player.frames_until >= 0) script_player.frames_until = script_player.frames_seen;
}
