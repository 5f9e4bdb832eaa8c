// Runs of the real orb executable without a window: the position export of a chart, a
// continuous run driven by a script, and the quit row's two ends. Each run is compared with
// the program run in this test on the emulated machine, or with what its exit leaves.
#include <gtest/gtest.h>

#include <cstdio>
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
  return "headless_program_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + name;
}

// The position export of the program run here with these words and no clicks.
std::string positions_here(std::vector<const char*> words) {
  test_host_reset();
  run_program(static_cast<int>(words.size()), words.data());
  static char csv[POSITIONS_CSV_ROWS_MAX * POSITIONS_CSV_ROW_MAX + 1];
  program_positions_csv(csv, sizeof csv);
  return std::string("star,hr,x,y,name,designation\n") + csv;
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
  // UTF-8.
  EXPECT_EQ(got.rfind("star,hr,x,y,name,designation\n", 0), 0u);
  const std::string row = got.substr(at, got.find('\n', at) - at);
  EXPECT_EQ(row.substr(row.size() - std::string(",Betelgeuse,α Ori").size()), ",Betelgeuse,α Ori")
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
// same sky; any other value stops orb with one line.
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
      ORB, {"--headless", "--sky", "modern", "--script", script, "--record", recording, "66"});
  ASSERT_EQ(rec.status, 0) << rec.err;
  const std::string text = read_file(recording);
  std::remove(script.c_str());
  std::remove(recording.c_str());
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "# ORB session: orb --headless --sky modern --script THIS-FILE ARGUMENTS replays it");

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
