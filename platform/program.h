// What the program on the emulated machine implements and what it reads from the machine
// besides the operations of the other platform/ headers.
//
// The program (control/) implements program_main and program_positions_csv; the hosts call
// them. machine_end_requested is the machine's, read by the program's main loop.
#pragma once

#include <cstdint>

// The sky the program computes: the original's (the default), or the modern one, every star's
// rigorous space motion and the long-term precession of the date (sky/modern_sky.h).
enum ProgramSky : uint8_t {
  SKY_ORIGINAL,
  SKY_MODERN,
};

// Chooses the sky for the runs of program_main that follow; SKY_ORIGINAL until it is called.
// Called by the host (--sky) before program_main.
void program_set_sky(ProgramSky sky);

// The program's entry point. argv[0] is the program name and argv[1..argc-1] are the
// positional arguments only (options already taken off by the host). Returns the exit status.
int program_main(int argc, char** argv);

// The star position cache as CSV rows "star,hr,x,y,name,designation\n" (no header), one row
// per entry that is not hidden, from the last sky computation: the star number, its Bright
// Star Catalogue number (0 for the Sun), its screen place, its IAU proper name ("Sun" for the
// Sun) and its designation ("α Ori", "61 Cyg") in UTF-8, empty where there is none, quoted
// as CSV needs. Writes at most size bytes including a terminating 0, whole rows only; returns
// the length written. Read by the host for --positions and the script's `positions FILE`.
// The host may call it from inside a mouse query (a script's `positions FILE` step is played
// while the program asks the mouse), so it must only read the program's state, never change it.
int program_positions_csv(char* out, int size);
constexpr int POSITIONS_CSV_ROW_MAX = 160;    // bytes of the longest row, its newline included
constexpr int POSITIONS_CSV_ROWS_MAX = 2000;  // rows at the most: the star position cache's entries

// True once the person has asked to end the program (the window was closed, or the headless
// script ran out): from then on every mouse wait returns at once. The main loop reads it and
// leaves through its exit sequence as the quit menu's OK with erase would. Implemented by the
// machine (platform/machine.cpp).
bool machine_end_requested();
