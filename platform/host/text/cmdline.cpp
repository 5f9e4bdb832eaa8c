// The command line: options for the host, positional arguments for the program.
#include "platform/host/text/cmdline.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/text/decimal.h"

// Turns argv into a filled HostOptions, a list of positional words and one of four results, in a
// single pass from left to right. parse_command_line asks is_option_word what a word is; the take_
// helpers then fetch the value after an option and move the caller's index onto it, while
// read_longitude and read_decimal check numbers. Where a fault is found the message goes into err
// and the parser sets bad, but the scan still runs to the end. The usage text spells out ranges
// and defaults by hand, so a change to a constant such as SCALE_MAX must be made here too.
const char* const HOST_USAGE =
    "Usage: orb [options] [flags [date-time [step [angle1 [angle2]]]]]\n"
    "Draws the sky of any year from -100000 to 100000, 1615 stars and the Sun with their\n"
    "proper motion and precession, as a star chart or as a planisphere for a latitude; the\n"
    "PC-9801 program ORB, worked with the mouse alone, in a window.\n"
    "\n"
    "Arguments:\n"
    "  flags       display mode and options as one number: 0 star chart 1, 1 star chart 2,\n"
    "              2 planisphere 1, 3 planisphere 2; add 16 for the grid, 64 for the\n"
    "              constellation lines, 256 for trace (default 66; -1 sets them all)\n"
    "  date-time   \"YEAR [MONTH [DAY [HOUR [MINUTE]]]]\", numbers apart by blanks or commas,\n"
    "              a year from -100000 to 100000, e.g. \"1993 5 10 21 30\" or \"-3000 3 21\"\n"
    "              (default: the computer's clock)\n"
    "  step        time step: 1..99 minutes, 100 or more years (default 5)\n"
    "  angle1      degrees: the latitude in a planisphere (default 35), the chart centre's\n"
    "              R.A. in a star chart (degrees, not hours; default from the date)\n"
    "  angle2      degrees: the view's azimuth in a planisphere (default 180, south), the\n"
    "              chart centre's declination in a star chart (default 0)\n"
    "  Each argument needs the ones before it. An argument read in a way you may not\n"
    "  expect (a latitude beyond 90, month 13, a step of 0, a sixth argument) is read so,\n"
    "  with a warning on standard error that says how.\n"
    "\n"
    "Dates and times:\n"
    "  Without a date-time ORB shows the sky now: by day planisphere 1 is a blue sky with\n"
    "  the Sun. The modern sky reads the clock in the computer's time zone (TZ, else\n"
    "  /etc/localtime) at that zone's place, so orb --sky modern is the sky of now where\n"
    "  you are. For tonight in Berlin at 22:00 on its clocks: orb --sky modern --zone\n"
    "  Europe/Berlin 66 \"$(date '+%Y %m %d') 22 0\" 5 52.5 180.\n"
    "  The time is the local mean time at --longitude (at 0, UT); with --zone it is the\n"
    "  time on that zone's clocks, summer time included (22:00 CEST in Berlin is 20:00 UT).\n"
    "  The original sky's year has 365 days and no leap days; the modern sky's calendar is\n"
    "  the Gregorian one, 29 February included.\n"
    "  Years are numbered astronomically: year 0 is 1 BC, so 3000 BC is -2999.\n"
    "\n"
    "Options:\n"
    "  --headless          run without a window; the mouse is driven by the script only\n"
    "  --script FILE       drive the mouse from FILE (one command a line)\n"
    "  --record FILE       write what is done with the mouse as a script for --script\n"
    "  --png FILE          when the run ends, write the screen as a 640 x 400 PNG\n"
    "  --text FILE         when the run ends, write the 25 text rows as UTF-8 lines\n"
    "  --positions FILE    when the run ends, write the star positions as CSV\n"
    "                      star,hr,x,y,name,designation,drawn, a row for each star\n"
    "                      the sky computed, on the screen or not; drawn is 1 where\n"
    "                      the picture shows it (names: IAU WGSN, UTF-8); the modern\n"
    "                      sky's Moon and planets after the Sun, hr 0\n"
    "  --sky original|modern  the sky: the original's (default), or the modern one, every\n"
    "                      star by its space motion and the long-term precession, right at\n"
    "                      every year, with the true Sun; and the Moon and the planets\n"
    "                      Mercury to Saturn in the years -2000..3000\n"
    "  --longitude DEG     the observer's longitude, degrees east (west negative),\n"
    "                      -180..180 (default 0, or that of --zone's place)\n"
    "  --zone Z            read the date-time on the clocks of zone Z: a UTC offset\n"
    "                      (+09:00) or a zone of the system's time-zone database\n"
    "                      (Europe/Berlin); the web page takes UTC offsets only\n"
    "                      (default in the modern sky without a date-time: the\n"
    "                      computer's zone)\n"
    "  --lang en|ja        the screens' texts in English (en) or in the original's\n"
    "                      Japanese (ja, the default)\n"
    "  --centre WHAT       start centred on a star or body: an IAU name (Vega), a Bayer or\n"
    "                      Flamsteed designation (\"alpha Lyr\", \"63 Cyg\"), HR 7001, the\n"
    "                      Sun, in the modern sky the Moon or a planet; a planisphere turns\n"
    "                      toward it\n"
    "  --labels            draw the names of the bright stars and of the constellations\n"
    "                      into the picture\n"
    "  --gif FILE          write the pages shown as a looping animated GIF (at most 256 MiB)\n"
    "  --gif-delay CS      show each frame of a GIF CS hundredths of a second, 1..65535\n"
    "                      (default 4)\n"
    "  --gif-every N       keep one page in N in a GIF, 1..1000000 (default 1: every page)\n"
    "  --scale N           window pixels per screen pixel, 1..16 (default 2)\n"
    "  --fullscreen        fill the screen\n"
    "  --no-mouse          behave as if no mouse driver were resident\n"
    "  --help, --version   print this text, or the version and the data ORB carries, and exit\n"
    "  --                  end of the options: every word after it is positional\n"
    "\n"
    "Script commands:\n"
    "  move X Y            the pointer goes to (X, Y)\n"
    "  down left|right     a button goes down; up left|right: it goes up\n"
    "  click X Y           move X Y, down left, up left; rclick X Y the same with the right\n"
    "  frames N            nothing happens while the program shows N more pages\n"
    "  shot FILE           write the screen now, as --png would; text FILE and\n"
    "                      positions FILE as --text and --positions would\n"
    "  type KIND TEXT      TEXT typed into the window's box for KIND: date-time (the\n"
    "                      date-time argument's form), latitude (degrees), name; or\n"
    "                      language en|ja, as the window's language key\n"
    "  One command a line; '#' starts a comment; X and Y are screen pixels. A line holds\n"
    "  at most 1024 bytes, a script at most 10000000 lines; a UTF-8 byte-order mark is\n"
    "  passed over at the start of the first line only.\n"
    "\n"
    "Window keys:\n"
    "  Alt+Enter           full screen on and off\n"
    "  F12                 the picture as seen into orb-NNNN.png in the current directory\n"
    "  F11                 start an animated GIF into orb-NNNN.gif in the current\n"
    "                      directory; F11 again ends it\n"
    "  F9                  switch the sky, original and modern, as the title shows\n"
    "  F10                 a label beside the pointer showing what the title shows; F10\n"
    "                      again hides it\n"
    "  F2                  a box to type a date-time in, \"2026 12 20 21 0\"; Enter goes\n"
    "                      there (as the menus' OK would), Esc closes the box\n"
    "  F4                  a box to type the latitude in, degrees from -90 to 90\n"
    "  F3                  a box to type a star's or body's name in, as --centre takes it;\n"
    "                      Enter goes there and says where it stands\n"
    "  F8                  the screens in English, and again in Japanese\n"
    "  Left, Right         a click on the bottom strip left or right of its middle: the\n"
    "                      view turns\n"
    "  Up, Down            a click on the right strip above or below its middle: a star\n"
    "                      chart tilts\n"
    "  Space               a click on the fast-forward button: time runs, or stops\n"
    "  , and .             one step of time back, one forward\n"
    "  The panel's keys are clicks of the mouse, recorded by --record as clicks.\n"
    "  F7                  the names of the bright stars and of the constellations on\n"
    "                      the chart (as --labels); F7 again takes them off\n"
    "  The program itself reads no keyboard. After the quit menu's keep-the-picture\n"
    "  choice (and after the message about a missing mouse) the window shows what the\n"
    "  program left on the screen until it is closed, clicked or a key is pressed.\n"
    "  The window's title names the star under the pointer (IAU name, designation, HR\n"
    "  number, magnitude) and the place there: R.A. and Dec., in a planisphere altitude\n"
    "  and azimuth.\n"
    "\n"
    "Exit status:\n"
    "  0   the program ended: its quit menu, the window closed, the script run out\n"
    "  2   it did not start (a bad option or script, two options naming one file, no\n"
    "      window), or a file could not be written; a file is written whole or not at\n"
    "      all, and one that could not be written leaves the older file as it was\n"
    "\n"
    "Examples:\n"
    "  orb 66 \"2026 12 20 21 0\" 5 52 180     20 December 2026, 21:00, at 52 N, looking south\n"
    "  orb 80 \"1993 2 1 0 0\" 5 84 0          star chart 1 around Orion, lines and grid\n"
    "  orb --headless --png sky.png 66 \"1993 5 10 21 30\"   one picture, no window\n";

// A longitude in degrees: a decimal number (sign, digits, point, exponent) and nothing else,
// -180..180. False for anything else (a word, "nan", "inf", "12abc").
static bool read_longitude(const char* v, double* out) {
  // strtod alone accepts more than is wanted here, such as leading blanks, hexadecimal and
  // infinities, so the characters are checked first and converted after. p steps over one sign at
  // most: "-75.5" and "+.5" pass the next test, while " 5", "--5" and an empty text fail it.
  const char* p = v;
  if (*p == '+' || *p == '-') ++p;
  if (!((*p >= '0' && *p <= '9') || *p == '.')) return false;  // no "inf", "nan"
  // The scan looks at which characters occur, not at their order. "1-2" and "1e" get through it
  // and are refused below, where strtod stops short of the end.
  for (const char* q = p; *q != '\0'; ++q)  // no "0x10": digits, point, exponent only
    if (!((*q >= '0' && *q <= '9') || *q == '.' || *q == 'e' || *q == 'E' || *q == '+' ||
          *q == '-'))
      return false;
  char* end = nullptr;
  const double d = std::strtod(v, &end);
  // end == v means that nothing was converted, as for "."; a tail left at *end refuses "12-3".
  // "1e999" overflows to infinity, which isfinite refuses. Both bounds themselves are accepted,
  // and *out keeps its old value on a refusal.
  if (end == v || *end != '\0' || !std::isfinite(d) || d < -180.0 || d > 180.0) return false;
  *out = d;
  return true;
}

// The tests go one character at a time and stop at the first that fails, so "" and "-" are never
// read past their closing 0. A lone "--" has that 0 as its third character and gives false, which
// is why the callers compare for it separately.
bool is_option_word(const char* w) {
  if (w[0] != '-' || w[1] != '-') return false;
  char c = w[2];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The option's value: the next word. Reports a missing or empty one, or an option word in its
// place (so "--png --headless" is not taken as writing a file named "--headless").
static const char* take_value(int argc, char** argv, int* i, const char* what,
                              char err[MESSAGE_MAX]) {
  const char* name = argv[*i];  // one of the known options
  // The bounds test must come first, since the others read the word after the option. A value with
  // a single dash passes, so "--longitude -75" works; a file whose name looks like an option can
  // be given as "./--name".
  if (*i + 1 >= argc || argv[*i + 1][0] == '\0' || is_option_word(argv[*i + 1]) ||
      std::strcmp(argv[*i + 1], "--") == 0) {
    std::snprintf(err, MESSAGE_MAX, "option %s needs %s", name, what);
    return nullptr;
  }
  *i += 1;
  // *i now stands on the value, and the parser's own i++ goes on to the word after it. Without the
  // step the value would be met again as a positional argument. On failure *i is left on the
  // option.
  return argv[*i];
}

// An option's value that is one of two words: 0 for first, 1 for second, or CHOICE_NONE with
// the message in err.
constexpr int32_t CHOICE_NONE = -1;
// The longest pair passed in this file, "original or modern", takes 19 bytes with its 0. A longer
// pair would be cut by snprintf, not overflow, and the message would then be incomplete.
constexpr int CHOICE_TEXT_MAX = 64;  // bytes of "FIRST or SECOND", its 0 included
static int32_t take_choice(int argc, char** argv, int* i, const char* first, const char* second,
                           char err[MESSAGE_MAX]) {
  // Taken before take_value moves *i onto the value; read afterwards, argv[*i] would put the wrong
  // word where the message names the option.
  const char* name = argv[*i];  // one of the known options
  char what[CHOICE_TEXT_MAX];
  std::snprintf(what, sizeof what, "%s or %s", first, second);
  // The same "FIRST or SECOND" text serves both messages: the one take_value writes when the value
  // is missing, and the one below for a wrong word.
  const char* v = take_value(argc, argv, i, what, err);
  if (v == nullptr) return CHOICE_NONE;
  // The comparison is exact, case included: "--lang EN" is refused with "option --lang needs en or
  // ja, not 'EN'".
  if (std::strcmp(v, first) == 0) return 0;
  if (std::strcmp(v, second) == 0) return 1;
  char quoted[quote_room(QUOTE_OPTION_BYTES)];
  std::snprintf(err, MESSAGE_MAX, "option %s needs %s, not '%s'", name, what,
                message_quote(v, QUOTE_OPTION_BYTES, quoted, sizeof quoted));
  return CHOICE_NONE;
}

// A whole-number option's value lo..hi into *out; false with the message in err.
static bool take_number(int argc, char** argv, int* i, int32_t lo, int32_t hi, int32_t* out,
                        char err[MESSAGE_MAX]) {
  // As in take_choice, the option's name has to be kept before the index moves.
  const char* name = argv[*i];  // one of the known options
  const char* v = take_value(argc, argv, i, "a whole number", err);
  if (v == nullptr) return false;
  // read_decimal takes digits only, so "+3" and "2.5" are refused like a number out of range, and
  // lo must not be negative. *out is untouched on failure and keeps its default. "--scale 17"
  // gives "option --scale needs a whole number 1..16, not '17'".
  if (read_decimal(v, lo, hi, out)) return true;
  char quoted[quote_room(QUOTE_OPTION_BYTES)];
  std::snprintf(err, MESSAGE_MAX, "option %s needs a whole number %d..%d, not '%s'", name, lo, hi,
                message_quote(v, QUOTE_OPTION_BYTES, quoted, sizeof quoted));
  return false;
}

// A repeated option overwrites the earlier one: "--scale 2 --scale 3" leaves 3. The strings stored
// in opt and positional are pointers into argv, not copies, so argv must outlive both.
CmdlineResult parse_command_line(int argc, char** argv, HostOptions* opt, char** positional,
                                 int* positional_count, char err[MESSAGE_MAX]) {
  *opt = HostOptions{};
  // An empty err is what the caller finds when no option is bad, so the buffer may come in
  // uninitialized.
  err[0] = '\0';
  int n = 0;
  // An empty argv still yields a first word, which keeps the count at 1 or more. The fallback is a
  // string literal behind a const_cast, so nobody may write through positional[0].
  positional[n++] = argc > 0 ? argv[0] : const_cast<char*>("orb");
  bool options_ended = false;
  bool bad = false;
  for (int i = 1; i < argc; i++) {
    const char* w = argv[i];
    // Positional words are sorted out before bad is looked at, so they are collected even after a
    // bad option. Once options_ended is set, even "--png" lands here.
    if (options_ended || !is_option_word(w)) {
      // Only the first "--" is dropped. In "orb -- -- --png" the second one is positional, and so
      // is "--png" after it.
      if (!options_ended && std::strcmp(w, "--") == 0) {
        options_ended = true;
        continue;
      }
      // n stays within argc: the program's name and at most argc - 1 further words, with one place
      // more for the closing null.
      positional[n++] = argv[i];
      continue;
    }
    if (bad) continue;  // the first bad option is the one reported
    // Stays null except for an option that takes a file name. Those branches only choose the
    // member to fill, and the single block after the chain fetches the value for them.
    const char** path = nullptr;
    if (std::strcmp(w, "--headless") == 0) {
      opt->headless = true;
    } else if (std::strcmp(w, "--fullscreen") == 0) {
      opt->fullscreen = true;
    } else if (std::strcmp(w, "--no-mouse") == 0) {
      opt->no_mouse = true;
    } else if (std::strcmp(w, "--labels") == 0) {
      opt->labels = true;
    } else if (std::strcmp(w, "--centre") == 0) {
      // The name is stored as given; whether it names a star or body is found out by
      // run_read_command_line, once the sky is set. A null here means that err is already filled.
      opt->centre = take_value(argc, argv, &i, "the name of a star or body", err);
      bad = opt->centre == nullptr;
    } else if (std::strcmp(w, "--help") == 0) {
      // Only a flag, with no return here, so that a bad option later on the line is still found
      // and reported.
      opt->help = true;
    } else if (std::strcmp(w, "--version") == 0) {
      opt->version = true;
    } else if (std::strcmp(w, "--script") == 0) {
      path = &opt->script_path;
    } else if (std::strcmp(w, "--png") == 0) {
      path = &opt->png_path;
    } else if (std::strcmp(w, "--text") == 0) {
      path = &opt->text_path;
    } else if (std::strcmp(w, "--positions") == 0) {
      path = &opt->positions_path;
    } else if (std::strcmp(w, "--record") == 0) {
      path = &opt->record_path;
    } else if (std::strcmp(w, "--gif") == 0) {
      path = &opt->gif_path;
    } else if (std::strcmp(w, "--scale") == 0) {
      // The option's member is passed directly, which works because take_number writes it only
      // when the value is in range.
      bad = !take_number(argc, argv, &i, 1, SCALE_MAX, &opt->scale, err);
    } else if (std::strcmp(w, "--gif-delay") == 0) {
      bad = !take_number(argc, argv, &i, 1, GIF_DELAY_MAX, &opt->gif_delay, err);
    } else if (std::strcmp(w, "--gif-every") == 0) {
      bad = !take_number(argc, argv, &i, 1, GIF_EVERY_MAX, &opt->gif_every, err);
    } else if (std::strcmp(w, "--longitude") == 0) {
      const char* v = take_value(argc, argv, &i, "degrees east, -180..180", err);
      if (v == nullptr) {
        bad = true;
      } else if (read_longitude(v, &opt->longitude)) {
        // Tells "--longitude 0" from no option at all, since both leave longitude at 0.0.
        opt->longitude_given = true;
      } else {
        char quoted[quote_room(QUOTE_OPTION_BYTES)];
        std::snprintf(err, MESSAGE_MAX,
                      "option --longitude needs degrees east, -180..180 (west negative), not '%s'",
                      message_quote(v, QUOTE_OPTION_BYTES, quoted, sizeof quoted));
        bad = true;
      }
    } else if (std::strcmp(w, "--zone") == 0) {
      // Any word that take_value accepts is stored here; its form as an offset or a zone name is
      // not checked at this point.
      opt->zone = take_value(argc, argv, &i, "a UTC offset such as +09:00 or a time zone", err);
      bad = opt->zone == nullptr;
    } else if (std::strcmp(w, "--sky") == 0) {
      // k counts in the order of the two words in this call, so swapping them would swap the skies
      // in the assignment below.
      const int32_t k = take_choice(argc, argv, &i, "original", "modern", err);
      if (k == CHOICE_NONE)
        bad = true;
      else
        opt->sky = k == 0 ? SKY_ORIGINAL : SKY_MODERN;
    } else if (std::strcmp(w, "--lang") == 0) {
      // Here too 0 stands for the first word, so "en" gives LANGUAGE_ENGLISH; the order is not
      // that of the default, which is Japanese.
      const int32_t k = take_choice(argc, argv, &i, "en", "ja", err);
      if (k == CHOICE_NONE)
        bad = true;
      else
        opt->language = k == 0 ? LANGUAGE_ENGLISH : LANGUAGE_JAPANESE;
    } else {
      // Option words are compared whole, so "--png=sky.png", "--Help" and a shortened "--head" all
      // end here. The value must be a word of its own.
      char quoted[quote_room(QUOTE_OPTION_BYTES)];
      std::snprintf(err, MESSAGE_MAX, "unknown option '%s' (try --help)",
                    message_quote(w, QUOTE_OPTION_BYTES, quoted, sizeof quoted));
      bad = true;
    }
    // This must run in the same pass of the loop, while i still stands on the option: take_value
    // reads the option's name for its message from there and the file name from the next word.
    if (path != nullptr) {
      const char* v = take_value(argc, argv, &i, "a file name", err);
      if (v == nullptr)
        bad = true;
      else
        *path = v;
    }
  }
  // The null is written for every result, CMDLINE_BAD included, so the list is well formed
  // whatever is returned.
  positional[n] = nullptr;
  *positional_count = n;
  // The order sets the priority, not the order on the line: "--version --help" gives help, and
  // "--help --scale 0" gives the error.
  if (bad) return CMDLINE_BAD;
  if (opt->help) return CMDLINE_HELP;
  if (opt->version) return CMDLINE_VERSION;
  return CMDLINE_RUN;
}
