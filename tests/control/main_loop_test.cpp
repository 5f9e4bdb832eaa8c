// The main loop driven by clicks: the step buttons and their boundaries, the year wrap and the
// clamp, continuous runs and what stops them, trace, the quit bar on the right button, clicks
// while a row is open, the corner between the strips, the sky shade; and the faults it mends
// (both buttons at once, a press let go before it was read, steps far outside a year, the
// person ending the program).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control/main_loop.h"
#include "control/state/program_state.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "sky/sky_globals.h"
#include "tests/control/program_test_host.h"

namespace {

constexpr int STEP_ROW_Y = 136;  // row 9 of the status panel: the step buttons
constexpr int SKY_X = 300, SKY_Y = 200;

// Runs the program with these words on the clicks queued since test_host_reset().
void run(std::initializer_list<const char*> words) {
  std::vector<const char*> w(words);
  ASSERT_EQ(run_program(static_cast<int>(w.size()), w.data()), 0);
}

const ProgramState& at_press(int k) { return program_test_host.pressed[k].state; }
const LoopState& loop_at_press(int k) { return program_test_host.pressed[k].loop; }

std::string positions() {
  static char csv[POSITIONS_CSV_ROWS_MAX * POSITIONS_CSV_ROW_MAX + 1];
  program_positions_csv(csv, sizeof csv);
  return csv;
}

TEST(MainLoop, StepButtonBoundaries) {
  // x: direction and whether the click starts a continuous run. A run goes on through the
  // ten frames and is stopped by the sky click; a single step leaves that click to the sky.
  const struct {
    int x, direction;
    bool run;
  } cases[] = {
      {0, -1, true},  {31, -1, true}, {32, -1, false}, {63, -1, false},
      {64, 1, false}, {96, 1, false}, {97, 1, true},   {123, 1, true},
  };
  for (const auto& c : cases) {
    test_host_reset();
    queue_click(c.x, STEP_ROW_Y);
    queue_frames(10);
    queue_click(SKY_X, SKY_Y);
    run({"2", "1993 6 1 12", "5"});
    const int32_t start = 151 * 1440 + 720;
    const int32_t moved = program_state.minute_of_year - start;
    if (c.run) {
      EXPECT_GE(moved * c.direction, 10 * 5) << "x " << c.x;
      EXPECT_EQ(program_state.view_azimuth, 32760)
          << "x " << c.x << ": the stopping click did more";
    } else {
      EXPECT_EQ(moved, 5 * c.direction) << "x " << c.x;
      EXPECT_NE(program_state.view_azimuth, 32760) << "x " << c.x << ": the sky click was lost";
    }
  }
}

TEST(MainLoop, EveryFrameOfARunIsOneStep) {
  test_host_reset();
  queue_click(110, STEP_ROW_Y);
  queue_frames(100);
  queue_click(110, STEP_ROW_Y);  // stops the run, and starts nothing
  run({"2", "1993 6 1 12", "7"});
  const ProgramTestHost& h = program_test_host;
  const int first = h.pressed[0].shows;  // the pages shown before the run
  const int frames = h.pressed[1].shows - first;
  EXPECT_GE(frames, 100);
  for (int i = first + 1; i < h.pressed[1].shows; ++i)
    EXPECT_EQ(h.shown[i].minute_of_year - h.shown[i - 1].minute_of_year, 7) << "frame " << i;
  EXPECT_EQ(program_state.minute_of_year, 151 * 1440 + 720 + 7 * frames);
  EXPECT_EQ(h.shows, h.pressed[1].shows + 1);  // after the stop only the redraw
}

TEST(MainLoop, YearWrapAndClamp) {
  const struct {
    const char *date, *step;
    int x;
    int32_t year, minute;
  } cases[] = {
      {"1993 12 31 23 58", "5", 80, 1994, 3},   // minute 525598 + 5
      {"1993 1 1 0 2", "5", 40, 1992, 525597},  // minute 2 - 5
      {"1993 12 31 23 55", "5", 80, 1994, 0},   // exactly 525600: minute 0 of the next year
      {"99990", "100", 80, 100000, 0},          // a year step, clamped
      {"-99990 3 1", "100", 40, -100000, 59 * 1440},
      {"1993 6 1", "0", 80, 1993, 151 * 1440},  // a step of 0 redraws without moving time
      // Steps far outside a year are carried whole: -1000000 minutes backward from 1 January.
      {"1993 1 1", "-1000000", 40, 1994, 1000000 - 525600},
      {"1993 1 1", "-1000000", 80, 1991, 2 * 525600 - 1000000},
  };
  for (const auto& c : cases) {
    test_host_reset();
    queue_click(c.x, STEP_ROW_Y);
    run({"0", c.date, c.step});
    EXPECT_EQ(program_state.year, c.year) << c.date << " step " << c.step;
    EXPECT_EQ(program_state.minute_of_year, c.minute) << c.date << " step " << c.step;
  }
}

TEST(MainLoop, MinutesStayInTheYearThroughALongRun) {
  // A backward run with a step of -1000000 minutes moves on by 1.9 years a frame; the Sun's
  // longitude product would leave 32 bits after 46 frames of an uncorrected minute.
  test_host_reset();
  queue_click(10, STEP_ROW_Y);
  queue_frames(200);
  queue_click(SKY_X, SKY_Y);
  run({"0", "1993 1 1", "-1000000"});
  const ProgramTestHost& h = program_test_host;
  for (int i = h.pressed[0].shows; i < h.shows && i < SHOWN_LOG_MAX; ++i) {
    EXPECT_GE(h.shown[i].minute_of_year, 0) << i;
    EXPECT_LT(h.shown[i].minute_of_year, 525600) << i;
  }
  const int64_t steps = h.pressed[1].shows - h.pressed[0].shows;
  EXPECT_GE(steps, 200);
  EXPECT_EQ(program_state.year, 1993 + steps * 1000000 / 525600);
  EXPECT_EQ(program_state.minute_of_year, steps * 1000000 % 525600);
}

TEST(MainLoop, TraceDrawsOverTheShownPageUntilAnotherClick) {
  test_host_reset();
  queue_click(80, STEP_ROW_Y);  // a single step
  queue_click(80, STEP_ROW_Y);  // another
  queue_click(SKY_X, SKY_Y);    // then the sky: a full redraw on the other page
  run({"258", "1993 6 1"});     // trace, planisphere 1
  const ProgramTestHost& h = program_test_host;
  const ShownPage& before = h.shown[h.pressed[0].shows - 1];
  const ShownPage& step1 = h.shown[h.pressed[0].shows];
  const ShownPage& step2 = h.shown[h.pressed[1].shows];
  const ShownPage& sky = h.shown[h.pressed[2].shows];
  EXPECT_EQ(step1.display_page, before.display_page);  // drawn over what is shown
  EXPECT_EQ(step1.drawing_page, before.display_page);
  EXPECT_EQ(step2.display_page, before.display_page);
  EXPECT_EQ(sky.display_page, 1 - before.display_page);  // a cleared page, swapped in
  EXPECT_EQ(sky.drawing_page, sky.display_page);
  EXPECT_EQ(sky.display_flags & FLAG_RUNNING, 0);

  // Without trace every frame swaps pages.
  test_host_reset();
  queue_click(80, STEP_ROW_Y);
  run({"2", "1993 6 1"});
  EXPECT_EQ(h.shown[h.pressed[0].shows].display_page,
            1 - h.shown[h.pressed[0].shows - 1].display_page);
}

TEST(MainLoop, RightClickOpensAndClosesTheQuitBar) {
  test_host_reset();
  queue_right_click(SKY_X, SKY_Y);
  queue_right_click(SKY_X, SKY_Y);
  queue_click(SKY_X, SKY_Y);
  run({"2", "1993 6 1"});
  const ProgramTestHost& h = program_test_host;
  EXPECT_EQ(loop_at_press(1).open_row, 1);
  EXPECT_EQ(h.pressed[1].shows, h.pressed[0].shows);  // the bar only: no page shown
  EXPECT_EQ(loop_at_press(2).open_row, 0);
  EXPECT_EQ(h.pressed[2].shows, h.pressed[1].shows + 1);  // closed: the whole screen again
  EXPECT_EQ(at_press(2).view_azimuth, 32760);             // and nothing else moved
}

TEST(MainLoop, ClicksWhileARowIsOpen) {
  test_host_reset();
  queue_click(50, 20);        // row 2, Year: its bar opens
  queue_click(400, 10);       // picks year 32500
  queue_click(SKY_X, SKY_Y);  // outside the bar: the pick is dropped, the bar stays
  queue_click(50, 56);        // row 4 opens in its place
  queue_click(50, 136);       // row 9 with a row open only closes it
  queue_click(110, 300);      // the sky again: now it recentres
  run({"2", "1993 6 1"});
  EXPECT_EQ(loop_at_press(1).open_row, 2);
  EXPECT_EQ(at_press(2).pending_value, 32500);
  EXPECT_EQ(loop_at_press(3).open_row, 2);
  EXPECT_EQ(at_press(3).pending_value, NO_PENDING);
  EXPECT_EQ(at_press(3).view_azimuth, 32760);
  EXPECT_EQ(loop_at_press(4).open_row, 4);
  EXPECT_EQ(loop_at_press(5).open_row, 0);
  EXPECT_EQ(at_press(5).minute_of_year, 151 * 1440);  // closing is no step
  EXPECT_EQ(at_press(5).display_flags & FLAG_RUNNING, 0);
  EXPECT_EQ(program_state.year, 1993);
  EXPECT_NE(program_state.view_azimuth, 32760);
}

TEST(MainLoop, TheBottomRightCornerByFamily) {
  // Star charts: the right strip tilts; planispheres: the bottom strip turns.
  test_host_reset();
  queue_click(630, 390);
  run({"0", "1993 6 1", "5", "90", "0"});
  EXPECT_EQ(program_state.chart_dec, -(390 - 200) * 28);
  EXPECT_EQ(program_state.chart_ra, 90 * 182);

  test_host_reset();
  queue_click(630, 390);
  run({"2", "1993 6 1"});
  EXPECT_EQ(program_state.view_azimuth, 32760 + (630 - 320) * 45);
  EXPECT_EQ(program_state.latitude, 6370);
}

TEST(MainLoop, SkyShadeOnlyInPlanisphere1) {
  const struct {
    const char *flags, *date;
    int16_t shade;
  } cases[] = {
      {"2", "1993 6 21 12", 15},  // the Sun high: the brightest sky
      {"2", "1993 6 21 0", 0},    // midnight: dark
      {"3", "1993 6 21 12", 0},   // planisphere 2 never shades
      {"0", "1993 6 21 12", 0},   // nor do the star charts
      {"1", "1993 6 21 12", 0},
  };
  for (const auto& c : cases) {
    test_host_reset();
    run({c.flags, c.date});
    EXPECT_EQ(loop_state.sky_shade, c.shade) << c.flags << " " << c.date;
  }
  // Twilight: the shade follows the Sun through dusk, 12 with the Sun on the horizon.
  test_host_reset();
  queue_click(80, STEP_ROW_Y);
  run({"2", "1993 6 21 19", "5"});
  EXPECT_GT(loop_state.sky_shade, 0);
  EXPECT_LT(loop_state.sky_shade, 15);
}

TEST(MainLoop, BothButtonsAtOnceLeaveNoStaleCaches) {
  // The sky click recentres; the right button opens the quit bar and cancels the
  // recomputation; the second right click closes the bar, and the full redraw shows the
  // stars of the recentred view.
  test_host_reset();
  queue_both_click(100, 300);
  queue_right_click(SKY_X, SKY_Y);
  run({"2", "1993 6 1"});
  EXPECT_EQ(loop_at_press(1).open_row, 1);
  const std::string after_both = positions();
  const int32_t azimuth = program_state.view_azimuth;

  test_host_reset();
  queue_click(100, 300);
  run({"2", "1993 6 1"});
  EXPECT_EQ(program_state.view_azimuth, azimuth);
  EXPECT_EQ(positions(), after_both);

  // The Mode row's OK turns the grid on together with a right click: the grid shown after the
  // bar closes comes from a graticule pass of that state.
  for (int k = 0; k < GRID_POINTS; ++k) grid_x[k] = grid_y[k] = grid_vis[k] = 12345;
  test_host_reset();
  queue_click(50, 90);        // row 6: the mode menu
  queue_click(300, 10);       // grid on
  queue_both_click(600, 10);  // OK, and the right button
  queue_right_click(SKY_X, SKY_Y);
  run({"2", "1993 6 1"});
  EXPECT_EQ(program_state.display_flags & FLAG_GRID, FLAG_GRID);
  int stale = 0;
  for (int k = 0; k < GRID_POINTS; ++k) stale += grid_vis[k] == 12345;
  EXPECT_EQ(stale, 0);
}

TEST(MainLoop, APressLetGoBeforeItWasReadDoesNotRepeatTheStep) {
  test_host_reset();
  queue_click(80, STEP_ROW_Y);      // one step of 5 minutes
  queue_hasty_click(SKY_X, SKY_Y);  // seen going down, up again when the program reads it
  queue_click(SKY_X, 390);          // a bottom-strip click after it still counts
  run({"2", "1993 6 1", "5"});
  EXPECT_EQ(program_state.minute_of_year, 151 * 1440 + 5);
  EXPECT_EQ(program_state.view_azimuth, 32760 + (SKY_X - 320) * 45);
}

TEST(MainLoop, TheEndAskedForEndsAsQuitWithErase) {
  // 保存 chosen in the quit bar, then the window closed (the queue runs out while waiting):
  // the program leaves through the exit sequence with 消去.
  test_host_reset();
  queue_right_click(SKY_X, SKY_Y);
  queue_click(400, 10);
  run({"2", "1993 6 1"});
  EXPECT_TRUE(program_test_host.ended);
  EXPECT_EQ(quit_state, QUIT_REQUESTED);
  EXPECT_EQ(program_state.erase_on_exit, 1);
  EXPECT_FALSE(mouse_state.opened);

  // During a continuous run (which never waits) the end is seen at the next frame.
  test_host_reset();
  queue_click(110, STEP_ROW_Y);
  run({"2", "1993 6 1", "5"});
  EXPECT_TRUE(program_test_host.ended);
  EXPECT_LT(program_test_host.shows, 10);
}

}  // namespace

namespace {

// Each panel key is the click it names: the click at the place program_panel_key_click gives,
// in the mode it is asked in, does to the state what the key says. Up and Down have no place
// in a planisphere.
TEST(PanelKeys, EachKeyIsTheClickItNames) {
  const struct {
    PanelKey key;
    const char* flags;
    int32_t minutes, azimuth, ra, dec;  // the change each brings, in the record's units
    bool run;
  } cases[] = {
      {PANEL_KEY_STEP_FORWARD, "2", 5, 0, 0, 0, false},
      {PANEL_KEY_STEP_BACK, "2", -5, 0, 0, 0, false},
      {PANEL_KEY_LEFT, "2", 0, -100 * 45, 0, 0, false},  // 100 pixels of 45 units
      {PANEL_KEY_RIGHT, "2", 0, 100 * 45, 0, 0, false},
      {PANEL_KEY_LEFT, "0", 0, 0, -100 * 28, 0, false},  // a star chart: 28 units a pixel
      {PANEL_KEY_UP, "0", 0, 0, 0, 100 * 28, false},
      {PANEL_KEY_DOWN, "0", 0, 0, 0, -100 * 28, false},
      {PANEL_KEY_RUN, "2", 0, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    test_host_reset();
    program_state.display_flags = c.flags[0] - '0';
    int x = -1, y = -1;
    ASSERT_TRUE(program_panel_key_click(c.key, &x, &y)) << c.key;
    queue_click(x, y);
    if (c.run) {
      queue_frames(10);
      queue_click(x, y);  // Space again: the run stops
    }
    run({c.flags, "1993 6 1 12", "5", "35", "90"});
    const int32_t moved = program_state.minute_of_year - (151 * 1440 + 720);
    if (c.run) {
      EXPECT_GE(moved, 10 * 5) << "the run did not go on";
      EXPECT_EQ(program_test_host.presses, 2);
      continue;
    }
    EXPECT_EQ(moved, c.minutes) << c.key;
    if (c.flags[0] == '2') {
      EXPECT_EQ(program_state.view_azimuth, (90 * 182 + c.azimuth + 65536) % 65536) << c.key;
    } else {
      EXPECT_EQ(program_state.chart_ra, (35 * 182 + c.ra + 65536) % 65536) << c.key;
      EXPECT_EQ(program_state.chart_dec, 90 * 182 + c.dec > 16383 ? 16384 : 90 * 182 + c.dec)
          << c.key;
    }
  }
  program_state.display_flags = 2;
  int x, y;
  EXPECT_FALSE(program_panel_key_click(PANEL_KEY_UP, &x, &y));
  EXPECT_FALSE(program_panel_key_click(PANEL_KEY_DOWN, &x, &y));
}

}  // namespace
