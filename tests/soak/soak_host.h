// A host that drives the program with random mouse events, as a restless person would, and
// checks the state's rules whenever the program shows a page or asks the mouse (so after
// every time step).
//
// Events are single changes (a move, a button going down or up), made up gesture by gesture:
// clicks of the left, the right or both buttons on every region (status rows and step
// buttons, the menu bar's scales and OK button, the sky, the bottom and right strips, the
// corners), bare moves, clicks let go before the program reads them, and pauses of a few
// pages during continuous runs. They are played as a mouse script in memory by the hosts'
// own script player and event queue (platform/host/pacing/script_player.h): one change at a wait,
// or at a query that does not wait once the program has shown a page since the last change.
// A click let go before the program reads it goes beside the script: its release comes at
// the very next query.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoakHost {
  uint32_t seed;                // the random generator's state
  int64_t events_left;          // changes still to hand over; the run ends when none are left
  int64_t events;               // changes handed over
  int64_t frames;               // pages shown
  int64_t longest_run;          // most pages shown between two changes (a continuous run)
  int64_t checks;               // times the rules were checked
  int64_t violations;           // times a rule was broken
  std::string first_violation;  // what the first broken rule was
  bool log_years;               // keep the year of every page shown in years_shown
  std::vector<int32_t> years_shown;
};
extern SoakHost soak_host;

// Resets the machine and this host for a run of events changes from seed.
void soak_reset(uint32_t seed, int64_t events);

// Changes the test gives, played before the random ones: a click of button (MOUSE_LEFT,
// MOUSE_RIGHT) at (x, y), and a pause that lets pages pass during a continuous run.
void soak_script_click(int x, int y, int button);
void soak_script_pause(int pages);

// Runs program_main with the positional words (argv[0] is added); returns its status.
int soak_run(int argc_words, const char* const* words);

// Checks the rules on the state as it is now; a broken one is counted and the first kept.
void soak_check();
