// Runs of the real orb executable without a window: the position export of a chart, a
// continuous run driven by a script, and the quit row's two ends. Each run is compared with
// the program run in this test on the emulated machine, or with what its exit leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "tests/control/program_test_host.h"
#include "tests/platform/host/run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;

std::string temp_path(const std::string& name) {
  // CTest runs the tests of this file side by side in one folder: each test's files are its own.
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string("headless_program_") + t->test_suite_name() + "_" + t->name() + "_" + name;
}

// The position export of the program run here with these words and no clicks.
std::string positions_here(std::vector<const char*> words) {
  test_host_reset();
  run_program(static_cast<int>(words.size()), words.data());
  static char csv[POSITIONS_CSV_ROWS_MAX * POSITIONS_CSV_ROW_MAX + 1];
  program_positions_csv(csv, sizeof csv);
  return std::string("star,hr,x,y,name,designation,drawn\n") + csv;
}

TEST(HeadlessProgram, PositionsOfAChart) {
  const std::string csv = temp_path("chart.csv");
  const OrbRun r =
      run_program(ORB, {"--headless", "--positions", csv, "0", "1993 1 1", "5", "90", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string got = read_file(csv);
  std::remove(csv.c_str());
  EXPECT_EQ(got, positions_here({"0", "1993 1 1", "5", "90", "0"}));
  // Betelgeuse (HR 2061, R.A. 88.8, Dec. +7.4 degrees) lies 1.2 degrees west and 7.4 north
  // of the chart centre (R.A. 90, Dec. 0): 8 pixels right, 48 up.
  const size_t at = got.find(",2061,");
  ASSERT_NE(at, std::string::npos);
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf(got.c_str() + at, ",2061,%d,%d", &x, &y), 2);
  EXPECT_NEAR(x, 328, 2);
  EXPECT_NEAR(y, 152, 2);
  // The header names the columns; Betelgeuse's row ends with its name and designation in
  // UTF-8, and with 1: the chart shows it.
  EXPECT_EQ(got.rfind("star,hr,x,y,name,designation,drawn\n", 0), 0u);
  const std::string row = got.substr(at, got.find('\n', at) - at);
  EXPECT_EQ(row.substr(row.size() - std::string(",Betelgeuse,α Ori,1").size()),
            ",Betelgeuse,α Ori,1")
      << row;
}

TEST(HeadlessProgram, FastForwardMovesOneStepAFrame) {
  // Planisphere 1 from 1 June 1993 12:00, a step of 5 minutes: the fast-forward cell, 100
  // frames, and the cell again, which stops the run.
  const std::string script = temp_path("run.txt"), csv = temp_path("run.csv");
  write_text(script, "click 110 136\nframes 100\nclick 110 136\n");
  const OrbRun r = run_program(
      ORB, {"--headless", "--script", script, "--positions", csv, "2", "1993 6 1 12", "5"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string got = read_file(csv);
  std::remove(script.c_str());
  std::remove(csv.c_str());
  // Which minute the sky stopped at: each frame shown is one step. The first click's own step,
  // the 100 frames the script waits, and the frame or two in which the stopping click's
  // changes come in (102 with the player as it is: its move to the same place is no change).
  const int start = 151 * 1440 + 720;
  int steps = -1;
  for (int n = 0; n <= 110 && steps < 0; ++n) {
    const std::string minute = std::to_string(start + 5 * n);
    if (positions_here({"2", ("1993 1 1 0 " + minute).c_str(), "5"}) == got) steps = n;
  }
  EXPECT_GE(steps, 100);
  EXPECT_LE(steps, 103);
}

// The picture the program leaves when it runs here with these words on a right click and then
// left clicks.
std::vector<uint8_t> picture_here(const std::vector<std::pair<int, int>>& clicks,
                                  std::vector<const char*> words) {
  test_host_reset();
  queue_right_click(clicks[0].first, clicks[0].second);
  for (size_t k = 1; k < clicks.size(); ++k) queue_click(clicks[k].first, clicks[k].second);
  run_program(static_cast<int>(words.size()), words.data());
  EXPECT_FALSE(program_test_host.ended) << "the program did not end by itself";
  std::vector<uint8_t> rgb(SCREEN_RGB_BYTES);
  machine_compose_rgb(rgb.data());
  return rgb;
}

TEST(HeadlessProgram, QuitRowEndsTheProgramAfterItsExitSequence) {
  // 消去 (the choice as it opens) and 保存 (flipped once): the picture written when the program
  // has ended by itself is the one its exit sequence leaves here; 消去 leaves a blank text screen.
  const std::string script = temp_path("quit.txt"), png = temp_path("quit.png"),
                    text = temp_path("quit.txt.out");
  const std::vector<const char*> words = {"0", "1993 1 1", "5", "90", "0"};
  const struct {
    const char* script;
    std::vector<std::pair<int, int>> clicks;
  } cases[] = {
      {"rclick 300 200\nclick 600 10\n", {{300, 200}, {600, 10}}},
      {"rclick 300 200\nclick 400 10\nclick 600 10\n", {{300, 200}, {400, 10}, {600, 10}}},
  };
  for (const auto& c : cases) {
    write_text(script, c.script);
    std::vector<std::string> args = {"--headless", "--script", script, "--png",
                                     png,          "--text",   text};
    args.insert(args.end(), words.begin(), words.end());
    const OrbRun r = run_program(ORB, args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(picture_difference(read_png(png), picture_here(c.clicks, words)), "") << c.script;
    if (c.clicks.size() == 2) {
      EXPECT_EQ(read_file(text), std::string(TEXT_ROWS, '\n'));
    }
  }
  std::remove(script.c_str());
  std::remove(png.c_str());
  std::remove(text.c_str());
}

}  // namespace

// --sky modern: the program run here with the modern sky gives the executable's positions,
// which at a far year are not the original's; the recording's first line replays it with the
// same sky (and the computer's zone the clock was read in); any other value stops orb with one
// line.
TEST(HeadlessProgram, ModernSky) {
  const std::vector<const char*> words = {"0", "-50000 1 1", "5", "90", "0"};
  const std::string csv = temp_path("modern.csv");
  const OrbRun r = run_program(ORB, {"--headless", "--sky", "modern", "--positions", csv, "0",
                                     "-50000 1 1", "5", "90", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string got = read_file(csv);
  std::remove(csv.c_str());
  program_set_sky(SKY_MODERN);
  const std::string modern = positions_here(words);
  program_set_sky(SKY_ORIGINAL);
  EXPECT_EQ(got, modern);
  EXPECT_NE(got, positions_here(words));

  const std::string script = temp_path("modern.script"), recording = temp_path("modern.rec");
  write_text(script, "click 300 200\n");
  const OrbRun rec = run_program(
      ORB, {"--headless", "--sky", "modern", "--script", script, "--record", recording, "66"},
      {"TZ=Asia/Tokyo"});
  ASSERT_EQ(rec.status, 0) << rec.err;
  const std::string text = read_file(recording);
  std::remove(script.c_str());
  std::remove(recording.c_str());
  EXPECT_NE(text.find("\n#   orb --headless --sky modern --zone 'Asia/Tokyo' --script '" +
                      recording + "' '66' '"),
            std::string::npos)
      << text;

  const OrbRun bad = run_program(ORB, {"--headless", "--sky", "true", "66"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "orb: option --sky needs original or modern, not 'true'\n");
  EXPECT_NE(run_program(ORB, {"--help"}).out.find("\n  --sky original|modern "), std::string::npos);
}

namespace {

// --version: the project's version on the first line, then the data the program carries with
// their sources, and its licence.
TEST(HeadlessProgram, VersionNamesTheDataItCarries) {
  OrbRun r = run_program(ORB, {"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("orb " ORB_VERSION "\n", 0), 0u) << r.out;
  for (const char* told : {"\n  stars       1615 and the Sun, from the Yale Bright Star Catalogue",
                           " of KStars", " proper names of the IAU Catalog of Star Names",
                           "\n  theories    the modern sky's planets", "Simon et al. 1994",
                           "ELP 2000-82", "Berger 1978", "GNU Unifont", "GNU General Public"})
    EXPECT_NE(r.out.find(told), std::string::npos) << told << "\n" << r.out;
}

}  // namespace

namespace {

// Arguments the program reads in a way a person may not expect: each gives one warning on
// standard error saying how it is read, while the run goes on exactly as before: the same
// status, the panel showing what the program made of it, the same sky as the program run here.
TEST(HeadlessProgram, OddArgumentsAreReadAsBeforeWithAWarning) {
  const std::string csv = temp_path("odd.csv"), text = temp_path("odd.txt");
  const struct {
    std::vector<const char*> words;
    const char* warning;  // the whole of standard error
    const char* row;      // a row of the text screen as the program has always shown it
  } cases[] = {
      {{"66", "1993 5 10 21 30", "5", "95", "180"},
       "orb: warning: latitude '95' is drawn as given, beyond the north pole\n",
       " Lat.    95.0ﾟ"},
      {{"66", "1993 5 10 21 30", "5", "35", "400"},
       "orb: warning: azimuth '400' is taken as given, past a whole turn: the panel shows it "
       "so, and the view is about that of 40 degrees\n",
       " Azi.     400ﾟ"},
      {{"66", "1993 5 10 21 30", "0"},
       "orb: warning: step '0' is a step of 0 minutes: stepping leaves the time as it is\n",
       " Step      0min"},
      {{"66", "1993 13 10 21 30"},
       "orb: warning: date-time '1993 13 10 21 30' is read as 1994 1/10 21:30: month 13 is "
       "beyond 1..12 (the fields add up)\n",
       " Year    1994\n Date    1/10"},
      {{"66", ""},
       "orb: warning: date-time '' holds no number: read as -2 12/17 13:09, the year -1 and the "
       "start-up's minute\n",
       " Year      -2\n Date   12/17\n Time   13: 9"},
      {{"66", "x"},
       "orb: warning: date-time 'x' holds no number: read as -1 12/17 13:09, the year 0 and the "
       "start-up's minute\n",
       " Year      -1"},
      {{"66", "1993/5/10"},
       "orb: warning: date-time '1993/5/10' is read as 1993 1/1 0:00: the reading stops after 1 "
       "number, at a character that is no digit, '-', '.', blank or comma\n",
       " Date    1/ 1"},
      {{"66", "1993 5 10 21 30", "5", "35", "180", "x", "y"},
       "orb: warning: argument 6 'x' and the 1 after it are passed over: ORB reads five "
       "positional arguments\n",
       " Azi.     180ﾟ"},
      {{"4", "1993 5 10"},
       "orb: warning: flags '4' are read as 0, star chart 1: of a whole number only the bits 1, "
       "2, 16, 64 and 256 count\n",
       " R.A."},
      {{"80", "1993 5 10", "2.9", "52x", "100"},
       "orb: warning: step '2.9' is read as 2 minutes, cut to its whole part\n"
       "orb: warning: R.A. '52x' is read as 52 degrees: what follows the number is passed over\n"
       "orb: warning: Dec. '100' is drawn as given, beyond the north pole\n",
       " Dec.   100.0ﾟ"},
      {{"66", "1993 5 10 21 30", "5", "35", "180"}, "", " Lat.    35.0ﾟ"},
      {{"-1", "-3000 3 21", "1000", "-35", "270"}, "", " Step   1000 yr"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--headless", "--positions", csv, "--text", text};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const OrbRun r = run_program(ORB, args);
    EXPECT_EQ(r.status, 0) << c.warning;
    EXPECT_EQ(r.err, c.warning);
    EXPECT_NE(read_file(text).find(c.row), std::string::npos) << read_file(text);
    EXPECT_EQ(read_file(csv), positions_here(c.words)) << c.warning;
  }
  std::remove(csv.c_str());
  std::remove(text.c_str());
}

// In the modern sky the date-time is a Gregorian date: 29 February of a leap year is a day of
// its own and no odd argument, and a day beyond a month is told by that month's own days.
TEST(HeadlessProgram, OddDatesOfTheModernSkyAreToldInItsCalendar) {
  const std::string text = temp_path("odd_modern.txt");
  const struct {
    const char* date_time;
    const char* warning;  // the whole of standard error
    const char* rows;     // the Year and Date rows of the text screen
  } cases[] = {
      {"2024 2 29 12 0", "", " Year    2024\n Date    2/29"},
      {"2024 2 30 12 0",
       "orb: warning: date-time '2024 2 30 12 0' is read as 2024 3/1 12:00: day 30 is beyond "
       "the 29 days of month 2 (the fields add up)\n",
       " Year    2024\n Date    3/ 1"},
      {"2023 2 29 12 0",
       "orb: warning: date-time '2023 2 29 12 0' is read as 2023 3/1 12:00: day 29 is beyond "
       "the 28 days of month 2 (the fields add up)\n",
       " Year    2023\n Date    3/ 1"},
      {"2024 12 31 23 59", "", " Year    2024\n Date   12/31"},
      {"2024 13 1 0 0",
       "orb: warning: date-time '2024 13 1 0 0' is read as 2025 1/1 0:00: month 13 is beyond "
       "1..12 (the fields add up)\n",
       " Year    2025\n Date    1/ 1"},
  };
  for (const auto& c : cases) {
    const OrbRun r =
        run_program(ORB, {"--headless", "--sky", "modern", "--text", text, "66", c.date_time});
    EXPECT_EQ(r.status, 0) << c.date_time;
    EXPECT_EQ(r.err, c.warning);
    EXPECT_NE(read_file(text).find(c.rows), std::string::npos) << read_file(text);
  }
  std::remove(text.c_str());
}

}  // namespace

namespace {

// The `drawn` column against the picture's own pixels, in three views without the grid and the
// lines (so that only the dots, the Sun, the panel and the horizon bar are drawn): star chart 1,
// planisphere 1 at dusk (stars off the screen, below the horizon and too faint for the sky's
// brightness) and by day (the Sun alone). Every star drawn has its pixel off the sky's ground;
// every pixel off the ground lies on the dot of a star drawn or on the Sun; no star left out
// shows where no drawn one lies.
TEST(HeadlessProgram, PositionsSayWhichStarsThePictureShows) {
  const std::string csv = temp_path("drawn.csv"), png = temp_path("drawn.png");
  const struct {
    std::vector<const char*> words;
    int drawn_at_least, drawn_at_most;  // of the rows
  } views[] = {
      {{"0", "1993 1 1", "5", "90", "0"}, 100, 2000},
      {{"2", "2026 12 20 17 30", "5", "52", "180"}, 10, 300},
      {{"2", "2026 6 21 12 0", "5", "52", "180"}, 1, 1},
  };
  for (const auto& v : views) {
    std::vector<std::string> args = {"--headless", "--positions", csv, "--png", png};
    args.insert(args.end(), v.words.begin(), v.words.end());
    const OrbRun r = run_program(ORB, args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<uint8_t> rgb = read_png(png);
    const bool planisphere = v.words[0][0] == '2';
    const int sky_bottom = planisphere ? 382 : 398;  // the horizon bar from 383 on
    // The sky's own pixels: not the panel's box and the dots that reach into it, nor the first
    // picture's two credit lines (8 x 8 text from (380, 360)).
    auto on_sky = [&](int x, int y) {
      return x >= 1 && x <= 638 && y >= 1 && y <= sky_bottom && !(x <= 126 && y <= 146) &&
             !(x >= 379 && y >= 359 && y <= 378);
    };
    std::map<uint32_t, int> count;
    for (int y = 0; y < 400; y++)
      for (int x = 0; x < 640; x++)
        if (on_sky(x, y)) count[pixel(rgb, x, y)]++;
    uint32_t ground = 0;
    int most = 0;
    for (const auto& [colour, n] : count)
      if (n > most) ground = colour, most = n;

    struct Row {
      int star, x, y;
      bool drawn;
    };
    std::vector<Row> rows;
    std::istringstream lines(read_file(csv));
    std::string line;
    std::getline(lines, line);
    ASSERT_EQ(line, "star,hr,x,y,name,designation,drawn");
    while (std::getline(lines, line)) {
      Row row;
      int hr;
      ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d,%d,%d", &row.star, &hr, &row.x, &row.y), 4);
      ASSERT_TRUE(line.back() == '0' || line.back() == '1') << line;
      row.drawn = line.back() == '1';
      rows.push_back(row);
    }
    const Row* sun = nullptr;
    for (const Row& row : rows)
      if (row.star == 1615) sun = &row;
    // A dot covers x - 1 .. x + 2 and y - 1 .. y + 2 at the most; the Sun's disc a radius of 5.
    auto covered = [&](int x, int y) {
      if (sun != nullptr && sun->drawn &&
          (x - sun->x) * (x - sun->x) + (y - sun->y) * (y - sun->y) <= 36)
        return true;
      for (const Row& row : rows)
        if (row.drawn && row.star != 1615 && x >= row.x - 1 && x <= row.x + 2 && y >= row.y - 1 &&
            y <= row.y + 2)
          return true;
      return false;
    };
    int drawn = 0;
    for (const Row& row : rows) {
      drawn += row.drawn;
      if (row.drawn && row.star != 1615) {
        EXPECT_NE(pixel(rgb, row.x, row.y), ground) << "star " << row.star << " drawn";
      } else if (!row.drawn && on_sky(row.x, row.y) && !covered(row.x, row.y)) {
        EXPECT_EQ(pixel(rgb, row.x, row.y), ground) << "star " << row.star << " left out";
      }
    }
    for (int y = 0; y < 400; y++)
      for (int x = 0; x < 640; x++)
        if (on_sky(x, y) && pixel(rgb, x, y) != ground) {
          EXPECT_TRUE(covered(x, y)) << "(" << x << ", " << y << ") shows no star drawn";
        }
    EXPECT_GE(drawn, v.drawn_at_least) << v.words[1];
    EXPECT_LE(drawn, v.drawn_at_most) << v.words[1];
    EXPECT_LT(drawn, static_cast<int>(rows.size())) << v.words[1];
  }
  std::remove(csv.c_str());
  std::remove(png.c_str());
}

// A disc the picture covers whole, the Sun's behind the horizon bar or the Moon's behind the
// status panel, is not drawn, while one that shows a single row of pixels is: the `drawn`
// column against the disc's white pixels left on the sky.
TEST(HeadlessProgram, PositionsSayWhetherADiscShowsPastThePanelAndTheBar) {
  const std::string csv = temp_path("disc.csv"), png = temp_path("disc.png");
  const struct {
    std::vector<const char*> words;  // after --sky modern
    const char* body;
    bool drawn;
  } cases[] = {
      // Berlin's sunset of 21 June 2024 (21:33 CEST): the top row of the disc at 21:36, none
      // of it at 21:40.
      {{"--zone", "Europe/Berlin", "2", "2024 6 21 21 36", "5", "52.52", "310"}, "Sun", true},
      {{"--zone", "Europe/Berlin", "2", "2024 6 21 21 40", "5", "52.52", "310"}, "Sun", false},
      // The first-quarter Moon of 20 January 2021 under the panel, and in the open.
      {{"0", "2021 1 20 21 2", "5", "350", "-11"}, "Moon", false},
      {{"0", "2021 1 20 21 2", "5", "5", "5"}, "Moon", true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--headless", "--sky", "modern", "--positions",
                                     csv,          "--png", png};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const OrbRun r = run_program(ORB, args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string rows = read_file(csv);
    int x = 0, y = 0, found = 0;
    std::istringstream lines(rows);
    std::string line, drawn;
    while (std::getline(lines, line))
      if (line.find(std::string(",") + c.body + ",,") != std::string::npos) {
        ASSERT_EQ(std::sscanf(line.c_str(), "%*d,0,%d,%d", &x, &y), 2) << line;
        drawn = line.substr(line.size() - 1);
        found++;
      }
    ASSERT_EQ(found, 1) << c.body << "\n" << rows;
    const std::vector<uint8_t> rgb = read_png(png);
    const bool planisphere = c.words.back() == std::string("310");
    int white = 0;
    for (int dy = -5; dy <= 5; dy++)
      for (int dx = -5; dx <= 5; dx++) {
        const int px = x + dx, py = y + dy;
        const bool open = px >= 0 && px < 640 && py >= 0 && py < (planisphere ? 384 : 400) &&
                          !(px <= 124 && py <= 145);
        if (dx * dx + dy * dy <= 30 && open && pixel(rgb, px, py) == 0xFFFFFF) white++;
      }
    EXPECT_EQ(white > 0, c.drawn) << c.body << " " << c.words[c.words.size() - 4];
    EXPECT_EQ(drawn, c.drawn ? "1" : "0") << c.body << " " << c.words[c.words.size() - 4];
  }
  std::remove(csv.c_str());
  std::remove(png.c_str());
}

}  // namespace
