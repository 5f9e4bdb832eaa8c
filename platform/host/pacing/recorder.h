// The recorder of --record: the mouse changes the machine is handed, written as a mouse script
// that the script player (platform/host/pacing/script_player.h) plays back to the same run.
//
// What it writes: a comment with the command that replays it, as a POSIX shell takes it (and
// the clock, when the program takes its date from it, with the zone the clock was read in,
// platform/host/pacing/host_state.h), then one line for each change in the order
// the machine took them
// ("move X Y", "down left", "up right", ...), and before a change "frames N" where the
// program showed pages in between. N is counted the way the player counts: from the point
// where a player of the recording would go on after the change before (the program has
// taken that change in, platform/host/pacing/event_queue.h) to the page after which the change
// came. The window hands the person's changes over only where the player would hand over
// its own (queue_deliver), so that a replay hands each change to the program at the same
// point of its run. When the host ends the run (the window closed), a last "frames N" brings
// the replay to the same last picture.
//
// Every line of it is one the script reader takes (SCRIPT_LINE_MAX,
// platform/host/pacing/mouse_script.h): a long command goes over several comment lines.
// The lines are written whole, one at a time, to a file beside the recording's name that takes its
// place when the run ends (platform/host/files/output_file.h): until then an older recording stays
// as it was, and a session cut short leaves the file beside it with every line up to the last
// change.
//
// Opened by main() (platform/host/main.cpp); fed by the poll the hosts share; ended by
// host_end_run (platform/host/run/run_end.h). In the window it records the person and a
// --script alike; headless it records the script's changes; the page records nothing
// (platform/host/web/web_files.cpp).
#pragma once

#include <cstdint>

#include "platform/host/pacing/host_state.h"

// Opens the recording that is to stand at host_options.record_path and writes its opening
// comment: words are the positional arguments for the program (argv[1..count-1] of
// program_main). Returns false, with the message reported (host_report_unwritable), when the
// file cannot be created. The first write that fails is reported when it happens, and makes
// the exit status HOST_STATUS_FAILED; the run goes on, and nothing more is written.
bool recorder_open(int count, char** words);

// A host poll begins: player_goes_on is true when a player of the recording would go on after
// the last change at this poll (the script has started and the program has taken the change
// in, queue_taken_in); the first such point after a change is noted.
void recorder_poll(bool player_goes_on);

// The machine has been handed change c: writes it, after "frames N" for the pages shown since
// the player would have gone on.
void recorder_change(const MouseChange& c);

// The run ends: writes the last "frames N" (pages shown since the player went on after the
// last change) and puts the recording in place. After a failed write it is given up, the
// older file left as it was; a failure to put it in place is reported, and makes the exit
// status HOST_STATUS_FAILED. Nothing happens without a recording, or the second time.
void recorder_end();
