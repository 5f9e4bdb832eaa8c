// The GLIO operations: palette, clear, points, lines, boxes, the disc, open and close.
#include "platform/console.h"
#include "platform/glio.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/ports.h"
#include "tests/platform/machine_test_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using pixel_list = std::vector<std::pair<int, int>>;

// Every pixel of page 0 with colour, row by row.
pixel_list pixels_of(int colour, int page = 0) {
  pixel_list out;
  // Comparing two lists is order-sensitive, so an expected list must run top to bottom and, within
  // a row, left to right, whichever way the line was drawn.
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x)
      if (test_pixel(page, x, y) == colour) out.push_back({x, y});
  return out;
}

// A test that draws several pictures calls test_host_reset again between them, because the pixel
// counts cover a whole page and would include what was drawn before.
class Glio : public ::testing::Test {
 protected:
  void SetUp() override { test_host_reset(); }
};

// An accepted colour lands in two entries, index and index + 8: {3, 0x8F3} changes entries 3 and
// 11. Index 8 is refused although the palette has an entry 8, and a refused call must leave the
// palette as it was.
TEST_F(Glio, PaletteTakesIndexZeroToSevenAndTwelveBitColours) {
  struct c {
    int16_t index, colour;
    bool taken;
  } cases[] = {
      {0, 0x000, true},   {7, 0xFFF, true},   {3, 0x8F3, true}, {8, 0x123, false},
      {-1, 0x123, false}, {2, 0x1000, false}, {2, -1, false},   {1, 0x009, true},
  };
  for (const c& k : cases) {
    test_host_reset();
    uint16_t before[PALETTE_ENTRIES];
    for (int i = 0; i < PALETTE_ENTRIES; ++i) before[i] = graphics.palette[i];
    glio_palette(k.index, k.colour);
    for (int i = 0; i < PALETTE_ENTRIES; ++i) {
      // Without k.taken the refused index -1 would mark entry 7 as a target, since -1 + 8 = 7.
      bool target = k.taken && (i == k.index || i == k.index + 8);
      EXPECT_EQ(graphics.palette[i], target ? k.colour : before[i])
          << "glio_palette(" << k.index << ", " << k.colour << ") entry " << i;
    }
  }
}

TEST_F(Glio, PsetDrawsInsideTheScreenOnly) {
  const int16_t inside[][2] = {{0, 0}, {639, 0}, {0, 399}, {639, 399}, {320, 200}};
  const int16_t outside[][2] = {{-1, 0},  {640, 0},         {0, -1},
                                {0, 400}, {-32768, -32768}, {32767, 32767}};
  // Points off the screen must be dropped, not wrapped: with 640 pixels to a row, (640, 0) taken
  // as a plain offset would land on (0, 1).
  for (auto& p : outside) glio_pset(p[0], p[1], 7);
  EXPECT_EQ(test_count(0, 0), SCREEN_W * SCREEN_H);
  for (auto& p : inside) glio_pset(p[0], p[1], 0x13);  // colour bits above 3 are ignored
  for (auto& p : inside) EXPECT_EQ(test_pixel(0, p[0], p[1]), 3) << p[0] << "," << p[1];
  EXPECT_EQ(test_count(0, 3), 5);
}

TEST_F(Glio, ClsClearsOnlyTheDrawingPage) {
  // This pixel goes to page 0 before the port write moves drawing to page 1, so it reveals a clear
  // that strays off the drawing page.
  glio_pset(1, 1, 5);
  port_out(PORT_DRAWING_PAGE, 1);
  glio_pset(2, 2, 6);
  glio_cls();
  EXPECT_EQ(test_count(1, 0), SCREEN_W * SCREEN_H);
  EXPECT_EQ(test_pixel(0, 1, 1), 5);
}

// The expected pixels are the exact line rounded at each step along its longer axis. From (0, 0)
// to (4, 2), x = 1 gives y = 0.5, which rounds up to 1; drawn from (4, 2), the same tie rounds
// down to 0. A line and its reverse can therefore differ.
TEST_F(Glio, SolidLinesHitTheNearestPixels) {
  struct c {
    int16_t x1, y1, x2, y2;
    pixel_list want;
  } cases[] = {
      {3, 5, 3, 5, {{3, 5}}},
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {4, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},  // ties go away from the first end
      {10, 10, 12, 16, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}, {12, 15}, {12, 16}}},
      {5, 3, 1, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
  };
  for (const c& k : cases) {
    test_host_reset();
    glio_line(k.x1, k.y1, k.x2, k.y2, 7, GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
    EXPECT_EQ(pixels_of(7), k.want) << k.x1 << "," << k.y1 << " - " << k.x2 << "," << k.y2;
  }
}

// Every drawn pixel must be the rounding of the exact line at its major coordinate, and every
// major coordinate on the screen whose minor coordinate lies on the screen must have one.
void expect_clipped_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // The check walks the on-screen steps of the longer axis, compares the pixel found at each with
  // a floating-point model of the line, and finally compares the totals.
  test_host_reset();
  glio_line(x1, y1, x2, y2, 7, GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
  // The coordinates are promoted to int before the subtraction, so a span of 65535, from -32768 to
  // 32767, does not overflow.
  double dx = x2 - x1, dy = y2 - y1;
  bool x_major = std::fabs(dx) >= std::fabs(dy);
  int lo = x_major ? std::min(x1, x2) : std::min(y1, y2),
      hi = x_major ? std::max(x1, x2) : std::max(y1, y2);
  int major_max = x_major ? SCREEN_W - 1 : SCREEN_H - 1,
      minor_max = x_major ? SCREEN_H - 1 : SCREEN_W - 1;
  int expected = 0;
  for (int m = std::max(lo, 0); m <= std::min(hi, major_max); ++m) {
    // On an x-major line dx is 0 only when both ends coincide, because dy must then be 0 as well;
    // taking t = 0 avoids dividing 0 by 0.
    double t = x_major ? (dx == 0 ? 0 : (m - x1) / dx) : (dy == 0 ? 0 : (m - y1) / dy);
    double exact = x_major ? y1 + t * dy : x1 + t * dx;
    int minor = -1;
    // The scan covers the full width or height of the screen instead of stopping at the first hit,
    // so that a second pixel at the same step is noticed.
    for (int k = 0; k <= minor_max; ++k) {
      int x = x_major ? m : k, y = x_major ? k : m;
      if (test_pixel(0, x, y)) {
        EXPECT_EQ(minor, -1) << "two pixels at one step, line " << x1 << "," << y1 << " - " << x2
                             << "," << y2;
        minor = k;
      }
    }
    // A step needs a pixel when its exact minor coordinate rounds onto the screen: -0.4 rounds to
    // 0 and counts, -0.6 lies off the edge and does not.
    if (exact > -0.5 && exact < minor_max + 0.49) {
      ++expected;
      // A fatal failure returns from this helper alone; the calling test goes on with its next
      // line.
      ASSERT_NE(minor, -1) << "missing pixel at " << m << ", line " << x1 << "," << y1 << " - "
                           << x2 << "," << y2;
      // A tie lies exactly 0.5 away from either neighbour, so the small extra term absorbs
      // floating-point error and both roundings pass.
      EXPECT_LE(std::fabs(minor - exact), 0.5 + 1e-9) << "at " << m;
    }
  }
  // The total catches stray pixels the walk does not visit, such as ones drawn beyond the ends of
  // the line.
  EXPECT_EQ(test_count(0, 7), expected) << "line " << x1 << "," << y1 << " - " << x2 << "," << y2;
}

TEST_F(Glio, LinesAreClippedAtEveryEdgeAndFarOutside) {
  // clang-format off
  const int16_t lines[][4] = {
      {-50, 100, 50, 120},      {600, 100, 700, 90},     {300, -40, 310, 30},   {300, 380, 290, 450},
      {-32768, -32768, 32767, 32767}, {32767, -32768, -32768, 32767}, {-32768, 200, 32767, 201},
      {-1000, 399, 1000, 399},  {639, -1000, 639, 1000}, {-20000, -300, 20000, 700},
      {0, 0, 639, 399},         {639, 0, 0, 399},
  };
  // clang-format on
  for (auto& l : lines) expect_clipped_line(l[0], l[1], l[2], l[3]);
  // Lines that pass beside the screen draw nothing.
  test_host_reset();
  // The first two lines run one pixel outside the screen, along row -1 and column 640, where
  // clipping that is off by one would leave marks.
  const int16_t misses[][4] = {{-32768, -1, 32767, -1},
                               {640, -32768, 640, 32767},
                               {-32768, 300, -100, 32767},
                               {700, -10, 32767, 5000}};
  for (auto& l : misses) {
    glio_line(l[0], l[1], l[2], l[3], 7, GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
    EXPECT_EQ(test_count(0, 7), 0) << l[0] << "," << l[1] << " - " << l[2] << "," << l[3];
  }
}

TEST_F(Glio, StyledLineStartsAtBit15AtTheFirstEndEvenWhenClipped) {
  // The row starts in colour 2 so that a zero bit in the pattern can be told apart: it must leave
  // the old pixel, not paint colour 0.
  for (int x = 0; x < 40; ++x) glio_pset(static_cast<int16_t>(x), 0, 2);
  glio_line(0, 0, 31, 0, 7, GLIO_SHAPE_LINE, GLIO_SWITCH_STYLE, 0xAAAA);
  for (int x = 0; x < 40; ++x)
    EXPECT_EQ(test_pixel(0, x, 0), x < 32 && x % 2 == 0 ? 7 : 2) << "x " << x;

  test_host_reset();
  // Step i is drawn at x = 40 - i, and 0x8001 has the first and last bit of its 16 set. Steps 0,
  // 15, 16, 31 and 32 therefore give x = 40, 25, 24, 9 and 8.
  glio_line(40, 5, 0, 5, 7, GLIO_SHAPE_LINE, GLIO_SWITCH_STYLE, 0x8001);  // backwards
  EXPECT_EQ(pixels_of(7), (pixel_list{{8, 5}, {9, 5}, {24, 5}, {25, 5}, {40, 5}}));

  test_host_reset();
  // The pattern is counted from x = -3, off the screen. Its one set bit comes back at step 16,
  // which is x = 13; counting from the clipped start would give 0 and 16 instead.
  glio_line(-3, 7, 20, 7, 7, GLIO_SHAPE_LINE, GLIO_SWITCH_STYLE, 0x8000);
  EXPECT_EQ(pixels_of(7), (pixel_list{{13, 7}}))
      << "the clipped pixels keep their place in the pattern";

  test_host_reset();
  // Steps 0, 1, 16 and 17 are set, giving y = 10, 11, 26 and 27. At step 16 the exact x is 10 + 3
  // * 16 / 30 = 11.6, which rounds to 12.
  glio_line(10, 10, 13, 40, 7, GLIO_SHAPE_LINE, GLIO_SWITCH_STYLE, 0xC000);  // steep: steps along y
  EXPECT_EQ(pixels_of(7), (pixel_list{{10, 10}, {10, 11}, {12, 26}, {12, 27}}));
}

TEST_F(Glio, FilledBoxWithOutlineAndInterior) {
  // For a filled box the style argument is the interior colour, not a line pattern: 0x0103 comes
  // out as colour 3, and the outline keeps the colour argument.
  glio_line(20, 15, 10, 10, 7, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE, 0x0103);  // corners either way
  for (int y = 8; y < 18; ++y)
    for (int x = 8; x < 23; ++x) {
      bool inside = x >= 10 && x <= 20 && y >= 10 && y <= 15;
      bool edge = x == 10 || x == 20 || y == 10 || y == 15;
      EXPECT_EQ(test_pixel(0, x, y), !inside ? 0 : edge ? 7 : 3) << x << "," << y;
    }
  test_host_reset();
  glio_line(10, 10, 20, 15, 6, GLIO_SHAPE_FILLED, GLIO_SWITCH_PLAIN);
  EXPECT_EQ(test_count(0, 6), 11 * 6) << "switch 0 fills all of it in the colour";
}

TEST_F(Glio, FilledBoxIsClippedAndItsOutlineStaysAtTheCorners) {
  // The left and top edges lie at -10, off the screen, so the interior colour must run right up to
  // x = 0 and y = 0; an outline drawn at the clipped corners would show there.
  glio_line(-10, -10, 5, 3, 7, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE, 1);
  for (int y = 0; y <= 4; ++y)
    for (int x = 0; x <= 6; ++x)
      EXPECT_EQ(test_pixel(0, x, y), x > 5 || y > 3     ? 0
                                     : x == 5 || y == 3 ? 7
                                                        : 1)
          << x << "," << y;
  test_host_reset();
  glio_line(-32768, -32768, 32767, 32767, 1, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE, 4);
  EXPECT_EQ(test_count(0, 4), SCREEN_W * SCREEN_H)
      << "a box around the screen is all interior on it";
  glio_line(640, 0, 32767, 399, 7, GLIO_SHAPE_FILLED, GLIO_SWITCH_PLAIN);
  glio_line(0, -32768, 639, -1, 7, GLIO_SHAPE_FILLED, GLIO_SWITCH_PLAIN);
  EXPECT_EQ(test_count(0, 7), 0);
}

TEST_F(Glio, BoxOutlineShape) {
  glio_line(2, 2, 6, 5, 5, GLIO_SHAPE_BOX, GLIO_SWITCH_PLAIN);
  // The box is 5 wide and 4 high: two rows of 5, plus two sides of 2 that leave out the corners
  // already counted, make 14.
  EXPECT_EQ(test_count(0, 5), 2 * 5 + 2 * 2);
  EXPECT_EQ(test_pixel(0, 4, 3), 0);
  glio_line(2, 2, 6, 5, 5, 3, GLIO_SWITCH_PLAIN);  // no such shape
  EXPECT_EQ(test_count(0, 5), 14);
}

TEST_F(Glio, DiscOfRadiusFive) {
  glio_line(90, 90, 110, 110, 2, GLIO_SHAPE_FILLED, GLIO_SWITCH_PLAIN);
  glio_circle(100, 100, 5, 5, 7, GLIO_CIRCLE_FILL, 0, 0, 0, 0, 7);
  // The widths match a radius of 5.5 cut to whole pixels: at row 5, sqrt(30.25 - 25) = 2.29 gives
  // 2. The middle row and two on each side have 11 pixels, then come pairs of 9, 7 and 5: 55 + 18
  // + 14 + 10 = 97.
  const int half_width[6] = {5, 5, 5, 4, 3, 2};  // rows 0..5 away from the middle
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -7; dx <= 7; ++dx) {
      bool in = std::abs(dy) <= 5 && std::abs(dx) <= half_width[std::abs(dy)];
      EXPECT_EQ(test_pixel(0, 100 + dx, 100 + dy), in ? 7 : 2) << dx << "," << dy;
    }
  EXPECT_EQ(test_count(0, 7), 97);
}

TEST_F(Glio, CircleOutlineFillAndClipping) {
  // A disc pixel belongs to the outline when a direct neighbour lies outside the disc. (52, 54)
  // has its four neighbours inside and takes the fill colour.
  glio_circle(50, 50, 5, 5, 3, GLIO_CIRCLE_FILL, 0, 0, 0, 0, 6);
  EXPECT_EQ(test_pixel(0, 50, 50), 6);
  EXPECT_EQ(test_pixel(0, 55, 50), 3);
  EXPECT_EQ(test_pixel(0, 54, 50), 6);
  EXPECT_EQ(test_pixel(0, 52, 55), 3);
  EXPECT_EQ(test_pixel(0, 52, 54), 6);
  EXPECT_EQ(test_pixel(0, 53, 54), 3) << "its neighbour below, (53, 55), lies outside";
  EXPECT_EQ(test_count(0, 3) + test_count(0, 6), 97);
  test_host_reset();
  glio_circle(50, 50, 5, 5, 3, 0, 0, 0, 0, 0, 6);  // no fill: the outline only
  EXPECT_EQ(test_count(0, 6), 0);
  EXPECT_EQ(test_pixel(0, 50, 50), 0);
  EXPECT_EQ(test_pixel(0, 45, 50), 3);
  // At the corners and far off: only the part on the screen.
  test_host_reset();
  glio_circle(0, 0, 5, 5, 7, GLIO_CIRCLE_FILL, 0, 0, 0, 0, 7);
  glio_circle(639, 399, 5, 5, 7, GLIO_CIRCLE_FILL, 0, 0, 0, 0, 7);
  // Each corner keeps a quarter disc including its middle row and column: half widths 5, 5, 5, 4,
  // 3, 2 plus one give 30 pixels.
  EXPECT_EQ(test_count(0, 7), 2 * (6 + 6 + 6 + 5 + 4 + 3));
  glio_circle(-32768, 32767, 5, 5, 7, GLIO_CIRCLE_FILL, 0, 0, 0, 0, 7);
  // The right end of this circle would be 320 + 32767 = 33087, beyond the range of a 16-bit
  // coordinate.
  glio_circle(320, 200, 32767, 32767, 5, 0, 0, 0, 0, 0, 5);  // its outline lies off the screen
  EXPECT_EQ(test_count(0, 7), 60);
  EXPECT_EQ(test_count(0, 5), 0);
}

TEST_F(Glio, OpenAndCloseResetPagesAndPalette) {
  port_out(PORT_DRAWING_PAGE, 1);
  glio_pset(3, 3, 7);
  port_out(PORT_DISPLAY_PAGE, 1);
  glio_palette(2, 0x8F3);
  // The count is taken after the display-page write, because that write shows a page itself; the
  // next check then sees what glio_close adds.
  int shows = test_host.shows;
  glio_close();
  EXPECT_EQ(test_host.shows, shows + 1);
  EXPECT_EQ(graphics.display_page, 0);
  EXPECT_EQ(graphics.drawing_page, 0);
  EXPECT_EQ(test_count(0, 0), SCREEN_W * SCREEN_H);
  EXPECT_EQ(test_count(1, 0), SCREEN_W * SCREEN_H);
  const uint16_t standard[8] = {0x000, 0x00F, 0x0F0, 0x0FF, 0xF00, 0xF0F, 0xFF0, 0xFFF};
  // Entries 8 to 15 repeat the eight standard colours, so both places changed by glio_palette(2,
  // 0x8F3) must be restored.
  for (int i = 0; i < PALETTE_ENTRIES; ++i) EXPECT_EQ(graphics.palette[i], standard[i % 8]) << i;

  // The pages are dirtied again so that glio_open has to do its own reset instead of inheriting
  // the one from glio_close.
  port_out(PORT_DRAWING_PAGE, 1);
  glio_pset(3, 3, 7);
  port_out(PORT_DISPLAY_PAGE, 1);
  EXPECT_EQ(glio_open(), 0);
  EXPECT_EQ(graphics.display_page, 0);
  EXPECT_EQ(graphics.drawing_page, 0);
  EXPECT_EQ(test_count(1, 0), SCREEN_W * SCREEN_H);
}

// The picture outlives the program only while the kit is open: not at power-on, from
// glio_open on, no longer after glio_close; and while a character stands on the text screen.
TEST_F(Glio, ThePictureIsKeptWhileTheKitIsOpenOrTextStands) {
  EXPECT_FALSE(machine_picture_kept());
  glio_open();
  EXPECT_TRUE(machine_picture_kept());
  glio_close();
  EXPECT_FALSE(machine_picture_kept());
  // The kit is closed by now, so the character on the text screen is the sole reason to keep the
  // picture, and clearing the text removes it.
  console_printf("x");
  EXPECT_TRUE(machine_picture_kept());
  console_printf("\x1b[2J");
  EXPECT_FALSE(machine_picture_kept());
}

}  // namespace
