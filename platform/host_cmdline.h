// The command line of orb: the options that tell the host what to do, and the positional
// arguments that go to the program unchanged.
//
// Called once by main() (platform/host_main.cpp) before anything is opened or drawn.
// Relies on nothing else of the platform.
#pragma once

#include <cstdint>

constexpr int SCALE_DEFAULT = 2;   // window size: screen pixels are drawn 2 x 2 unless --scale
constexpr int SCALE_MAX = 16;      // largest --scale accepted (10240 x 6400 window pixels)
constexpr int CMDLINE_ERROR_MAX = 256;  // room for one message line about a bad option

// What the options asked for. Paths point into argv; null when the option was not given.
struct HostOptions {
  bool headless;               // --headless: no window, the mouse driven by the script only
  const char* script_path;     // --script FILE
  const char* png_path;        // --png FILE: the screen when the run ends
  const char* text_path;       // --text FILE: the text screen when the run ends
  const char* positions_path;  // --positions FILE: the star position cache when the run ends
  int32_t scale;               // --scale N: window pixels per screen pixel, 1..SCALE_MAX
  bool fullscreen;             // --fullscreen
  bool no_mouse;               // --no-mouse: as if no mouse driver were resident
  bool help;                   // --help
  bool version;                // --version
};

enum CmdlineResult : uint8_t {
  CMDLINE_RUN,      // start the program
  CMDLINE_HELP,     // print the usage and exit 0
  CMDLINE_VERSION,  // print the version and exit 0
  CMDLINE_BAD,      // a bad option: err holds the message; exit 2
};

// Splits argv into options and positional arguments.
// An option is a word that starts with "--" followed by a letter; a lone "--" ends the options;
// every other word (also "-1", "--5", "-500 3 21 12") is positional and kept in its order.
// Given: argc, argv as main() received them; positional with room for argc + 1 pointers.
// Returned: opt filled (defaults for what was not given); positional[0] = argv[0], then the
// positional words, then a null; *positional_count the number of those pointers before the
// null (at least 1). On CMDLINE_BAD err holds one line (no newline) naming the option and what
// is wrong with it; --help and --version win only when no option is bad.
CmdlineResult parse_command_line(int argc, char** argv, HostOptions* opt, char** positional,
                                 int* positional_count, char err[CMDLINE_ERROR_MAX]);

// The usage text printed by --help, ending in a newline.
extern const char* const HOST_USAGE;
