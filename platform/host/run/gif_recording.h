// The GIF recording of a run: --gif FILE from the first picture the program shows, and in the
// window F11's recordings into orb-0001.gif, orb-0002.gif, ... in the current directory,
// never over an older file, each taking its number when it starts (numbered_reserve,
// platform/host/run/numbered_file.h), so that the name it says is the one it ends in. One
// recording at a time: F11 during --gif's ends it.
//
// What becomes a frame (platform/host/files/gif_file.h encodes it): every page the program shows
// (one in --gif-every N, the first of each N), shown --gif-delay CS hundredths of a second;
// the screen a waiting program has drawn since (a menu opened), when it differs from the last
// frame; and when the recording ends, the screen as it is then when it differs from the last
// frame (so the animation ends on the picture --png writes). An F11 recording starts with
// the screen as it is. The pointer and the window's title are not part of the picture.
//
// The file is written as it goes, beside its name (platform/host/files/output_file.h), and renamed
// into place when the recording ends whole: until then an older file of that name stays as it
// was, and a recording that fails leaves nothing behind. A device or a pipe (/dev/stdout) is
// written as it is. A write that fails is reported at once, as --record's are, and makes the
// exit status HOST_STATUS_FAILED; the run goes on and the recording takes no more frames. A
// recording that would pass GIF_SIZE_LIMIT bytes takes no more frames, says so in one line,
// and is ended as a whole GIF all the same.
//
// Started by main() (platform/host/main.cpp) for --gif and by the window's F11; fed by
// host_show_page and host_poll (platform/host/dispatch.cpp); ended by host_end_run
// (platform/host/run/run_end.h) or F11. The record is gif_recording
// (platform/host/pacing/host_state.h).
#pragma once

#include <cstdint>

constexpr int64_t GIF_SIZE_LIMIT = int64_t{256} << 20;  // bytes a recording grows to at most
extern int64_t gif_size_limit;  // the limit in force: GIF_SIZE_LIMIT (the tests lower it)

// Starts --gif's recording into path. Returns false, with the message reported
// (host_report_unwritable), when the file cannot be made or its first bytes not written.
bool gif_recording_start(const char* path);

// Gives a started recording up before the program ran: its file removed, an older one kept.
void gif_recording_abandon();

// The program has shown a page.
void gif_recording_page();

// A host poll begins with wait as the machine asked: a waiting program's new screen becomes
// a frame.
void gif_recording_poll(bool wait);

// F11: starts a recording into the next free orb-NNNN.gif and says where, or ends the one
// that runs and says where it is.
void gif_recording_toggle();

// Ends the recording that runs: the last frame, the trailer, the file into place (a file that
// cannot be put there is reported as a failed write is). Nothing happens without a recording.
void gif_recording_end();

// Whether a recording is adding frames (for the window's title).
bool gif_recording_active();
