// Whole numbers as a person writes them for the hosts: --scale on the command line, the
// coordinates and "frames N" of a mouse script.
//
// Called by the command line (platform/host/text/cmdline.cpp) and the script reader
// (platform/host/pacing/mouse_script.cpp).
#pragma once

#include <cstdint>

// A whole number lo..hi (0 <= lo <= hi) written in decimal digits only (no sign, no blanks):
// stores it in out and returns true, or returns false and leaves out alone. Any number of
// digits is read without overflow ("99999999999999999999" is out of range, not wrapped).
bool read_decimal(const char* s, int32_t lo, int32_t hi, int32_t* out);
