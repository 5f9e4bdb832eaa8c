// The hosts' file writers and recorder, which the test host's script never reaches: it has no
// file steps and records nothing.
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/recorder.h"
#include "platform/host/pacing/script_files.h"

void host_write_shot(const char*, const char*) {}
void host_write_text(const char*, const char*) {}
void host_write_positions(const char*, const char*) {}
void recorder_poll(bool) {}
void recorder_change(const MouseChange&) {}
