// The end of a run, the one place it is made: the script ran out (headless), the window was
// closed, or the program returned (main(), platform/host/main.cpp).
#pragma once

// The run ends now: writes the files of --png, --text and --positions with the screen as it
// is (platform/host/run/run_files.h), and ends the recordings of --record
// (platform/host/pacing/recorder.h) and of a GIF (platform/host/run/gif_recording.h). Only
// the first call does anything: host_run_ended is set from then on.
void host_end_run();
