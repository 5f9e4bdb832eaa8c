// What the program on the emulated machine implements and what it reads from the machine
// besides the operations of the other platform/ headers.
//
// The program (control/) implements program_main, program_positions_csv,
// program_pointer_readout, program_data_credits, program_start_words and
// program_set_start_step; the hosts call them.
// machine_end_requested is the machine's, read by the program's main loop.
#pragma once

#include <cstdint>

#include "platform/time_zone.h"

// The sky the program computes: the original's (the default), or the modern one, every star's
// rigorous space motion and the long-term precession of the date (sky/modern_sky.h).
enum ProgramSky : uint8_t {
  SKY_ORIGINAL,
  SKY_MODERN,
};

// Chooses the sky for the runs of program_main that follow; SKY_ORIGINAL until it is called.
// Called by the host (--sky) before program_main.
void program_set_sky(ProgramSky sky);

// The time step the next runs of program_main start with in place of the step argument's,
// for a step that argument cannot give (program_start_words): a whole count from 1 and one of
// the units "min", "hr", "day" and "yr", as the status panel names them ("120min", "2hr",
// "350day", "10yr"). "" or null goes back to the step argument's. Returns false, changing
// nothing, for any other text or a step beyond the step's range. Called by the web host (the
// page's step=) before program_main.
bool program_set_start_step(const char* text);

// Whether the first picture of the next run of program_main draws the two credit lines, as it
// does unless a host says otherwise (the page's credit=off, for a view whose picture had lost
// them, program_start_words). Called by the web host before program_main.
void program_set_start_credit(bool drawn);

// The language of the screens' texts: the original's Japanese (the default), or English in
// the machine's one-cell glyphs, each text fitting the box and the click bounds of its
// Japanese (ui/screen_texts.h).
enum ProgramLanguage : uint8_t {
  LANGUAGE_JAPANESE,
  LANGUAGE_ENGLISH,
};

// Chooses the language for the runs of program_main that follow; LANGUAGE_JAPANESE until it
// is called. Called by the host (--lang) before program_main; a switch while the program runs
// comes to it as a typed entry (platform/typed_entry.h).
void program_set_language(ProgramLanguage language);

// The observer's place and the clock the date-time text is read on, as the host's --longitude
// and --zone give them.
struct ProgramPlace {
  double longitude;  // degrees east of Greenwich, -180..180; the text is local mean time there
                     // (at 0, UT) unless a zone is given
  bool zone_given;   // the text is the civil time of zone
  TimeZone zone;     // its offsets from UT (platform/time_zone.h)
};

// Sets the place for the runs of program_main that follow; longitude 0 and no zone until it
// is called. Called by the host before program_main.
void program_set_place(const ProgramPlace& place);

// The flags the program takes when the command line gives none, as a flags argument would give
// them: planisphere 1 with constellation lines. Read by the recorder, whose replay command
// gives the clock's date-time, and so the flags before it.
constexpr int32_t PROGRAM_DEFAULT_FLAGS = 66;
// The positional argument that holds the date-time text (argv[2] of program_main): without it
// the program reads the clock.
constexpr int PROGRAM_DATE_TIME_ARGUMENT = 2;

// The program's entry point. argv[0] is the program name and argv[1..argc-1] are the
// positional arguments only (options already taken off by the host). Returns the exit status.
int program_main(int argc, char** argv);

// The star position cache as CSV rows "star,hr,x,y,name,designation,drawn\n" (no header), one
// row per entry that is not hidden, from the last sky computation: the star number, its Bright
// Star Catalogue number (0 for the Sun), its screen place, its IAU proper name ("Sun" for the
// Sun) and its designation ("α Ori", "61 Cyg") in UTF-8, empty where there is none, quoted
// as CSV needs, and 1 where the last picture shows it, 0 where not (off the screen, below the
// horizon, behind the status panel, too faint for the sky's brightness), by the rule the
// pointer read-out names stars by; in the modern sky then a row for each of the Moon and the
// planets on the chart, numbered on from the Sun's (STAR_COUNT + 1 the Moon, then Mercury,
// Venus, Mars, Jupiter, Saturn), HR 0, the English name and an empty designation. Writes at most
// size bytes including a terminating 0, whole rows only; returns the length written. Read by the
// host for --positions and the script's `positions FILE`. The host may call it from inside a mouse
// query (a script's `positions FILE` step is played while the program asks the mouse), so it must
// only read the program's state, never change it.
int program_positions_csv(char* out, int size);
constexpr int POSITIONS_CSV_ROW_MAX = 160;    // bytes of the longest row, its newline included
constexpr int POSITIONS_CSV_ROWS_MAX = 2000;  // rows at the most: the star position cache's entries

// A positional argument that the program reads in a way a person may not expect (a latitude
// beyond the pole, a month 13, a step of 0, a text without a number, a sixth argument): the
// program reads it as it always has, and the hosts say how before it starts, in a line of
// their own: "WHAT 'ARGUMENT' HOW" ("latitude '95' is drawn as given, beyond the pole").
constexpr int ARGUMENT_WHAT_MAX = 32;  // bytes of what, its 0 included
constexpr int ARGUMENT_HOW_MAX = 200;  // bytes of how, its 0 included
struct ArgumentNote {
  int32_t argument;              // its place in argv, 1..argc - 1
  char what[ARGUMENT_WHAT_MAX];  // what it is: "latitude", "date-time", "argument 6"
  char how[ARGUMENT_HOW_MAX];    // how it is read: "is drawn as given, beyond the pole"
};
// One note for each of the five arguments, and one for all those after them.
constexpr int ARGUMENT_NOTES_MAX = 6;

// The notes on argv[1..argc-1] (the positional arguments as program_main takes them), in the
// order of the arguments; returns their count, 0..ARGUMENT_NOTES_MAX. Only reads its
// arguments. Called by the hosts before program_main.
int program_argument_notes(int argc, char** argv, ArgumentNote notes[ARGUMENT_NOTES_MAX]);

// The data the program carries and where they come from, for --version: lines ending in
// '\n', a word for each kind of data and its text beside it ("  stars       1615 and the Sun,
// from ..."), its further lines indented as far; "" for a program that carries none.
// Writes at most size bytes including a terminating 0; returns the length written.
int program_data_credits(char* out, int size);
constexpr int DATA_CREDITS_MAX = 1024;  // bytes the credits take at the most

// The view the program shows, as the words that start it there: the five positional
// arguments (display flags, date-time text, time step, first and second angle), each ending
// in '\n', from which program_main draws the same picture (a menu open and the trails of a
// trace run aside: the start draws neither). Lines of the form NAME=VALUE follow for what the
// words cannot say: "step=" and the time step as program_set_start_step takes it, where the
// step argument cannot give it (a step of 100 minutes or more, or of fewer than 100 years; the
// third word is then "5"), and "credit=off" once the picture has lost the first picture's
// credit lines (program_set_start_credit). Writes at most size bytes
// including a terminating 0; returns the length written (0 when it does not fit). Read by
// the web host for the page's address after each picture; like program_positions_csv it only
// reads.
int program_start_words(char* out, int size);
constexpr int START_WORDS_MAX = 256;  // bytes the words take at the most

// What lies under the pointer, for the hosts' read-outs beside the picture (the window's title
// and label); nothing of it is drawn on the emulated screen.
struct PointerReadout {
  bool on_sky;              // the pointer is over the sky; everything below is 0 or "" if not
  int32_t star;             // star number 0..STAR_COUNT of the star under the pointer (the Sun
                            // is star STAR_COUNT; the modern sky's Moon and planets follow it,
                            // as in program_positions_csv), or READOUT_NO_STAR
  int32_t hr;               // its Bright Star Catalogue number; 0 for the Sun
  const char* name;         // its IAU proper name, UTF-8; "" where it has none
  const char* designation;  // its Bayer or Flamsteed designation, UTF-8 ("α Ori"); "" for none
  int32_t v_centi;          // its visual magnitude in hundredths
  bool v_tenths;            // the magnitude is shown to a tenth (the Moon and the planets,
                            // whose magnitude formulas hold about that)
  double ra_deg;            // the place of the star or body named, or under the pointer over
                            //   the empty sky: right ascension 0..360 degrees
  double dec_deg;           //   and declination -90..90 degrees
  int32_t equinox;          //   of the equator and equinox of this year (2000 in star chart 2)
  bool horizontal;          // a planisphere: altitude and azimuth are given
  double altitude_deg;      //   above the horizon, -90..90 degrees (the star's own, or the
                            //   pointer's)
  double azimuth_deg;       //   0..360 degrees from north through east
};
constexpr int32_t READOUT_NO_STAR = -1;

// Fills *out with what lies under the screen pixel (x, y): the sky's place there, in the view
// the program last drew, and the nearest star (or the Sun's disc) drawn within a few pixels
// of it. Off the sky (the status panel, an open menu bar, before the first sky computation or
// once the program is ending) only on_sky false. Read by the hosts whenever they show a
// picture or the pointer moves; like program_positions_csv it only reads.
void program_pointer_readout(int x, int y, PointerReadout* out);

// ---- Keys for the panel ------------------------------------------------------------------

// The keys of the window and the page that work the panel and the navigation strips, each as
// one click of the left button that a person could make.
enum PanelKey : uint8_t {
  PANEL_KEY_LEFT,          // the bottom strip left of its middle: the view turns
  PANEL_KEY_RIGHT,         // the bottom strip right of its middle
  PANEL_KEY_UP,            // the right strip above its middle (star charts): the chart tilts
  PANEL_KEY_DOWN,          // the right strip below its middle
  PANEL_KEY_RUN,           // the fast-forward cell: a run starts, or the run going on stops
  PANEL_KEY_STEP_BACK,     // the one-step-backward cell
  PANEL_KEY_STEP_FORWARD,  // the one-step-forward cell
  PANEL_KEYS
};

// Where the click of a panel key goes, in screen pixels, in the program's present mode; false
// where the key has no place now (up and down in a planisphere, which has no right strip).
// The host queues the click there (a move, the left button down and up) as the person's, so
// that the program takes it as any click and a recording replays it. Only reads.
bool program_panel_key_click(PanelKey key, int* x, int* y);
// True once after each machine_request_redraw (platform/machine_io.h): the host changed what the
// picture shows (names on the chart, a view picked by name). Read and cleared by the main
// loop's input wait, which then leaves the wait to recompute and redraw. Implemented by the
// machine (platform/machine.cpp); a pending request ends mouse_wait_change at once.
bool machine_take_redraw();

// True when the last sky computed was the modern sky at an instant outside the years of the
// Moon's and the planets' theories, so that it shows none of them; the hosts' titles say so.
// Like program_pointer_readout it only reads.
bool program_bodies_out_of_range();

// True once the person has asked to end the program (the window was closed, or the headless
// script ran out): from then on every mouse wait returns at once. The main loop reads it and
// leaves through its exit sequence as the quit menu's OK with erase would. Implemented by the
// machine (platform/machine.cpp).
bool machine_end_requested();

// ---- Finding a star or body by name ------------------------------------------------------
// Implemented by control/find_by_name.cpp. Called by the hosts: --centre WHAT on the command
// line, the window's name box, the page's search box. Both calls are made between two mouse
// queries of the program (or before program_main), on the program's one thread.

constexpr int FIND_NAME_MAX = 64;  // bytes of the longest WHAT looked up (longer: FIND_NOT_A_NAME)
constexpr int FIND_SUGGESTIONS_MAX = 4;  // names offered for an unknown WHAT, nearest first
constexpr int FIND_TEXT_MAX = 320;       // bytes of FoundTarget::text with its terminating 0

enum FindResult : uint8_t {
  FIND_FOUND,            // a star, the Sun or a body: the centre below is set
  FIND_UNKNOWN,          // a name, but none known: suggestions holds the nearest ones
  FIND_NOT_A_NAME,       // empty, only blanks, longer than FIND_NAME_MAX, not UTF-8 text
  FIND_NOT_IN_THIS_SKY,  // a body that only the modern sky shows (--sky modern)
};

// What program_find_by_name found for a WHAT, and where the view goes for it, worked out from
// the program's state at the call (its year, date, time, mode, latitude and sky).
struct FoundTarget {
  FindResult result;
  PointerReadout place;  // as the read-out gives it for the star or body itself: name,
                         // designation, HR number, magnitude, its own R.A. and Dec. (equinox
                         // of the mode), and in the planispheres its own altitude and azimuth
  int32_t body;          // a body of the modern sky (its number), or FOUND_NO_BODY for a star
                         // or the Sun (place.star then names it)
  bool planisphere;      // the state is a planisphere: view_azimuth below, else the chart centre
  int32_t chart_ra;      // star charts: the new chart_ra and chart_dec (binary angles of the
  int32_t chart_dec;     //   state record) that put the target on the centre pixel
  int32_t view_azimuth;  // planispheres: the new view_azimuth that turns the view toward it
  bool below_horizon;    // planispheres: the target stands below the horizon (altitude < 0)
  int32_t suggestion_count;                       // FIND_UNKNOWN: 0..FIND_SUGGESTIONS_MAX
  const char* suggestions[FIND_SUGGESTIONS_MAX];  //   names and designations it resembles
                                                  //   (UTF-8, static), nearest first
  char text[FIND_TEXT_MAX];  // one line for a person, UTF-8, no newline, in every case:
                             // "Sirius, α CMa, HR 2491: Alt. −12.3°, Az. 143.0° (below the
                             // horizon)", "no star or body is named "Vgea"; the nearest
                             // names: Vega, Vela, ..."
};
constexpr int32_t FOUND_NO_BODY = -1;

// Looks WHAT up: an IAU star name ("Vega", any case, diacritics optional), a Bayer
// designation with the constellation's abbreviation, name or genitive ("α Lyr", "alpha Lyr",
// "alf lyr", "θ1 Ori", "theta¹ Ori"), a Flamsteed number ("61 Cyg"), "HR 7001", "Sun", or in
// the modern sky a body ("Jupiter", "Moon"). Blanks around and between words do not matter.
// Fills *out; only reads the program's state, never changes it.
void program_find_by_name(const char* what, FoundTarget* out);

// Applies a FIND_FOUND result to the state record: chart_ra and chart_dec, or view_azimuth.
// Nothing else changes; the host then calls machine_request_redraw (platform/machine_io.h) so
// that the program recomputes and redraws at its wait. Any other result changes nothing.
void program_go_to_found(const FoundTarget& found);

// WHAT for start-up: after the command line, the view goes to it as program_go_to_found
// would, if it is found then. Called by the host (--centre) before program_main; the text is
// copied (at most FIND_NAME_MAX bytes). nullptr or "" for none.
void program_set_start_target(const char* what);

// ---- Names on the chart --------------------------------------------------------------------

// Whether the pictures carry the names of the bright stars and of the constellations (drawn
// into graphics memory with the machine's 8 x 16 characters, so PNGs and GIFs hold them);
// off until called. Called by the host (--labels, its key) before program_main or between two
// mouse queries; the next picture the program composes shows the change (the host calls
// machine_request_redraw for one at once).
void program_set_labels(bool on);
bool program_labels();

// The sky the person asked for since the last call (machine_request_sky): true with *sky
// once for each request. Implemented by the machine; read by the program's main loop, which
// then shows that sky.
bool machine_take_sky_request(ProgramSky* sky);
