// The command line of orb: the options that tell the host what to do, and the positional
// arguments that go to the program unchanged.
//
// Called once by main() (platform/host/main.cpp) before anything is opened or drawn.
// Relies on nothing else of the platform.
#pragma once

#include <cstdint>

#include "platform/host/text/message.h"
#include "platform/program.h"

constexpr int SCALE_DEFAULT = 2;        // window size: screen pixels are drawn 2 x 2 unless --scale
constexpr int SCALE_MAX = 16;           // largest --scale accepted; the window holds it to what the
                                        // display can show
constexpr int GIF_DELAY_MAX = 65535;    // a GIF frame's time is a 16-bit count of hundredths
constexpr int GIF_DELAY_DEFAULT = 4;    // hundredths of a second a GIF frame shows: 25 a second
constexpr int GIF_EVERY_MAX = 1000000;  // largest N of --gif-every

// What the options asked for, each member at its default until an option says otherwise.
// Paths point into argv; null when the option was not given.
struct HostOptions {
  bool headless = false;                  // --headless: no window, the mouse the script's only
  const char* script_path = nullptr;      // --script FILE
  const char* png_path = nullptr;         // --png FILE: the screen when the run ends
  const char* text_path = nullptr;        // --text FILE: the text screen when the run ends
  const char* positions_path = nullptr;   // --positions FILE: the star positions when the run ends
  const char* record_path = nullptr;      // --record FILE: the session written as a mouse script
  const char* gif_path = nullptr;         // --gif FILE: the pages shown as an animated GIF
  int32_t gif_delay = GIF_DELAY_DEFAULT;  // --gif-delay CS: a frame's time, 1..GIF_DELAY_MAX
  int32_t gif_every = 1;                  // --gif-every N: one page in N is kept, 1..GIF_EVERY_MAX
  int32_t scale = SCALE_DEFAULT;          // --scale N: window pixels per screen pixel, 1..SCALE_MAX
  bool fullscreen = false;                // --fullscreen
  bool no_mouse = false;                  // --no-mouse: as if no mouse driver were resident
  ProgramSky sky = SKY_ORIGINAL;          // --sky original|modern: the sky the program computes
  ProgramLanguage language = LANGUAGE_JAPANESE;  // --lang en|ja: the screens' texts
  bool longitude_given = false;                  // --longitude DEG: the observer's longitude
  double longitude = 0.0;                        //   degrees east, -180..180
  const char* longitude_text = nullptr;          //   as given
  const char* zone = nullptr;                    // --zone Z: a UTC offset or a zone of the database
  const char* centre = nullptr;  // --centre WHAT: start turned toward a star or body
  bool labels = false;           // --labels: names of stars and constellations drawn
  bool help = false;             // --help
  bool version = false;          // --version
};

enum CmdlineResult : uint8_t {
  CMDLINE_RUN,      // start the program
  CMDLINE_HELP,     // print the usage and exit 0
  CMDLINE_VERSION,  // print the version and exit 0
  CMDLINE_BAD,      // a bad option: err holds the message; exit 2
};

// True for a word of the form "--" letter ...: an option ("--5" and "-1" are not options).
bool is_option_word(const char* word);

// Splits argv into options and positional arguments.
// An option is a word that starts with "--" followed by a letter; a lone "--" ends the options;
// every other word (also "-1", "--5", "-500 3 21 12") is positional and kept in its order.
// Given: argc, argv as main() received them; positional with room for argc + 1 pointers.
// Returned: opt filled (defaults for what was not given); positional[0] = argv[0], then the
// positional words, then a null; *positional_count the number of those pointers before the
// null (at least 1). On CMDLINE_BAD err holds one line (no newline) naming the option and what
// is wrong with it, the person's words quoted (message_quote); --help and --version win only
// when no option is bad.
CmdlineResult parse_command_line(int argc, char** argv, HostOptions* opt, char** positional,
                                 int* positional_count, char err[MESSAGE_MAX]);

// The usage text printed by --help, ending in a newline.
extern const char* const HOST_USAGE;
