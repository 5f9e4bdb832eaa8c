// The menu commands: what a click picks on each row, the mode row's toggles, the OK button on
// every row, and the quit row's screen choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "control/main_loop.h"
#include "control/menu_commands.h"
#include "control/state/program_state.h"
#include "platform/machine.h"
#include "ui/menu_bar.h"

namespace {

// The loop's flags as handle_menu_click leaves them.
struct LoopFlags {
  int32_t open_row, recompute, quit, leave_wait;
};

// A row just opened: the state as the tests need it, nothing picked.
void open_fresh(int32_t flags = 0x042, int32_t minute = 100000) {
  program_state = ProgramState{};
  program_state.year = 1993;
  program_state.minute_of_year = minute;
  program_state.time_step = 5;
  program_state.chart_ra = 1000;
  program_state.chart_dec = 2000;
  program_state.view_azimuth = 32760;
  program_state.latitude = 6370;
  program_state.display_flags = flags;
  program_state.pending_value = NO_PENDING;
  program_state.erase_on_exit = 1;
}

LoopFlags click(int32_t row, int x) {
  LoopFlags f{row, 7, 7, 7};  // values that no branch leaves behind
  handle_menu_click(f.open_row, static_cast<int16_t>(x), 10, f.recompute, f.quit, f.leave_wait);
  return f;
}

TEST(MenuCommands, WhatEachRowPicks) {
  // clang-format off
  const struct {
    int32_t row;
    int x;
    int32_t minute, picked;
  } cases[] = {
      {2, 335, 100000, 0},         {2, 135, 100000, -100000}, {2, 535, 100000, 100000},
      {2, 536, 100000, NO_PENDING}, {2, 134, 100000, NO_PENDING},
      {3, 135, 100000, 640},       // day 0, the time of day (10:40) kept
      {3, 499, 100000, 364 * 1440 + 640},
      {3, 500, 100000, NO_PENDING},
      {4, 135, 100000, 99360},     // the same day, 00:00
      {4, 494, 100000, 100796},    // 23:56
      {4, 495, 100000, NO_PENDING},
      {7, 225, 100000, 16380},     // 90 degrees
      {7, 494, 100000, 359 * 182}, {7, 495, 100000, NO_PENDING},
      {8, 315, 100000, 0},         {8, 495, 100000, 16380}, {8, 135, 100000, -16380},
      {8, 496, 100000, NO_PENDING},
      {5, 135, 100000, 1},         // the step scale at position x - 135: one minute
      {5, 135 + 126, 100000, 1440},  // one day
      {5, 135 + 229, 100000, 10000001},  // one year
      {5, 563, 100000, 10090000},  // 90,000 years
      {5, 564, 100000, NO_PENDING},
  };
  // clang-format on
  for (const auto& c : cases) {
    open_fresh(0x042, c.minute);
    const LoopFlags f = click(c.row, c.x);
    EXPECT_EQ(program_state.pending_value, c.picked) << "row " << c.row << " x " << c.x;
    EXPECT_EQ(f.leave_wait, 0);  // back to waiting, without a redraw
    EXPECT_EQ(f.recompute, 0);
    EXPECT_EQ(f.quit, QUIT_RUNNING);
    EXPECT_EQ(f.open_row, c.row);
    EXPECT_EQ(program_state.year, 1993);  // nothing applied yet
    EXPECT_EQ(program_state.minute_of_year, c.minute);
  }
  // A click beside the scale keeps the value picked so far.
  open_fresh();
  click(2, 400);
  click(2, 600 - 60);
  EXPECT_EQ(program_state.pending_value, (400 - 335) * 500);
}

TEST(MenuCommands, ModeRowBuildsOnThePickedFlags) {
  open_fresh(0x042);
  const struct {
    int x;
    int32_t picked;
  } steps[] = {
      {200, 0x043},                // mode 2 + 1
      {200, 0x040},                // mode 3 + 1 wraps to 0
      {300, 0x050},                // grid on
      {300, 0x040},                // grid off again
      {390, 0x000},                // constellation lines off
      {485, 0x040},                // and on
      {486, 0x140},                // trace on from its first column
      {487, 0x040},                // and off
      {557, 0x140}, {558, 0x140},  // beyond the items: nothing
      {134, 0x140},
  };
  for (const auto& s : steps) {
    click(6, s.x);
    EXPECT_EQ(program_state.pending_value, s.picked) << "x " << s.x;
  }
  const LoopFlags f = click(6, 600);  // OK: the picked flags become the display flags
  EXPECT_EQ(program_state.display_flags, 0x140);
  EXPECT_EQ(f.open_row, 0);
  EXPECT_EQ(f.recompute, 1);
  EXPECT_EQ(f.leave_wait, 1);
  EXPECT_EQ(f.quit, QUIT_RUNNING);

  // Running is never among the picked flags.
  open_fresh(0x042 | FLAG_RUNNING);
  click(6, 300);
  EXPECT_EQ(program_state.pending_value, 0x052);
}

TEST(MenuCommands, OkAppliesByRowAndFamily) {
  const struct {
    int32_t flags, row;
    int pick_x;
    int32_t ProgramState::*field, want, ProgramState::*also;
  } cases[] = {
      {0x000, 2, 340, &ProgramState::year, 2500, nullptr},
      {0x000, 3, 136, &ProgramState::minute_of_year, 1440 + 640, nullptr},
      {0x000, 4, 136, &ProgramState::minute_of_year, 99364, nullptr},
      {0x000, 7, 225, &ProgramState::chart_ra, 16380, nullptr},  // star chart 1: R.A. only
      {0x002, 7, 225, &ProgramState::chart_ra, 16380, &ProgramState::view_azimuth},
      {0x001, 8, 495, &ProgramState::chart_dec, 16380, nullptr},
      {0x003, 8, 495, &ProgramState::chart_dec, 16380, &ProgramState::latitude},
  };
  for (const auto& c : cases) {
    open_fresh(c.flags);
    const ProgramState before = program_state;
    click(c.row, c.pick_x);
    const LoopFlags f = click(c.row, 591);
    EXPECT_EQ(program_state.*c.field, c.want) << "row " << c.row << " flags " << c.flags;
    if (c.also != nullptr) {
      EXPECT_EQ(program_state.*c.also, c.want) << "row " << c.row;
    }
    // Nothing else changed.
    ProgramState expected = before;
    expected.*c.field = c.want;
    if (c.also != nullptr) expected.*c.also = c.want;
    expected.pending_value = program_state.pending_value;
    EXPECT_EQ(0, std::memcmp(&expected, &program_state, sizeof expected)) << "row " << c.row;
    EXPECT_EQ(f.open_row, 0);
    EXPECT_EQ(f.recompute, 1);
    EXPECT_EQ(f.leave_wait, 1);
  }
  // The step row applies too: 350 days.
  open_fresh();
  click(5, 135 + 228);
  click(5, 600);
  EXPECT_EQ(program_state.time_step, 504000);
}

TEST(MenuCommands, OkWithNothingPickedOnlyCloses) {
  for (int32_t row = 2; row <= 8; ++row) {
    open_fresh();
    const ProgramState before = program_state;
    const LoopFlags f = click(row, 639);
    EXPECT_EQ(0, std::memcmp(&before, &program_state, sizeof before)) << "row " << row;
    EXPECT_EQ(f.open_row, 0);
    EXPECT_EQ(f.recompute, 1);  // recomputed with the time unchanged
    EXPECT_EQ(f.leave_wait, 1);
    EXPECT_EQ(f.quit, QUIT_RUNNING);
  }
}

// The text and colours of status row 2..8 on the text screen, from column 2.
std::string row_text(int row) {
  std::string t;
  for (int c = 1; c < 16; ++c)
    t += static_cast<char>(text_memory.code[(row - 1) * TEXT_COLUMNS + c]);
  return t;
}
uint8_t row_attr(int row, int column) {
  return text_memory.attr[(row - 1) * TEXT_COLUMNS + column - 1];
}

TEST(MenuCommands, PickedValueIsPreviewedInMagenta) {
  machine_reset();
  open_fresh();
  click(2, 400);
  EXPECT_EQ(row_text(2), "Year   32500   ");
  const uint8_t magenta = ATTR_SHOWN | ATTR_RED | ATTR_BLUE;
  EXPECT_EQ(row_attr(2, 2), magenta);
  EXPECT_EQ(row_attr(2, 13), magenta);
  click(2, 600);  // the OK button draws no preview
  EXPECT_EQ(row_text(2), "Year   32500   ");
  // A click beside the scale on a fresh row previews nothing.
  machine_reset();
  open_fresh();
  click(7, 500);
  EXPECT_EQ(row_text(7), std::string(15, ' '));
}

TEST(MenuCommands, QuitRow) {
  open_fresh();
  click(1, 351);
  EXPECT_EQ(program_state.erase_on_exit, 0);  // 保存
  click(1, 351);
  EXPECT_EQ(program_state.erase_on_exit, 1);  // 消去 again
  LoopFlags f = click(1, 350);
  EXPECT_EQ(program_state.erase_on_exit, 1);  // the prompt: nothing
  EXPECT_EQ(f.leave_wait, 0);
  EXPECT_EQ(f.recompute, 0);
  EXPECT_EQ(f.quit, QUIT_RUNNING);
  f = click(1, 591);  // OK ends the program; the row stays open
  EXPECT_EQ(f.quit, QUIT_REQUESTED);
  EXPECT_EQ(f.recompute, 1);
  EXPECT_EQ(f.leave_wait, 1);
  EXPECT_EQ(f.open_row, 1);
  f = click(1, 590);
  EXPECT_EQ(f.quit, QUIT_RUNNING);  // 590 is not the OK button
}

}  // namespace
