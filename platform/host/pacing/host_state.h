// The hosts' shared state: what the command line asked for, the mouse script and where its
// player stands, the event queue that hands the machine its mouse changes, and where the run
// stands. Every record starts in its start value (as host_state_reset leaves it); main()
// (platform/host/main.cpp, or the page's, platform/host/web/web_host.cpp) fills the options
// and the script before the program starts (platform/host/run/run_start.h), and the
// script player, the event queue, the three hosts and the output files read and advance the
// rest.
#pragma once

#include <cstdint>

#include "platform/host/files/output_file.h"
#include "platform/host/pacing/mouse_script.h"
#include "platform/host/text/cmdline.h"
#include "platform/host/text/zone_text.h"
#include "platform/typed_entry.h"

// Where the script player (platform/host/pacing/script_player.h) stands.
struct ScriptPlayer {
  bool started = false;       // the program has once waited for the mouse; the script plays
                              // from then on (start-up queries see none of it)
  uint32_t next = 0;          // index in host_script.steps of the next step to play
  int64_t frames_seen = 0;    // frames the script has watched pass (pages shown, and in the
                              // window refreshes while the program waits)
  int64_t frames_until = -1;  // a "frames N" step holds the script until frames_seen reaches
                              // this; -1 when no such wait is running
};

// One change on its way to the machine: of the mouse, or a typed entry.
enum MouseChangeKind : uint8_t {
  CHANGE_MOVE,    // the pointer goes to (x, y)
  CHANGE_BUTTON,  // button goes down or up
  CHANGE_ENTRY,   // a typed entry (platform/typed_entry.h): entry and text
};
struct MouseChange {
  MouseChangeKind kind;
  bool from_person;  // the person's (the window) rather than the script's
  uint8_t button;    // CHANGE_BUTTON: MOUSE_LEFT or MOUSE_RIGHT (platform/machine_io.h)
  bool down;         // CHANGE_BUTTON: went down (true) or up
  int16_t x, y;      // CHANGE_MOVE: screen pixels, x 0..639, y 0..399
  EntryKind entry;   // CHANGE_ENTRY: what was typed, its text 0-terminated
  char text[ENTRY_TEXT_MAX];
};

constexpr int EVENT_QUEUE_MAX = 64;  // changes that can wait; the window leaves the rest of
                                     // the person's events in SDL's own queue
// The changes waiting for the machine (platform/host/pacing/event_queue.h), oldest first.
struct EventQueue {
  MouseChange change[EVENT_QUEUE_MAX];  // a ring: the oldest at head
  int32_t head = 0;                     // index of the oldest change
  int32_t count = 0;                    // changes waiting
  int64_t pages_at_change = -1;         // host_pages_shown when the last change was handed
                                        // over; -1 before the first
  int64_t pages_at_poll = -1;           // host_pages_shown at the poll before this one; -1
                                        // before the first
  int64_t changes_handed = 0;           // changes handed to the machine since the start
  bool entry_handed = false;            // the last change was a typed entry and the program
                                        // has not waited for the mouse since: the page it
                                        // shows for it does not count as taking it in
};

// Where the recorder of --record (platform/host/pacing/recorder.h) stands.
struct Recorder {
  bool recording = false;     // a recording is being written: not without --record, nor once
                              // the run has ended
  OutputFile file;            // the recording, written line by line and put in place at the end
  int64_t resume_pages = -1;  // host_pages_shown where a player of the recording goes on after
                              // the last change (or starts); -1 until that point has come
};

// Where the GIF recording (platform/host/run/gif_recording.h) stands.
struct GifRecording {
  bool recording = false;           // a recording is being written
  OutputFile file;                  // the animation, written frame by frame and put in place at
                                    // the end
  bool numbered = false;            // an F11 recording into orb-NNNN.gif; else --gif's file
  bool full = false;                // the size limit was reached: no more frames are added
  int32_t number = 0;               // numbered: NNNN
  char name[OUTPUT_PATH_MAX] = {};  // where it goes: --gif's FILE, or orb-NNNN.gif
  bool pictured = false;            // it has its first frame: blank screens are frames now
  int64_t pages = 0;                // pages shown since its first frame, that one included
                                    // (one in --gif-every is kept)
  int64_t bytes = 0;                // bytes written
  int64_t pages_at_check = -1;      // host_pages_shown and event_queue.changes_handed when the
  int64_t changes_at_check = -1;    // screen of a waiting program was last looked at
};

// The zone the computer's clock was read in: a run of the modern sky without a date-time and
// without --zone reads the clock as the civil time of the computer's own zone (main(),
// platform/host/main.cpp). The recorder's replay command gives it as --zone (and --longitude)
// beside the clock's date-time, so that the replay shows the same sky.
struct ClockZone {
  bool used = false;
  char zone[ZONE_TEXT_MAX + 1] = {};  // --zone's text: the database's name, or a UTC offset
  bool longitude_given = false;       // the replay gives --longitude longitude too
  double longitude = 0.0;             //   degrees east
};

extern HostOptions host_options;    // the options of the command line
extern MouseScript host_script;     // the script of --script; no steps without one
extern ScriptPlayer script_player;  // where the script stands
extern EventQueue event_queue;      // the mouse changes on their way to the machine
extern Recorder recorder;           // the recording of --record
extern GifRecording gif_recording;  // the GIF of --gif or F11
extern ClockZone clock_zone;        // the zone of the computer's clock, where it was read in one
extern int64_t host_pages_shown;    // pages the program has shown (host_show_page calls)
extern bool host_run_ended;         // the run has ended and the end-of-run files are written
extern int host_exit_status;        // 0, or HOST_STATUS_FAILED once a file could not be written

// Puts every global above into its start value: the options' defaults, no script, nothing
// played, queued or shown, the run going on, status 0. Called by main() before it reads the
// command line, and by the tests between runs.
void host_state_reset();
