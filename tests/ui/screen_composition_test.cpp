// compose_screen: the layers in their order, the sky shade, the panel, the rows, the credit.
#include <gtest/gtest.h>

#include <string>

#include "control/state/program_state.h"
#include "data/constellation_lines.h"
#include "platform/machine.h"
#include "sky/sky_globals.h"
#include "tests/draw/picture_util.h"
#include "ui/screen_composition.h"
#include "ui/ui_globals.h"

namespace {

constexpr int32_t CHART_WITH_LINES = 0x40;

void reset() {
  picture_reset();
  credit_pending = 0;
}

// Two stars of the built-in list's first figure, joined by its first segment.
void place_first_segment(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  star_x[CONSTELLATION_LINES[0]] = x1;
  star_y[CONSTELLATION_LINES[0]] = y1;
  star_x[CONSTELLATION_LINES[1]] = x2;
  star_y[CONSTELLATION_LINES[1]] = y2;
}

TEST(ComposeScreen, SkyShadeIntoPaletteEntry0) {
  const struct {
    int16_t shade;
    uint16_t colour;
  } cases[] = {{0, 0x000}, {1, 0x001}, {5, 0x005}, {6, 0x106}, {12, 0x70C}, {15, 0xA0F}};
  for (const auto& c : cases) {
    reset();
    compose_screen(c.shade, 1);
    EXPECT_EQ(graphics.palette[0], c.colour) << "shade " << c.shade;
    EXPECT_EQ(graphics.palette[8], c.colour) << "shade " << c.shade;
  }
}

// A sky brighter than night leaves the constellation lines out; the stars shrink by half the
// shade: 0 and 1 keep their size, 15 takes 7 off.
TEST(ComposeScreen, TheShadeThinsTheSky) {
  const struct {
    int16_t shade;
    bool lines;
    int size;  // of the brightest star; -1: not drawn
  } cases[] = {{0, true, 4}, {1, false, 4}, {3, false, 3}, {9, false, 0}, {15, false, -1}};
  int brightest = find_star(0, 3);
  for (const auto& c : cases) {
    reset();
    program_state.display_flags = CHART_WITH_LINES;
    place_first_segment(300, 300, 400, 300);
    star_x[brightest] = 500;
    star_y[brightest] = 200;
    compose_screen(c.shade, 1);
    EXPECT_EQ(pixel(350, 300), c.lines ? 4 : 0) << "shade " << c.shade;
    if (c.size >= 0) expected_dot(1, 500, 200, c.size, 7);
    EXPECT_EQ(page_difference(0, 1, 490, 190, 510, 210), "") << "shade " << c.shade;
  }
}

// Back to front: the grid, the constellation lines over it, the stars over both; the panel
// over the stars.
TEST(ComposeScreen, LayersInTheirOrder) {
  reset();
  program_state.display_flags = CHART_WITH_LINES | 0x10;
  int k = 8 * GRID_COLUMNS;
  grid_x[k] = 200, grid_y[k] = 100, grid_vis[k] = 1;
  grid_x[k + 1] = 400, grid_y[k + 1] = 100, grid_vis[k + 1] = 1;
  place_first_segment(300, 50, 300, 150);
  int faint = find_star(12, 6);
  star_x[faint] = 250, star_y[faint] = 100;
  compose_screen(0, 1);
  EXPECT_EQ(pixel(220, 100), 1) << "the grid";
  EXPECT_EQ(pixel(300, 100), 4) << "the constellation line over the grid";
  EXPECT_EQ(pixel(300, 60), 4) << "the constellation line";
  EXPECT_EQ(pixel(250, 100), 6) << "the star over the grid";

  program_state.display_flags = CHART_WITH_LINES;
  compose_screen(0, 1);
  EXPECT_EQ(pixel(220, 100), 0) << "no grid without its flag";
}

// A clear flag of 1 clears the page first; any other value draws over what it holds.
TEST(ComposeScreen, TheClearFlag) {
  for (int16_t clear : {0, 1, 2}) {
    reset();
    set_pixel(0, 500, 300, 5);
    compose_screen(0, clear);
    EXPECT_EQ(pixel(500, 300), clear == 1 ? 0 : 5) << "clear flag " << clear;
  }
}

// The panel: a colour-1 box in a white outline from (0, 0) to (124, 145), rules at y 15 and
// 128, the button cells split at 32, 64, 96, and the six triangles with their tips at
// 8, 17, 42 and, mirrored, 118, 109, 84; a star under the panel does not show.
TEST(ComposeScreen, ThePanelFrameAndButtons) {
  reset();
  star_x[0] = 124, star_y[0] = 144;
  compose_screen(0, 1);
  const struct {
    int x, y, colour;
  } cases[] = {
      {0, 0, 7},     {124, 145, 7}, {124, 0, 7},   {0, 145, 7},  {1, 1, 1},     {123, 144, 1},
      {125, 0, 0},   {60, 15, 7},   {60, 14, 1},   {60, 16, 1},  {60, 128, 7},  {32, 140, 7},
      {64, 129, 7},  {96, 144, 7},  {31, 140, 1},  {8, 136, 7},  {17, 136, 7},  {42, 136, 7},
      {118, 136, 7}, {109, 136, 7}, {84, 136, 7},  {15, 131, 7}, {111, 131, 7}, {54, 141, 7},
      {72, 141, 7},  {12, 136, 1},  {114, 136, 1}, {48, 136, 1}, {78, 136, 1},  {7, 136, 1},
      {119, 136, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pixel(c.x, c.y), c.colour) << "(" << c.x << ", " << c.y << ")";
}

struct TextRowsCase {
  int32_t flags, ra, dec, azimuth, latitude;
  std::string row7, row8;
};

// The title in cyan and the seven rows in white; rows 7 and 8 show the chart centre in the
// star-chart modes and the view azimuth and latitude in the planisphere modes.
TEST(ComposeScreen, TitleAndStatusRows) {
  const TextRowsCase cases[] = {
      {0x42, 12345, 999, 32760, 6370, " Azi.     180ﾟ", " Lat.    35.0ﾟ"},
      {0x03, 12345, 999, 32760, 6370, " Azi.     180ﾟ", " Lat.    35.0ﾟ"},
      {0x40, 16380, -16384, 32760, 6370, " R.A.    6h 0m", " Dec.   -90.0ﾟ"},
      {0x01, 16380, -16384, 32760, 6370, " R.A.    6h 0m", " Dec.   -90.0ﾟ"},
  };
  for (const TextRowsCase& c : cases) {
    reset();
    ProgramState& s = program_state;
    s.display_flags = c.flags;
    s.year = 1993;
    s.minute_of_year = 187050;
    s.time_step = 5;
    s.chart_ra = c.ra;
    s.chart_dec = c.dec;
    s.view_azimuth = c.azimuth;
    s.latitude = c.latitude;
    compose_screen(0, 1);
    const std::string want[] = {"■ ORB.EXE v0.3",
                                " Year    1993",
                                " Date    5/10",
                                " Time   21:30",
                                " Step      5min",
                                c.flags & 2 ? " Mode  早見盤" : " Mode  　星図",
                                c.row7,
                                c.row8};
    for (int row = 1; row <= 8; ++row) {
      EXPECT_EQ(text_row_utf8(row), want[row - 1]) << "flags " << c.flags;
      EXPECT_EQ(text_row_sjis(row), sjis_from_utf8(want[row - 1])) << "flags " << c.flags;
      EXPECT_EQ(text_attr(row, row == 1 ? 1 : 2), row == 1 ? 0xA1 : 0xE1) << "row " << row;
    }
  }
}

// The credit: two lines of 8 x 8 text in colour 3 at (380, 360) and (380, 370), on the first
// picture only.
TEST(ComposeScreen, TheCreditOnTheFirstPictureOnly) {
  reset();
  credit_pending = 1;
  compose_screen(0, 1);
  EXPECT_EQ(credit_pending, 0);
  expected_text8(1, "ORB.EXE v0.3 star chart", 380, 360, 3);
  expected_text8(1, "Stars: Yale Bright Star Catalog", 380, 370, 3);
  EXPECT_EQ(page_difference(0, 1, 126, 146, 639, 399), "");
  EXPECT_GT(count_colour(3), 0);

  compose_screen(0, 1);
  EXPECT_EQ(count_colour(3), 0) << "the second picture has no credit";
}

}  // namespace
