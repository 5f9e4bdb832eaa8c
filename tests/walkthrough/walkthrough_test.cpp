// The walkthroughs run headless: each is checked on the state it leaves (the text dump, the
// star positions, the picture), with values worked out here from what the person did; a few
// pictures are also kept as golden files. Every walkthrough recorded with --record replays to
// the same run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/machine_io.h"
#include "tests/platform/host/run_util.h"
#include "tests/walkthrough/walkthrough.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
const std::string GOLDEN = std::string(ORB_WALKTHROUGH_DIR) + "/golden/";

constexpr uint32_t TEXT_WHITE = 0xFFFFFF;    // text colour 7, and palette entry 7 (FFFh)
constexpr uint32_t TEXT_MAGENTA = 0xFF00FF;  // text colour 5: the preview of a picked value
constexpr uint32_t GRID_BLUE = 0x000099;     // palette entry 1 (009h): the grid
constexpr int CLOSE_PIXELS = 2;              // how near a star comes to where it is sent

// The end-of-run files of a walkthrough: NAME.png, NAME.txt, NAME.csv (the star positions).
struct Ended {
  OrbRun run;
  std::vector<uint8_t> picture;
  std::string text;
  std::string positions;
};

// Runs walkthrough name headless with its arguments; extra options go before them.
Ended run_walkthrough(const std::string& name, const std::string& script, const std::string& tag,
                      std::vector<std::string> options = {}) {
  std::vector<std::string> args = {"--headless", "--script",    script,
                                   "--png",      tag + ".png",  "--text",
                                   tag + ".txt", "--positions", tag + ".csv"};
  args.insert(args.end(), options.begin(), options.end());
  for (const std::string& w : walkthrough_arguments(name)) args.push_back(w);
  Ended e;
  e.run = run_program(ORB, args);
  EXPECT_EQ(e.run.status, 0) << name << ": " << e.run.err;
  EXPECT_EQ(e.run.err, "") << name;
  e.picture = read_png(tag + ".png");
  e.text = read_file(tag + ".txt");
  e.positions = read_file(tag + ".csv");
  return e;
}

Ended run_walkthrough(const std::string& name) {
  return run_walkthrough(name, walkthrough_script(name), name);
}

// Row r (1..25) of a text dump.
std::string text_row(const std::string& text, int r) {
  std::istringstream lines(text);
  std::string line;
  for (int i = 0; i < r && std::getline(lines, line); i++) {
  }
  return line;
}

// Lines of text that start with word.
int lines_starting_with(const std::string& text, const std::string& word) {
  std::istringstream lines(text);
  int n = 0;
  for (std::string line; std::getline(lines, line);) n += line.rfind(word, 0) == 0;
  return n;
}

// Pixels of colour rgb in the box x0..x1, y0..y1.
int count_colour(const std::vector<uint8_t>& picture, uint32_t rgb, int x0, int y0, int x1,
                 int y1) {
  int n = 0;
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++) n += pixel(picture, x, y) == rgb;
  return n;
}

// A star of a position export: its x and y, found by its catalogue number (hr), or the one
// nearest to (x, y) when hr is 0.
struct Place {
  int hr, x, y;
};
std::vector<Place> places(const std::string& csv) {
  std::vector<Place> out;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    Place p;
    int star;
    if (std::sscanf(line.c_str(), "%d,%d,%d,%d", &star, &p.hr, &p.x, &p.y) == 4) out.push_back(p);
  }
  return out;
}
Place star(const std::string& csv, int hr) {
  for (const Place& p : places(csv))
    if (p.hr == hr) return p;
  ADD_FAILURE() << "no star HR " << hr << " in the export";
  return Place{hr, -1000, -1000};
}
int nearest_hr(const std::string& csv, int x, int y) {
  int best = -1, best_d = 1 << 30;
  for (const Place& p : places(csv)) {
    int d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
    if (p.hr != 0 && d < best_d) best = p.hr, best_d = d;
  }
  EXPECT_LE(best_d, CLOSE_PIXELS * CLOSE_PIXELS) << "no star under the click at " << x << "," << y;
  return best;
}

// The star under a click at (x, y) in the export at path before, which must be HR hr, and
// where it stands in the export at path after.
Place clicked_star(const std::string& before, int x, int y, int hr, const std::string& after) {
  EXPECT_EQ(nearest_hr(read_file(before), x, y), hr) << "the star clicked at " << x << "," << y;
  return star(read_file(after), hr);
}

TEST(Walkthrough, EachStatusRowPickedAndApplied) {
  Ended e = run_walkthrough("rows");
  // Year (435 - 335) x 500; day 100 is 11 April; 20:00; one day; 90 degrees is 6h; +30.0.
  EXPECT_EQ(e.text, "\xE2\x96\xA0 ORB.EXE v0.3\n"  // "■ ORB.EXE v0.3"
                    " Year   50000\n"
                    " Date    4/11\n"
                    " Time   20: 0\n"
                    " Step      1day\n"
                    " Mode  \xE3\x80\x80\xE6\x98\x9F\xE5\x9B\xB3\n"  // "　星図"
                    " R.A.    6h 0m\n"
                    " Dec.    30.0\xEF\xBE\x9F\n" +  // "ﾟ"
                        std::string(17, '\n'));
  // The picked year, before OK, is shown on its row in colour 5; after OK in white.
  std::vector<uint8_t> preview = read_png("rows_preview.png");
  EXPECT_GT(count_colour(preview, TEXT_MAGENTA, 8, 16, 123, 31), 20);
  EXPECT_EQ(count_colour(preview, TEXT_WHITE, 8, 16, 123, 31), 0);
  EXPECT_EQ(count_colour(e.picture, TEXT_MAGENTA, 8, 16, 123, 31), 0);
  EXPECT_GT(count_colour(e.picture, TEXT_WHITE, 8, 16, 123, 31), 20);
  expect_golden_picture("rows.png", GOLDEN + "rows");
}

TEST(Walkthrough, ModeSteppedAndOptionsToggledBeforeOneOk) {
  Ended e = run_walkthrough("mode");
  EXPECT_EQ(text_row(e.text, 6), " Mode  \xE6\x97\xA9\xE8\xA6\x8B\xE7\x9B\xA4");  // "早見盤"
  EXPECT_EQ(text_row(e.text, 7), " Azi.     180\xEF\xBE\x9F");  // the planisphere's rows
  EXPECT_EQ(text_row(e.text, 8), " Lat.    35.0\xEF\xBE\x9F");
  EXPECT_GT(count_colour(e.picture, GRID_BLUE, 130, 30, 620, 370), 500) << "no grid";
  expect_golden_picture("mode.png", GOLDEN + "mode");
}

TEST(Walkthrough, StepsForwardAndBackwardLeaveTrails) {
  Ended e = run_walkthrough("steps");
  // Two steps of 5 minutes forward and one back from 21:30.
  EXPECT_EQ(text_row(read_file("steps_single.txt"), 4), " Time   21:35");
  // Trace draws every frame over the one before: far more of the sky is lit than in one frame.
  std::vector<uint8_t> first = read_png("steps_first.png");
  int lit_first = 0, lit_end = 0;
  for (int y = 150; y < 380; y++)
    for (int x = 0; x < SCREEN_W; x++) {
      lit_first += pixel(first, x, y) != pixel(first, SCREEN_W - 1, SCREEN_H - 1);
      lit_end += pixel(e.picture, x, y) != pixel(e.picture, SCREEN_W - 1, SCREEN_H - 1);
    }
  EXPECT_GT(lit_end, 2 * lit_first) << lit_first << " pixels lit in the first frame";
  expect_golden_picture("steps.png", GOLDEN + "steps");
  expect_golden_file("steps.txt", GOLDEN + "steps.txt");
}

TEST(Walkthrough, AYearStepIsHeldAt100000) {
  Ended e = run_walkthrough("year");
  EXPECT_EQ(text_row(read_file("year_held.txt"), 2), " Year  100000");
  EXPECT_EQ(text_row(e.text, 2), " Year   99000");
  EXPECT_EQ(text_row(e.text, 5), " Step   1000 yr");
}

TEST(Walkthrough, AChartRecentredTiltedAndTurned) {
  Ended e = run_walkthrough("nav_chart");
  const int hr = 2061;  // Betelgeuse
  Place centred = clicked_star("nav_chart_0.csv", 328, 152, hr, "nav_chart_1.csv");
  EXPECT_NEAR(centred.x, 320, CLOSE_PIXELS);
  EXPECT_NEAR(centred.y, 200, CLOSE_PIXELS);
  // 2800 units (100 pixels' worth) north: the star 100 pixels below the middle.
  Place tilted = star(read_file("nav_chart_2.csv"), hr);
  EXPECT_NEAR(tilted.x, 320, CLOSE_PIXELS);
  EXPECT_NEAR(tilted.y, 300, CLOSE_PIXELS);
  // R.A. 2800 units up (15.4 degrees): the centre goes east (left on the chart), the star about
  // 100 pixels to the right, a little less away from the equator.
  Place turned = star(e.positions, hr);
  EXPECT_GE(turned.x, 400);
  EXPECT_LE(turned.x, 420 + CLOSE_PIXELS);
}

TEST(Walkthrough, APlanisphereRecentredAndTurned) {
  Ended e = run_walkthrough("nav_planisphere");
  const int hr = 5340;  // Arcturus
  Place centred = clicked_star("nav_planisphere_0.csv", 208, 96, hr, "nav_planisphere_1.csv");
  EXPECT_NEAR(centred.x, 320, CLOSE_PIXELS);
  EXPECT_NEAR(centred.y, 96, 30) << "sideways only, up to the curve of the picture";
  // The azimuth 4500 units up (24.7 degrees, to the west): the sky goes left.
  Place turned = star(e.positions, hr);
  EXPECT_LT(turned.x, 300);
  int before = 0, after = 0;
  EXPECT_EQ(
      std::sscanf(text_row(read_file("nav_planisphere_1.txt"), 7).c_str(), " Azi. %d", &before), 1);
  EXPECT_EQ(std::sscanf(text_row(e.text, 7).c_str(), " Azi. %d", &after), 1);
  const int turned_by = (after - before + 360) % 360;  // 4500 / 182 = 24.7, each row truncated
  EXPECT_TRUE(turned_by == 24 || turned_by == 25) << turned_by;
}

TEST(Walkthrough, TheQuitRowOpensAndClosesWithARightClick) {
  Ended e = run_walkthrough("quit_row");
  std::vector<uint8_t> before = read_png("quit_row_before.png");
  std::vector<uint8_t> open = read_png("quit_row_open.png");
  // Open: the bar (y 0..25 right of the panel) is new, the rest as before.
  int bar_changed = 0, elsewhere_changed = 0;
  for (int y = 0; y < SCREEN_H; y++)
    for (int x = 0; x < SCREEN_W; x++) {
      bool bar = y <= 25 && x >= 126;
      bool changed = pixel(open, x, y) != pixel(before, x, y);
      (bar ? bar_changed : elsewhere_changed) += changed;
    }
  EXPECT_GT(bar_changed, 1000);
  EXPECT_EQ(elsewhere_changed, 0);
  // Closed: drawn again as before, without the first picture's two credit lines.
  int differ_outside_credit = 0, differ_credit = 0;
  for (int y = 0; y < SCREEN_H; y++)
    for (int x = 0; x < SCREEN_W; x++) {
      bool credit = x >= 380 && y >= 360 && y < 378;
      (credit ? differ_credit : differ_outside_credit) +=
          pixel(e.picture, x, y) != pixel(before, x, y);
    }
  EXPECT_EQ(differ_outside_credit, 0);
  EXPECT_GT(differ_credit, 0);
}

TEST(Walkthrough, QuitWithEraseClearsTheScreen) {
  Ended e = run_walkthrough("quit_erase");
  EXPECT_EQ(count_colour(e.picture, 0x000000, 0, 0, SCREEN_W - 1, SCREEN_H - 1),
            SCREEN_W * SCREEN_H);
  EXPECT_EQ(e.text, std::string(TEXT_ROWS, '\n'));
}

TEST(Walkthrough, QuitWithKeepLeavesThePicture) {
  Ended e = run_walkthrough("quit_keep");
  std::vector<uint8_t> before = read_png("quit_keep_before.png");
  const uint32_t ground = pixel(before, SCREEN_W - 1, SCREEN_H - 1);  // colour 0, set at each wait
  // The menu bar, x 126..639 and y 0..25, is colour 0.
  EXPECT_EQ(count_colour(e.picture, ground, 126, 0, SCREEN_W - 1, 25), (SCREEN_W - 126) * 26);
  // The panel is colour 0 inside its white outline: the separators and the step buttons are
  // gone; the text of its rows stays.
  for (int x = 0; x <= 124; x++) {
    EXPECT_EQ(pixel(e.picture, x, 0), TEXT_WHITE) << x;
    EXPECT_EQ(pixel(e.picture, x, 145), TEXT_WHITE) << x;
  }
  EXPECT_EQ(count_colour(e.picture, ground, 1, 129, 123, 144), 123 * 16) << "the buttons stay";
  EXPECT_EQ(pixel(e.picture, 60, 15), ground);
  EXPECT_GT(count_colour(e.picture, TEXT_WHITE, 8, 16, 123, 127), 100) << "the rows' text is gone";
  // Everything else, the sky, as it was.
  int differ = 0;
  for (int y = 0; y < SCREEN_H; y++)
    for (int x = 0; x < SCREEN_W; x++)
      if (!(y <= 25 && x >= 126) && !(x <= 124 && y <= 145))
        differ += pixel(e.picture, x, y) != pixel(before, x, y);
  EXPECT_EQ(differ, 0);
  expect_golden_picture("quit_keep.png", GOLDEN + "quit_keep");
}

// Typed values: the refused ones change nothing; a typed date-time and latitude lead to the
// picture and text of a run started there (but for the first picture's credit), and the
// language key to that run's English; the recording replays to the same run.
TEST(Walkthrough, TypedValuesGoWhereTheCommandLineWould) {
  Ended e = run_walkthrough("typed");
  const std::vector<std::string> there = {"66", "2026 12 20 21 0", "5", "52", "180"};
  auto started = [&](const std::string& tag, std::vector<std::string> options) {
    options.insert(options.end(), {"--headless", "--png", tag + ".png", "--text", tag + ".txt"});
    options.insert(options.end(), there.begin(), there.end());
    OrbRun r = run_program(ORB, options);
    EXPECT_EQ(r.status, 0) << r.err;
  };
  started("typed_start", {});
  started("typed_start_en", {"--lang", "en"});
  OrbRun r =
      run_program(ORB, {"--headless", "--text", "typed_before.txt", "66", "1993 5 10 21 30"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_file("typed_refused.txt"), read_file("typed_before.txt"));
  EXPECT_EQ(read_file("typed_japanese.txt"), read_file("typed_start.txt"));
  EXPECT_EQ(e.text, read_file("typed_start_en.txt"));
  const std::vector<uint8_t> start = read_png("typed_start_en.png");
  int differ = 0;
  for (int y = 0; y < SCREEN_H; y++)
    for (int x = 0; x < SCREEN_W; x++)
      if (!(x >= 380 && y >= 360 && y < 378))  // the first picture's credit
        differ += pixel(e.picture, x, y) != pixel(start, x, y);
  EXPECT_EQ(differ, 0);

  Ended first = run_walkthrough("typed", walkthrough_mouse_only("typed", "typed_mouse.txt"),
                                "typed_recording", {"--record", "typed_recorded.txt"});
  EXPECT_EQ(lines_starting_with(read_file("typed_recorded.txt"), "type "), 6);
  Ended again = run_walkthrough("typed", "typed_recorded.txt", "typed_replay");
  EXPECT_EQ(picture_difference(again.picture, first.picture), "");
  EXPECT_EQ(again.text, first.text);
}

// Each walkthrough in English clicks the same places as in Japanese and reaches the same
// states: the same stars at the same places, the same values on the panel's rows, the same
// sky; only the texts differ: row 1's mark, row 6 naming the mode with its number, and the
// panel's and the menu bar's boxes that hold them.
TEST(Walkthrough, EveryWalkthroughInEnglishReachesTheSameStates) {
  for (int i = 0; i < WALKTHROUGH_COUNT; i++) {
    const std::string name = WALKTHROUGHS[i];
    const std::string mouse = walkthrough_mouse_only(name, name + "_en_mouse.txt");
    Ended ja = run_walkthrough(name, mouse, name + "_ja");
    Ended en = run_walkthrough(name, mouse, name + "_en", {"--lang", "en"});
    EXPECT_EQ(en.positions, ja.positions) << name;
    for (int r = 1; r <= TEXT_ROWS; r++) {
      const std::string j = text_row(ja.text, r), e = text_row(en.text, r);
      if (r == 1 && !j.empty()) {
        EXPECT_EQ(e, "* " + j.substr(std::string("\xE2\x96\xA0 ").size())) << name;  // "■ "
      } else if (r == 6 && !j.empty()) {
        const bool chart = j == " Mode  \xE3\x80\x80\xE6\x98\x9F\xE5\x9B\xB3";  // "　星図"
        EXPECT_TRUE(chart ? (e == " Star chart 1" || e == " Star chart 2")
                          : (e == " Planisphere 1" || e == " Planisphere 2"))
            << name << ": " << j << " / " << e;
      } else {
        EXPECT_EQ(e, j) << name << ", row " << r;
      }
    }
    int differ = 0;
    for (int y = 0; y < SCREEN_H; y++)
      for (int x = 0; x < SCREEN_W; x++)
        if (!(x <= 124 && y <= 145) && !(x >= 126 && y <= 25))
          differ += pixel(en.picture, x, y) != pixel(ja.picture, x, y);
    EXPECT_EQ(differ, 0) << name << ": the sky differs";
  }
}

// A session begun in English names --lang en in its replay command, and replays in English.
TEST(Walkthrough, ARecordingInEnglishReplaysInEnglish) {
  Ended first = run_walkthrough("mode", walkthrough_mouse_only("mode", "en_mouse.txt"),
                                "en_recording", {"--record", "en_recorded.txt", "--lang", "en"});
  EXPECT_NE(read_file("en_recorded.txt").find("#   orb --headless --lang en --script"),
            std::string::npos)
      << read_file("en_recorded.txt");
  Ended again = run_walkthrough("mode", "en_recorded.txt", "en_replay", {"--lang", "en"});
  EXPECT_EQ(again.text, first.text);
  EXPECT_EQ(text_row(again.text, 6), " Planisphere 1");
}

// Without a mouse driver the message is the table's, in either language.
TEST(Walkthrough, TheMissingMouseMessageInEnglish) {
  for (const char* lang : {"ja", "en"}) {
    OrbRun r =
        run_program(ORB, {"--headless", "--no-mouse", "--lang", lang, "--text", "no_mouse.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(text_row(read_file("no_mouse.txt"), 1),
              std::string(lang) == "en" ? "No mouse driver is resident.  The program ends."
                                        : "マウスドライバが常駐していません。 強制終了します。");
  }
}

// Each walkthrough recorded with --record and the recording replayed: the same picture, text
// and positions, also where a continuous run went on for a number of frames. (The file steps
// are left out: the tests above check what they write.)
TEST(Walkthrough, EveryRecordingReplaysToTheSameRun) {
  for (int i = 0; i < WALKTHROUGH_COUNT; i++) {
    const std::string name = WALKTHROUGHS[i];
    const std::string recording = name + "_recorded.txt";
    Ended first = run_walkthrough(name, walkthrough_mouse_only(name, name + "_rec_mouse.txt"),
                                  name + "_recording", {"--record", recording});
    Ended again = run_walkthrough(name, recording, name + "_replay");
    EXPECT_EQ(picture_difference(again.picture, first.picture), "") << name;
    EXPECT_EQ(again.text, first.text) << name;
    EXPECT_EQ(again.positions, first.positions) << name;
  }
}

}  // namespace
