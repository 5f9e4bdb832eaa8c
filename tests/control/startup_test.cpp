// Start-up and exit: the conversions of the five arguments, the start values, the clock path,
// the chart centre from the date, the time brought into range at the end of start-up, the
// missing mouse, and the two exit sequences.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "control/command_line.h"
#include "control/main_loop.h"
#include "control/state/program_state.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "platform/dos_clock.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "sky/sky_globals.h"
#include "tests/control/program_test_host.h"
#include "ui/ui_globals.h"

namespace {

TEST(CommandLine, FlagsArgument) {
  const struct {
    const char* text;
    int32_t flags;
  } cases[] = {
      {"-1", 0x153},   // mode 3, grid, constellation lines, trace
      {"4", 0},        // bit 0x004 is not kept
      {"256", 0x100},  // trace in mode 0
      {"66", 0x42},
      {"  +18xyz", 0x12},
      {"abc", 0},
      {"99999999999999999999", 0x153},  // wraps modulo 2^32 (or 2^16): the low bits stay
  };
  for (const auto& c : cases) EXPECT_EQ(flags_from_text(c.text), c.flags) << "«" << c.text << "»";
}

TEST(CommandLine, StepArgument) {
  const struct {
    const char* text;
    int32_t step;
  } cases[] = {
      {"99", 99},             // minutes
      {"100", 10000100},      // 100 years
      {"2.9", 2},             // truncated
      {"-5", -5},             // a negative minute step: forward moves time backward
      {"x", 0},               // not a number: a step of 0
      {"1e3", 10001000},      // an exponent
      {"2.14e9", INT32_MAX},  // 2140000000 years held to the 32-bit range
      {"1e30", INT32_MIN},    // beyond 32 bits: the x87 integer indefinite, a minute step
      {"-1e30", INT32_MIN},
      {"inf", 0},  // not a decimal number
      {"nan", 0},
      {"0x10", 0},           // the leading 0 of a hexadecimal text
      {"1e400", INT32_MIN},  // beyond the double range
  };
  for (const auto& c : cases) EXPECT_EQ(step_from_text(c.text), c.step) << "«" << c.text << "»";
}

TEST(CommandLine, AngleArguments) {
  // clang-format off
  const struct {
    const char* text;
    int32_t units;
  } cases[] = {
      {"35.5", 6461}, {"-10", -1820}, {"90", 16380}, {"", 0}, {"abc", 0},
      {"11799000", 2147418000},  // the largest degrees that fit
      {"1e12", INT32_MIN},       // beyond 32 bits
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(angle_from_text(c.text), c.units) << "«" << c.text << "»";
}

// Start-up with these positional words and no clicks: the program starts, finds nothing to
// do, and ends through its exit sequence (the state record keeps what start-up put there).
void start_with(std::initializer_list<const char*> words) {
  test_host_reset();
  std::vector<const char*> w(words);
  EXPECT_EQ(run_program(static_cast<int>(w.size()), w.data()), 0);
}

TEST(StartUp, NoArgumentsTakesTheDefaultsAndTheClock) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    DosDate d0;
    DosTime t0;
    dos_get_date(&d0);
    dos_get_time(&t0);
    start_with({});
    DosTime t1;
    dos_get_time(&t1);
    if (t1.minute != t0.minute) continue;  // the clock moved on during the run: again
    const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int32_t minute = (before[d0.month - 1] + d0.day - 1) * 1440 + t0.hour * 60 + t0.minute;
    const ProgramState& s = program_state;
    EXPECT_EQ(s.year, d0.year);
    EXPECT_EQ(s.minute_of_year, minute);
    EXPECT_EQ(s.chart_ra, ((minute / 1440) * 179 + 13500) % 65536);
    EXPECT_EQ(s.display_flags, 0x42);
    EXPECT_EQ(s.time_step, 5);
    EXPECT_EQ(s.latitude, 6370);
    EXPECT_EQ(s.view_azimuth, 32760);
    EXPECT_EQ(s.chart_dec, 0);
    return;
  }
  ADD_FAILURE() << "the clock never stayed within one minute";
}

TEST(StartUp, ArgumentsByModeFamily) {
  start_with({"1", "1993 4 11 12", "2.9", "35.5", "-10"});  // star chart 2: R.A. and Dec.
  EXPECT_EQ(program_state.display_flags, 1);
  EXPECT_EQ(program_state.year, 1993);
  EXPECT_EQ(program_state.minute_of_year, 100 * 1440 + 720);
  EXPECT_EQ(program_state.time_step, 2);
  EXPECT_EQ(program_state.chart_ra, 6461);
  EXPECT_EQ(program_state.chart_dec, -1820);
  EXPECT_EQ(program_state.latitude, 6370);
  EXPECT_EQ(program_state.view_azimuth, 32760);

  start_with({"3", "1993 4 11 12", "100", "35.5", "-10"});  // planisphere 2: Lat. and Azi.
  EXPECT_EQ(program_state.time_step, 10000100);
  EXPECT_EQ(program_state.latitude, 6461);
  EXPECT_EQ(program_state.view_azimuth, -1820);      // not range-checked
  EXPECT_EQ(program_state.chart_ra, 13500 + 17900);  // day 100 counted from 0
  EXPECT_EQ(program_state.chart_dec, 0);
}

TEST(StartUp, ChartCentreFromTheDate) {
  const struct {
    const char* date;
    int32_t chart_ra;
  } cases[] = {
      {"1993 1 1 23 59", 13500},         // 1 January
      {"1993 4 11", 13500 + 100 * 179},  // day 100
      {"1993 12 31", (364 * 179 + 13500) % 65536},
  };
  for (const auto& c : cases) {
    start_with({"2", c.date});
    EXPECT_EQ(program_state.chart_ra, c.chart_ra) << c.date;
  }
}

TEST(StartUp, TimeIsBroughtIntoRangeBeforeTheFirstPass) {
  const struct {
    const char* date;
    int32_t year, minute;
  } cases[] = {
      {"abc", -1, 525600 - 20811},         // no number: minute -20811 of year 0 is in year -1
      {"", -2, 525600 - 20811},            // an empty text gives year -1
      {"500000 6 1", 100000, 151 * 1440},  // held to 100000
      {"-2000000", -100000, 0},           {"2000 1 1000", 2002, 269 * 1440},
  };
  for (const auto& c : cases) {
    start_with({"0", c.date});
    EXPECT_EQ(program_state.year, c.year) << c.date;
    EXPECT_EQ(program_state.minute_of_year, c.minute) << c.date;
  }
  // The first sky pass already took the held year: the sky of 500000 is that of 100000.
  static char held[POSITIONS_CSV_ROWS_MAX * POSITIONS_CSV_ROW_MAX + 1], limit[sizeof held];
  start_with({"0", "500000 6 1"});
  program_positions_csv(held, sizeof held);
  start_with({"0", "100000 6 1"});
  program_positions_csv(limit, sizeof limit);
  EXPECT_STREQ(held, limit);
  start_with({"0", "99000 6 1"});
  program_positions_csv(limit, sizeof limit);
  EXPECT_STRNE(held, limit);
}

// The words of the view shown (the page's link): the program started with them has the same
// record. A step the step argument cannot give follows as step=, for program_set_start_step;
// credit=off once the picture has lost its credit lines.
TEST(StartWords, TheProgramStartedWithThemHasTheSameView) {
  const struct {
    int32_t flags, year, minute, step, first, second;  // the angles of the flags' family
    const char* words;                                 // independent expectation, or null
  } cases[] = {
      {0x42, 1993, 187050, 5, 6370, 32760, "66\n1993 5 10 21 30\n5\n35\n180\n"},
      {0x50, 1993, 44640, 1440, 15288, 0, "80\n1993 2 1 0 0\n5\n84\n0\nstep=1day\n"},
      {0x153, -100000, 525599, 10000010, 6461, -1820,
       "339\n-100000 12 31 23 59\n5\n35.5\n-10\nstep=10yr\n"},
      {0x01, 0, 0, 10090000, 1, 65535, "1\n0 1 1 0 0\n90000\n0.01\n360.08242\n"},
      {0x02, 100000, 84960, -5, -16384, 1, nullptr},
      {0x00, 12, 0, 99, 16380, 16384, nullptr},
      {0x03, 2026, 500000, 120, 2147483647, -2147483647, nullptr},
      {0x10, -3000, 1439, 504000, 91, -91, nullptr},
      {0x40, 2000, 525599, 10000001, 181, -181, nullptr},
  };
  for (const auto& c : cases) {
    program_state.display_flags = c.flags | FLAG_RUNNING;  // not kept: the start waits
    program_state.year = c.year;
    program_state.minute_of_year = c.minute;
    program_state.time_step = c.step;
    const bool planisphere = is_planisphere(c.flags);
    (planisphere ? program_state.latitude : program_state.chart_ra) = c.first;
    (planisphere ? program_state.view_azimuth : program_state.chart_dec) = c.second;
    credit_pending = 0;  // a picture after the first, its credit still standing
    credit_shown = 1;
    char text[START_WORDS_MAX];
    ASSERT_GT(program_start_words(text, sizeof text), 0);
    if (c.words != nullptr) {
      EXPECT_STREQ(text, c.words);
    }
    std::vector<std::string> lines;
    for (const char* p = text; *p != 0;) {
      const char* end = std::strchr(p, '\n');
      ASSERT_NE(end, nullptr) << text;
      lines.emplace_back(p, end);
      p = end + 1;
    }
    ASSERT_TRUE(lines.size() == 5 || lines.size() == 6) << text;
    ASSERT_TRUE(program_set_start_step(lines.size() == 6 ? lines[5].c_str() + 5 : ""));
    start_with(
        {lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), lines[3].c_str(), lines[4].c_str()});
    EXPECT_EQ(program_state.display_flags, c.flags) << text;
    EXPECT_EQ(program_state.year, c.year) << text;
    EXPECT_EQ(program_state.minute_of_year, c.minute) << text;
    EXPECT_EQ(program_state.time_step, c.step) << text;
    EXPECT_EQ(planisphere ? program_state.latitude : program_state.chart_ra, c.first) << text;
    EXPECT_EQ(planisphere ? program_state.view_azimuth : program_state.chart_dec, c.second) << text;
  }
  ASSERT_TRUE(program_set_start_step(""));
  // The credit gone from the picture: a line says so.
  credit_shown = 0;
  char text[START_WORDS_MAX];
  program_start_words(text, sizeof text);
  EXPECT_NE(std::strstr(text, "\ncredit=off\n"), nullptr) << text;
}

// In the modern sky's Gregorian calendar 29 February is a day of its own: 1 July 2024 is day
// 182 of the year, and its words name it.
TEST(StartWords, TheGregorianCalendarOfTheModernSky) {
  program_set_sky(SKY_MODERN);
  start_with({"66", "2024 7 1 22 0"});
  EXPECT_EQ(program_state.minute_of_year, 182 * 1440 + 22 * 60);
  char text[START_WORDS_MAX];
  program_start_words(text, sizeof text);
  EXPECT_STREQ(text, "66\n2024 7 1 22 0\n5\n35\n180\n");
  program_set_sky(SKY_ORIGINAL);
}

TEST(StartWords, TheStartStepTakesAWholeCountAndAUnit) {
  const struct {
    const char* text;
    int32_t step;  // 0: refused
  } cases[] = {
      {"120min", 120},
      {"2hr", 120},
      {"350day", 504000},
      {"1yr", 10000001},
      {"10000000min", 10000000},
      {"0min", 0},
      {"2 hr", 0},
      {"hr", 0},
      {"-5min", 0},
      {"5weeks", 0},
      {"10000001min", 0},
      {"2137483648yr", 0},
      {"99999999999yr", 0},
      {"3day ", 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(program_set_start_step(""));
    EXPECT_EQ(program_set_start_step(c.text), c.step != 0) << c.text;
    start_with({"2", "2000", "7"});
    EXPECT_EQ(program_state.time_step, c.step != 0 ? c.step : 7) << c.text;
  }
  ASSERT_TRUE(program_set_start_step(""));
  start_with({"2", "2000", "7"});
  EXPECT_EQ(program_state.time_step, 7);
}

TEST(StartUp, WithoutAMouseDriverTheMessageStays) {
  test_host_reset();
  mouse_host_set_driver(false);
  const char* words[] = {"0"};
  EXPECT_EQ(run_program(1, words), 0);
  EXPECT_EQ(quit_state, QUIT_NO_MOUSE);
  EXPECT_TRUE(machine_picture_kept());  // the window stays open on the message
  char text[4096];
  machine_text_utf8(text, sizeof text);
  EXPECT_EQ(std::string(text).substr(
                0, std::string("マウスドライバが常駐していません。 強制終了します。\n").size()),
            "マウスドライバが常駐していません。 強制終了します。\n");
  EXPECT_TRUE(console_state.cursor_shown);
  EXPECT_FALSE(mouse_state.opened);
}

// The composed picture's colour at (x, y), 0xRRGGBB.
uint32_t seen(const uint8_t* rgb, int x, int y) {
  const uint8_t* p = &rgb[(y * SCREEN_W + x) * RGB_BYTES];
  return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

TEST(Exit, EraseClearsTheScreenKeepLeavesThePictureWithoutBarAndPanel) {
  static uint8_t rgb[SCREEN_RGB_BYTES];
  // 消去: a right click opens the quit bar, OK ends.
  test_host_reset();
  queue_right_click(300, 200);
  queue_click(600, 10);
  const char* words[] = {"0", "1993 1 1", "5", "90", "0"};
  EXPECT_EQ(run_program(5, words), 0);
  EXPECT_EQ(quit_state, QUIT_REQUESTED);
  EXPECT_FALSE(program_test_host.ended);  // the program ended by itself
  machine_compose_rgb(rgb);
  int lit = 0;
  for (int i = 0; i < SCREEN_RGB_BYTES; ++i) lit += rgb[i] != 0;
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(graphics.palette[1], 0x00F);  // the standard palette is back
  EXPECT_FALSE(machine_picture_kept());   // the window closes with the program

  // 保存: the choice flipped once, then OK; the status panel's box is an empty outline and a
  // pixel set on the bar's area is blanked.
  test_host_reset();
  queue_right_click(300, 200);
  queue_click(400, 10);
  queue_click(600, 10);
  EXPECT_EQ(run_program(5, words), 0);
  EXPECT_EQ(program_state.erase_on_exit, 0);
  machine_compose_rgb(rgb);
  EXPECT_EQ(seen(rgb, 0, 0), 0xFFFFFFu);  // the outline in colour 7
  EXPECT_EQ(seen(rgb, 124, 145), 0xFFFFFFu);
  EXPECT_EQ(seen(rgb, 60, 140), 0u);  // inside the box: colour 0
  EXPECT_EQ(seen(rgb, 639, 25), 0u);  // the bar's area
  EXPECT_EQ(console_state.row, 22);   // the cursor on row 23
  EXPECT_TRUE(console_state.cursor_shown);
  EXPECT_TRUE(machine_picture_kept());  // the window stays open on the picture
}

}  // namespace

namespace {

TEST(PositionsCsv, WholeRowsOfTheLastPassOnly) {
  start_with({"0", "1993 1 1", "5", "90", "0"});
  static char csv[POSITIONS_CSV_ROWS_MAX * POSITIONS_CSV_ROW_MAX + 1];
  const int n = program_positions_csv(csv, sizeof csv);
  ASSERT_GT(n, 0);
  EXPECT_EQ(static_cast<int>(std::strlen(csv)), n);
  // Every row names a shown star with its HR number; the Sun (star 1615) is HR 0.
  int rows = 0, shown = 0;
  for (int i = 0; i < star_cache_count; ++i) shown += star_x[i] < HIDDEN_X_LIMIT;
  for (const char* p = csv; *p != 0; p = std::strchr(p, '\n') + 1) {
    int star, hr, x, y;
    ASSERT_EQ(std::sscanf(p, "%d,%d,%d,%d", &star, &hr, &x, &y), 4) << p;
    EXPECT_EQ(x, star_x[star]);
    EXPECT_EQ(y, star_y[star]);
    EXPECT_EQ(hr, star == SUN_STAR ? 0 : STAR_HR[star]);
    // Then its names, as the table holds them (none of them needs quotes), and whether it is
    // drawn (the picture's pixels are the test of that, headless_program_test.cpp).
    const char* names = p;
    for (int comma = 0; comma < 4; ++comma) names = std::strchr(names, ',') + 1;
    const std::string rest(names, std::strchr(p, '\n'));
    const std::string named =
        std::string(STAR_NAMES[star].proper) + "," + STAR_NAMES[star].designation + ",";
    EXPECT_TRUE(rest == named + "0" || rest == named + "1") << rest;
    ++rows;
  }
  EXPECT_EQ(rows, shown);

  // A buffer too small for all of them holds whole rows and its terminating 0.
  char small[40];
  const int m = program_positions_csv(small, sizeof small);
  EXPECT_LT(m, static_cast<int>(sizeof small));
  EXPECT_EQ(small[m], 0);
  EXPECT_EQ(small[m - 1], '\n');
  EXPECT_EQ(std::string(csv, m), std::string(small));
  EXPECT_EQ(program_positions_csv(small, 0), 0);

  // Before any sky pass there is nothing to report.
  star_cache_count = 0;
  EXPECT_EQ(program_positions_csv(csv, sizeof csv), 0);
  EXPECT_EQ(csv[0], 0);
}

}  // namespace
