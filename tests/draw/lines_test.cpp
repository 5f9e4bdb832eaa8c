// The constellation lines' pen rules and 900-word limit, and the grid's segment rule.
#include <gtest/gtest.h>

#include <vector>

#include "data/constellation_lines.h"
#include "draw/constellations.h"
#include "draw/grid.h"
#include "sky/sky_globals.h"
#include "tests/draw/picture_util.h"

namespace {

constexpr int LINE = 4;  // the constellation lines' grey-violet
constexpr int GRID = 1;  // the grid's dark blue

struct Place {
  int16_t x, y;
};
// Stars 0..5 of the line fixtures: three on the screen, two hidden, one beyond the right edge.
constexpr Place STARS[] = {{100, 100},    {120, 100},   {120, 130},
                           {HIDDEN_X, 0}, {32000, 100}, {700, 100}};

struct Segment {
  int a, b;  // star numbers, or grid point numbers
};
struct LineCase {
  const char* what;
  std::vector<int16_t> list;
  std::vector<Segment> drawn;
};

void place_stars() {
  for (int i = 0; i < 6; ++i) {
    star_x[i] = STARS[i].x;
    star_y[i] = STARS[i].y;
  }
}

TEST(DrawLineList, PenRules) {
  const LineCase cases[] = {
      {"one segment", {0, 1, -3}, {{0, 1}}},
      {"a stroke of three stars", {0, 1, 2, -3}, {{0, 1}, {1, 2}}},
      {"a break between two strokes", {0, -1, 1, 2, -3}, {{1, 2}}},
      {"a figure's end", {0, 1, -2, 2, 1, -3}, {{0, 1}, {2, 1}}},
      {"a stroke of one star", {2, -1, -3}, {}},
      {"two markers in a row, a marker first", {-1, -2, -1, 0, -2, -3}, {}},
      {"a hidden star lifts the pen", {0, 3, 1, -3}, {}},
      {"x 32000 counts as hidden", {0, 4, 1, 2, -3}, {{1, 2}}},
      {"the end marker ends the list", {0, 1, -3, 2, 0}, {{0, 1}}},
      {"a place beyond the edge is still an end", {1, 5, -3}, {{1, 5}}},
      {"a list without an end marker ends with its last word", {2, 1, 0}, {{2, 1}, {1, 0}}},
  };
  for (const LineCase& c : cases) {
    picture_reset();
    place_stars();
    draw_line_list(c.list.data(), static_cast<int32_t>(c.list.size()));
    for (const Segment& s : c.drawn)
      expected_dotted(1, STARS[s.a].x, STARS[s.a].y, STARS[s.b].x, STARS[s.b].y, LINE);
    EXPECT_EQ(page_difference(0, 1), "") << c.what;
  }
}

// Words 898 and 899 make a segment; word 900, the 901st, is never read.
TEST(DrawLineList, ReadsAtMost900Words) {
  std::vector<int16_t> list(1000, -1);
  list[898] = 0;
  list[899] = 1;
  list[900] = 2;
  picture_reset();
  place_stars();
  draw_line_list(list.data(), static_cast<int32_t>(list.size()));
  expected_dotted(1, 100, 100, 120, 100, LINE);
  EXPECT_EQ(page_difference(0, 1), "");
}

// The built-in list: the first two stars of its first figure make its first segment.
TEST(DrawConstellations, DrawsTheBuiltInList) {
  picture_reset();
  int16_t a = CONSTELLATION_LINES[0], b = CONSTELLATION_LINES[1];
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  star_x[a] = 200, star_y[a] = 150;
  star_x[b] = 200, star_y[b] = 180;
  draw_constellations();
  expected_dotted(1, 200, 150, 200, 180, LINE);
  EXPECT_EQ(page_difference(0, 1), "");
}

struct GridPoint {
  int row, column;
  int16_t x, y, vis;
};
struct GridCase {
  const char* what;
  std::vector<GridPoint> points;
  std::vector<Segment> drawn;  // indexes into points
};

TEST(DrawGrid, SegmentRule) {
  const GridCase cases[] = {
      {"a ring's closing segment runs from 23h to 0h",
       {{5, 23, 200, 100, 1}, {5, 0, 220, 100, 1}},
       {{0, 1}}},
      {"an hour circle runs downward", {{3, 7, 300, 100, 1}, {4, 7, 300, 130, 1}}, {{0, 1}}},
      {"codes 0 and 0 draw nothing, even across the screen",
       {{8, 0, -10, 50, 0}, {8, 1, 650, 50, 0}},
       {}},
      {"codes 1 and -3 draw nothing", {{8, 0, 300, 50, 1}, {8, 1, 1200, 50, -3}}, {}},
      {"codes 1 and 0: clipped at the edge", {{8, 0, 600, 50, 1}, {8, 1, 700, 50, 0}}, {{0, 1}}},
      {"no segment toward a culled point", {{8, 0, 300, 200, 1}, {8, 1, 0, -1000, 0}}, {}},
      {"nor from one", {{16, 3, 0, -1000, 0}, {16, 4, 300, 200, 1}}, {}},
      {"a culled point above an on-screen one", {{9, 2, 0, -1000, 0}, {10, 2, 300, 200, 1}}, {}},
  };
  for (const GridCase& c : cases) {
    picture_reset();
    for (const GridPoint& p : c.points) {
      int k = p.row * GRID_COLUMNS + p.column;
      grid_x[k] = p.x;
      grid_y[k] = p.y;
      grid_vis[k] = p.vis;
    }
    draw_grid();
    for (const Segment& s : c.drawn) {
      const GridPoint &a = c.points[s.a], &b = c.points[s.b];
      expected_dotted(1, a.x, a.y, b.x, b.y, GRID);
    }
    EXPECT_EQ(page_difference(0, 1), "") << c.what;
  }
}

// A row whose 24 points are all on the screen is a closed ring of 24 segments.
TEST(DrawGrid, AWholeRingOnTheScreen) {
  picture_reset();
  for (int c = 0; c < GRID_COLUMNS; ++c) {
    int k = 2 * GRID_COLUMNS + c;
    grid_x[k] = static_cast<int16_t>(100 + 20 * c);
    grid_y[k] = 50;
    grid_vis[k] = 1;
    if (c > 0) expected_dotted(1, 100 + 20 * (c - 1), 50, 100 + 20 * c, 50, GRID);
  }
  expected_dotted(1, 560, 50, 100, 50, GRID);
  draw_grid();
  EXPECT_EQ(page_difference(0, 1), "");
  EXPECT_EQ(count_colour(GRID), 231);  // every even x from 100 to 560
}

}  // namespace
