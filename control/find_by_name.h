// Finding a star or body by name (platform/program.h: program_find_by_name and its kin), and
// start-up's step that turns the view toward the host's start target.
#pragma once

// After the command line has been read: the view goes to the target the host gave with
// program_set_start_target, as program_go_to_found would, if it is found in the state the
// command line made. Called by start-up before the main loop.
void go_to_start_target();
