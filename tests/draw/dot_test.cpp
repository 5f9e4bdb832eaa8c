// plot_dot: every size at the byte edges and the screen edges, through the charger.
#include <gtest/gtest.h>

#include "draw/dot.h"
#include "platform/machine.h"
#include "tests/draw/picture_util.h"

namespace {

constexpr int GROUND = 5;  // planes 0 and 2
constexpr int INK = 3;     // planes 0 and 1: a read-modify-write must clear plane 2 and set plane 1

struct DotCase {
  int x, y, size;
};

// Every size at x mod 8 = 0, 1, 6 and 7, and a size above 4.
TEST(PlotDot, EverySizeAtTheByteEdges) {
  for (int size : {0, 1, 2, 3, 4, 9, 15})
    for (int x : {8, 17, 14, 15}) {
      picture_reset();
      fill_page(0, GROUND);
      fill_page(1, GROUND);
      plot_dot(static_cast<int16_t>(x), 100, INK, static_cast<int16_t>(size));
      expected_dot(1, x, 100, size, INK);
      EXPECT_EQ(page_difference(0, 1), "") << "size " << size << " at x " << x;
    }
}

// At the screen's edges the parts of a shape beyond them are left out: nothing wraps into the
// neighbouring row (x - 1 at x 0 would be the last pixel of the row above, x + 2 at 638 the
// first of the row below) and nothing lands beyond row 399.
TEST(PlotDot, ShapesAreCutAtTheScreenEdges) {
  const DotCase cases[] = {
      {0, 0, 0},     {0, 0, 2},     {0, 0, 3},     {0, 0, 4},     {0, 200, 2},   {0, 200, 4},
      {639, 399, 0}, {639, 399, 1}, {639, 399, 3}, {639, 399, 4}, {639, 200, 1}, {639, 200, 2},
      {638, 200, 4}, {637, 200, 4}, {200, 398, 4}, {200, 399, 1}, {1, 1, 4},     {7, 0, 4},
  };
  for (const DotCase& c : cases) {
    picture_reset();
    fill_page(0, GROUND);
    fill_page(1, GROUND);
    plot_dot(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), INK,
             static_cast<int16_t>(c.size));
    expected_dot(1, c.x, c.y, c.size, INK);
    EXPECT_EQ(page_difference(0, 1), "")
        << "size " << c.size << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST(PlotDot, ADotOffTheScreenDrawsNothing) {
  for (DotCase c :
       {DotCase{640, 10, 4}, DotCase{-1, 10, 4}, DotCase{10, 400, 4}, DotCase{10, -1, 4}}) {
    picture_reset();
    plot_dot(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), INK,
             static_cast<int16_t>(c.size));
    EXPECT_EQ(count_colour(0), 640 * 400) << c.x << ", " << c.y;
  }
}

// The charger is set up for the colour, its copy in the system data area follows it, and
// both are switched off afterwards; the drawing goes to the drawing page.
TEST(PlotDot, WritesThroughTheChargerOnTheDrawingPage) {
  picture_reset();
  graphics.drawing_page = 1;
  plot_dot(300, 200, 10, 0);  // planes 1 and 3
  EXPECT_EQ(pixel(300, 200), 10);
  graphics.drawing_page = 0;
  EXPECT_EQ(count_colour(0), 640 * 400);
  EXPECT_EQ(grcg.mode, 0);
  const uint8_t tiles[GVRAM_PLANES] = {0x00, 0xFF, 0x00, 0xFF};
  for (int p = 0; p < GVRAM_PLANES; ++p) EXPECT_EQ(grcg.tile[p], tiles[p]) << "plane " << p;
  EXPECT_EQ(system_area_grcg[0], 0);
  for (int p = 0; p < GVRAM_PLANES; ++p)
    EXPECT_EQ(system_area_grcg[1 + p], tiles[p]) << "plane " << p;
}

}  // namespace
