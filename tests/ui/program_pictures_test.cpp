// The whole program's pictures, from runs of the real orb executable without a window, with
// fixed arguments (a date-time argument, so that the clock is not read), compared pixel for
// pixel with golden pictures in tests/ui/golden/:
//   planisphere.png   the default planisphere (flags 0x42)
//   star_chart.png    a star chart with the grid and the constellation lines
//   row_menus.png     the menu bar of each status row 1 to 8, one strip of 26 rows each,
//                     opened by a click on the row in the default planisphere
//   labels.png        planisphere 1 of a December night at 52 N with the names on the chart
//                     (--labels)
// A golden picture that differs is written beside it as NAME.actual.png for a look;
// ORB_UPDATE_GOLDEN=1 in the environment rewrites the golden pictures from this run instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/files/png_file.h"
#include "tests/platform/host/run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
const std::string GOLDEN = ORB_GOLDEN_DIR;
constexpr int W = 640, H = 400, RGB = 3;
constexpr int BAR_ROWS = 26;  // the menu bar, y 0..25
const std::vector<std::string> DATE = {"66", "1993 5 10 21 30"};

bool updating() {
  const char* u = std::getenv("ORB_UPDATE_GOLDEN");
  return u != nullptr && std::string(u) == "1";
}

std::vector<uint8_t> read_png(const std::string& path, int h) {
  std::vector<uint8_t> rgb(static_cast<size_t>(W) * h * RGB);
  char err[MESSAGE_MAX];
  EXPECT_TRUE(png_read_rgb(path.c_str(), rgb.data(), W, h, err)) << err;
  return rgb;
}

bool write_png(const std::string& path, const std::vector<uint8_t>& rgb, int h) {
  return png_write_file(path.c_str(), rgb.data(), W, h) == 0;
}

void expect_golden(const std::vector<uint8_t>& got, int h, const std::string& name) {
  std::string golden = GOLDEN + "/" + name + ".png";
  if (updating()) {
    ASSERT_TRUE(write_png(golden, got, h)) << golden;
    return;
  }
  std::string difference = picture_difference(got, read_png(golden, h));
  if (!difference.empty()) {
    std::string actual = GOLDEN + "/" + name + ".actual.png";
    write_png(actual, got, h);
    ADD_FAILURE() << golden << ": " << difference << "; the picture is in " << actual;
  }
}

// Runs orb headless with the script's lines (none: the run ends at the first wait for the
// mouse) and the positional arguments; returns the picture at the end of the run.
std::vector<uint8_t> run_picture(const std::string& name, const std::string& script,
                                 const std::vector<std::string>& positional) {
  std::vector<std::string> args = {"--headless", "--png", name + ".png"};
  if (!script.empty()) {
    std::FILE* f = std::fopen((name + ".script").c_str(), "wb");
    std::fputs(script.c_str(), f);
    std::fclose(f);
    args.insert(args.end(), {"--script", name + ".script"});
  }
  args.insert(args.end(), positional.begin(), positional.end());
  std::remove((name + ".png").c_str());
  OrbRun r = run_program(ORB, args);
  EXPECT_EQ(r.status, 0) << name << ": " << r.err;
  return read_png(name + ".png", H);
}

TEST(ProgramPictures, TheDefaultPlanisphere) {
  expect_golden(run_picture("pictures_planisphere", "", DATE), H, "planisphere");
}

// Star chart 1 with the grid and the constellation lines (flags 0x50) around Orion:
// right ascension 80 degrees, declination 5.
TEST(ProgramPictures, AStarChartWithGridAndLines) {
  expect_golden(run_picture("pictures_chart", "", {"80", "1993 5 10 21 30", "5", "80", "5"}), H,
                "star_chart");
}

TEST(ProgramPictures, TheNamesOnTheChart) {
  expect_golden(
      run_picture("pictures_labels", "", {"--labels", "66", "2026 12 20 21 0", "5", "52", "180"}),
      H, "labels");
}

TEST(ProgramPictures, TheMenuBarOfEveryRow) {
  std::vector<uint8_t> bars;
  for (int row = 1; row <= 8; ++row) {
    std::string name = "pictures_row" + std::to_string(row);
    std::vector<uint8_t> screen =
        run_picture(name, "click 40 " + std::to_string(16 * (row - 1) + 8) + "\n", DATE);
    bars.insert(bars.end(), screen.begin(), screen.begin() + W * BAR_ROWS * RGB);
  }
  expect_golden(bars, 8 * BAR_ROWS, "row_menus");
}

}  // namespace
