#include "tests/soak/soak_host.h"

#include <cstdio>
#include <vector>

#include "control/main_loop.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/graphics_memory.h"
#include "platform/host/pacing/event_queue.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/mouse_script.h"
#include "platform/host/pacing/script_player.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "sky/sky_globals.h"
#include "tests/control/program_arguments.h"
#include "ui/menu_bar.h"
#include "ui/ui_globals.h"

SoakHost soak_host;

namespace {

// ---- The rules ----------------------------------------------------------------------------

constexpr int32_t LAST_DAY_MINUTE = MINUTES_PER_YEAR - 1;
constexpr int32_t YEAR_PICK_STEP = 500;    // the Year scale picks multiples of 500 ...
constexpr int32_t DEGREE_UNITS = 182;      // ... the R.A./Azi. scale whole degrees ...
constexpr int32_t HALF_DEGREE_UNITS = 91;  // ... and the Dec./Lat. scale half degrees
constexpr int32_t LONGEST_MINUTE_STEP = 350 * MINUTES_PER_DAY;
constexpr int32_t LONGEST_YEAR_STEP = 90000;
constexpr int32_t STAR_X_FROM = -50, STAR_X_TO = 690;  // a cached star lies inside these ...
constexpr int32_t STAR_Y_FROM = -50, STAR_Y_TO = 450;  // ... or is hidden

bool in(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// Whether v is a value that a click on row's scale or list can pick.
bool pickable(int32_t row, int32_t v) {
  switch (row) {
    case 2: return in(v, -YEAR_LIMIT, YEAR_LIMIT) && v % YEAR_PICK_STEP == 0;
    case 3:
    case 4: return in(v, 0, LAST_DAY_MINUTE);
    case 5:
      return in(v, 1, LONGEST_MINUTE_STEP) ||
             in(v, YEAR_STEP_BASE + 1, YEAR_STEP_BASE + LONGEST_YEAR_STEP);
    case 6: return (v & ~FLAG_PERSISTENT_MASK) == 0;
    case 7: return in(v, 0, FULL_TURN - 1) && v % DEGREE_UNITS == 0;
    case 8: return in(v, -QUARTER_TURN, QUARTER_TURN) && v % HALF_DEGREE_UNITS == 0;
    default: return false;
  }
}

int32_t last_open_row;  // the row open now, or the one last open (OK keeps its picked value)

void broken(const char* rule, int64_t value) {
  SoakHost& h = soak_host;
  if (h.violations++ == 0) {
    char text[160];
    std::snprintf(text, sizeof text, "%s (value %lld, after %lld events, %lld frames)", rule,
                  static_cast<long long>(value), static_cast<long long>(h.events),
                  static_cast<long long>(h.frames));
    h.first_violation = text;
  }
}

#define SOAK_RULE(cond, value) ((cond) ? void(0) : broken(#cond, (value)))

// ---- The events ---------------------------------------------------------------------------

enum ChangeKind : uint8_t { MOVE, DOWN, UP, HASTY_UP, PAUSE };
struct Change {
  ChangeKind kind;
  int16_t a, b;  // MOVE: x, y; DOWN, UP: the button; PAUSE: pages to let pass
};
constexpr int GESTURE_MAX = 8;
Change gesture[GESTURE_MAX];
int gesture_at, gesture_length;
int64_t frames_at_change;  // frames when the last change was handed over
int hasty_step = -1;       // the script step whose press is let go at the next query
bool hasty_pending;        // that press has been handed over; its release waits
bool ended;
bool checking;                 // the rules are checked from the main loop's first wait on
std::vector<Change> scripted;  // changes given by the test, played before the random ones
size_t scripted_at;

uint32_t next_random() {
  uint32_t& s = soak_host.seed;  // xorshift32
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}
int16_t random_in(int lo, int hi) {
  return static_cast<int16_t>(lo + next_random() % uint32_t(hi - lo + 1));
}

void add(ChangeKind kind, int a = 0, int b = 0) {
  gesture[gesture_length++] = Change{kind, static_cast<int16_t>(a), static_cast<int16_t>(b)};
}

// A point on a region picked at random: the status rows and step buttons, the menu bar (its
// scales and the OK button), the bottom strip, the right strip, the sky, a corner.
void random_point(int16_t* x, int16_t* y) {
  switch (next_random() % 8) {
    case 0:
    case 1:  // a status row, often row 9's step buttons
      *x = random_in(0, 123);
      *y = next_random() % 3 == 0 ? random_in(128, 143) : random_in(0, 143);
      return;
    case 2:
    case 3:  // the menu bar: a scale, or the OK button
      *x = next_random() % 4 == 0 ? random_in(585, 639) : random_in(126, 600);
      *y = random_in(0, 25);
      return;
    case 4: *x = random_in(0, 639), *y = random_in(380, 399); return;
    case 5: *x = random_in(620, 639), *y = random_in(0, 399); return;
    case 6: {
      static const int16_t CORNERS[][2] = {{0, 0},     {639, 0},   {0, 399},
                                           {639, 399}, {123, 143}, {124, 144}};
      const auto& c = CORNERS[next_random() % 6];
      *x = c[0], *y = c[1];
      return;
    }
    default: *x = random_in(0, 639), *y = random_in(0, 399); return;
  }
}

void make_gesture() {
  gesture_at = gesture_length = 0;
  int16_t x, y;
  random_point(&x, &y);
  const uint32_t kind = next_random() % 16;
  if (kind < 9) {  // a left click
    add(MOVE, x, y), add(DOWN, MOUSE_LEFT), add(UP, MOUSE_LEFT);
  } else if (kind < 10) {  // a right click
    add(MOVE, x, y), add(DOWN, MOUSE_RIGHT), add(UP, MOUSE_RIGHT);
  } else if (kind < 11) {  // both buttons
    add(MOVE, x, y), add(DOWN, MOUSE_LEFT), add(DOWN, MOUSE_RIGHT), add(UP, MOUSE_RIGHT),
        add(UP, MOUSE_LEFT);
  } else if (kind < 12) {  // a click let go before the program reads it
    add(MOVE, x, y), add(DOWN, MOUSE_LEFT), add(HASTY_UP, MOUSE_LEFT);
  } else if (kind < 13) {  // a press held over a few pages
    const int button = static_cast<int>(next_random() & 1);
    add(MOVE, x, y), add(DOWN, button), add(PAUSE, random_in(0, 5)), add(UP, button);
  } else if (kind < 14) {  // a bare move
    add(MOVE, x, y);
  } else {  // a pause: a continuous run goes on for some pages
    add(PAUSE, random_in(0, 40));
  }
}

void end_run() {
  ended = true;
  machine_request_end();
}

}  // namespace

void soak_check() {
  SoakHost& h = soak_host;
  ++h.checks;
  const ProgramState& s = program_state;
  const LoopState& l = loop_state;
  SOAK_RULE(in(s.minute_of_year, 0, LAST_DAY_MINUTE), s.minute_of_year);
  SOAK_RULE(in(s.year, -YEAR_LIMIT, YEAR_LIMIT), s.year);
  SOAK_RULE(in(s.chart_dec, -QUARTER_TURN, QUARTER_TURN), s.chart_dec);
  SOAK_RULE(in(s.latitude, -QUARTER_TURN, QUARTER_TURN), s.latitude);
  SOAK_RULE(in(s.chart_ra, 0, FULL_TURN - 1), s.chart_ra);
  SOAK_RULE(in(s.view_azimuth, 0, FULL_TURN - 1), s.view_azimuth);
  SOAK_RULE((s.display_flags & ~(FLAG_PERSISTENT_MASK | FLAG_RUNNING)) == 0, s.display_flags);
  SOAK_RULE(in(l.open_row, 0, 8), l.open_row);
  if (l.open_row != 0) last_open_row = l.open_row;
  SOAK_RULE(s.pending_value == NO_PENDING || pickable(last_open_row, s.pending_value),
            s.pending_value);
  SOAK_RULE(in(l.sky_shade, 0, 15), l.sky_shade);
  SOAK_RULE(l.draw_page + l.spare_page == 1 && in(l.draw_page, 0, 1), l.draw_page);
  SOAK_RULE(in(star_cache_count, 0, STAR_CACHE_ENTRIES), star_cache_count);
  for (int i = 0; i < star_cache_count; ++i)
    if (star_x[i] < HIDDEN_X_LIMIT)
      SOAK_RULE(in(star_x[i], STAR_X_FROM + 1, STAR_X_TO - 1) &&
                    in(star_y[i], STAR_Y_FROM + 1, STAR_Y_TO - 1),
                i);
}

void soak_reset(uint32_t seed, int64_t events) {
  machine_reset();
  credit_pending = 1;
  soak_host = SoakHost{};
  soak_host.seed = seed ? seed : 1;
  soak_host.events_left = events;
  host_state_reset();
  gesture_at = gesture_length = 0;
  frames_at_change = 0;
  hasty_step = -1;
  hasty_pending = false;
  last_open_row = 0;
  ended = false;
  checking = false;
  scripted.clear();
  scripted_at = 0;
  soak_host.years_shown.clear();
}

void soak_script_click(int x, int y, int button) {
  scripted.push_back(Change{MOVE, static_cast<int16_t>(x), static_cast<int16_t>(y)});
  scripted.push_back(Change{DOWN, static_cast<int16_t>(button), 0});
  scripted.push_back(Change{UP, static_cast<int16_t>(button), 0});
}

void soak_script_pause(int pages) {
  scripted.push_back(Change{PAUSE, static_cast<int16_t>(pages), 0});
}

void host_show_page() {
  ++soak_host.frames;
  host_pages_shown++;
  script_frame_passed();
  if (checking) soak_check();
  if (checking && soak_host.log_years) soak_host.years_shown.push_back(program_state.year);
}

namespace {

// The changes of a gesture as steps of the script in memory that the hosts' player plays
// (host_script); a release before the read goes beside the script, marked on its press.
void play_next(const Change* changes, int count) {
  for (int k = 0; k < count; ++k) {
    const Change& c = changes[k];
    const int32_t line = static_cast<int32_t>(host_script.steps.size()) + 1;
    switch (c.kind) {
      case MOVE: host_script.steps.push_back(ScriptStep{SCRIPT_MOVE, c.a, c.b, line, 0}); break;
      case DOWN: host_script.steps.push_back(ScriptStep{SCRIPT_DOWN, c.a, 0, line, 0}); break;
      case UP: host_script.steps.push_back(ScriptStep{SCRIPT_UP, c.a, 0, line, 0}); break;
      case PAUSE: host_script.steps.push_back(ScriptStep{SCRIPT_FRAMES, c.a, 0, line, 0}); break;
      case HASTY_UP: hasty_step = line - 2; break;  // the press just before
    }
  }
}

// Gives the player its next gesture once it has played every step: the test's own changes
// first, one at a time, then random gestures while changes are left to hand over.
void refill() {
  if (script_player.next < host_script.steps.size() || event_queue.count > 0) return;
  if (scripted_at < scripted.size()) {
    play_next(&scripted[scripted_at++], 1);
    return;
  }
  if (soak_host.events_left <= 0) return;  // the player runs out, and the run ends
  make_gesture();
  play_next(gesture, gesture_length);
}

void handed_over() {
  SoakHost& h = soak_host;
  const int64_t run = h.frames - frames_at_change;
  if (run > h.longest_run) h.longest_run = run;
  frames_at_change = h.frames;
  ++h.events;
  --h.events_left;
}

}  // namespace

void host_poll(bool wait) {
  if (ended) return;
  if (wait) checking = true;  // the main loop's first wait: start-up has filled the record
  if (checking) soak_check();
  if (hasty_pending) {  // let go before the program read the press
    hasty_pending = false;
    handed_over();
    mouse_host_button(MOUSE_LEFT, false);
    return;
  }
  refill();
  PollFeed feed = shared_host_poll(wait);
  while (wait && !feed.delivered && feed.play == PLAY_FRAMES) {
    script_frames_cancel();  // the program waits: no page would come
    refill();
    feed = shared_host_poll(wait);
  }
  if (!feed.delivered) {
    if (feed.play == PLAY_OUT) end_run();
    return;
  }
  handed_over();
  if (static_cast<int>(script_player.next) - 1 == hasty_step && mouse_state.down[MOUSE_LEFT])
    hasty_pending = true;
}

void host_pointer_moved(int, int) {}

int soak_run(int argc_words, const char* const* words) {
  return run_program_with_words(argc_words, words);
}
