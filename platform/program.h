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
  double ra_deg;            // the place under the pointer: right ascension 0..360 degrees
  double dec_deg;           //   and declination -90..90 degrees
  int32_t equinox;          //   of the equator and equinox of this year (2000 in star chart 2)
  bool horizontal;          // a planisphere: altitude and azimuth are given
  double altitude_deg;      //   above the horizon, -90..90 degrees
  double azimuth_deg;       //   0..360 degrees from north through east
};
constexpr int32_t READOUT_NO_STAR = -1;

// Fills *out with what lies under the screen pixel (x, y): the sky's place there, in the view
// the program last drew, and the nearest star (or the Sun's disc) drawn within a few pixels
// of it. Off the sky (the status panel, an open menu bar, before the first sky computation or
// once the program is ending) only on_sky false. Read by the hosts whenever they show a
// picture or the pointer moves; like program_positions_csv it only reads.
void program_pointer_readout(int x, int y, PointerReadout* out);

// True when the last sky computed was the modern sky at an instant outside the years of the
// Moon's and the planets' theories, so that it shows none of them; the hosts' titles say so.
// Like program_pointer_readout it only reads.
bool program_bodies_out_of_range();

// True once the person has asked to end the program (the window was closed, or the headless
// script ran out): from then on every mouse wait returns at once. The main loop reads it and
// leaves through its exit sequence as the quit menu's OK with erase would. Implemented by the
// machine (platform/machine.cpp).
bool machine_end_requested();

// The sky the person asked for since the last call (machine_request_sky): true with *sky
// once for each request. Implemented by the machine; read by the program's main loop, which
// then shows that sky.
bool machine_take_sky_request(ProgramSky* sky);
