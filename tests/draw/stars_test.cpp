// draw_stars: which stars are drawn, in which size and colour; the Sun's disc; the horizon
// bar with its compass labels.
#include <gtest/gtest.h>

#include <string>

#include "data/catalog_format.h"
#include "draw/stars.h"
#include "sky/sky_globals.h"
#include "tests/draw/picture_util.h"

namespace {

constexpr int16_t CHART = 0x40;               // star chart 1 with the constellation lines
constexpr int16_t PLANISPHERE = 0x42;         // planisphere 1 with the constellation lines
constexpr int16_t PLANISPHERE_DIMMED = 0x02;  // planisphere 1 without them: the stars dimmed

// The bar of the planisphere modes as the tests expect it: colour 1 from y 384 down, and
// the labels in white.
void expected_bar(int page, const std::string labels[], const int xs[], int count) {
  for (int y = 384; y < 400; ++y)
    for (int x = 0; x < 640; ++x) set_pixel(page, x, y, 1);
  for (int i = 0; i < count; ++i) expected_text8(page, labels[i], xs[i], 388, 7);
}

struct StarCase {
  const char* what;
  int16_t flags, shade_half;
  int m, s;  // the star's magnitude and spectral class
  int16_t x, y;
  int size, colour;  // as drawn; size -1: not drawn
};

TEST(DrawStars, WhichStarsAreDrawnAndHow) {
  // Spectral classes: 3 A (white, 7), 6 K (pale yellow, 6), 2 B (blue-white, 3), 7 M (orange, 2).
  const StarCase cases[] = {
      {"the status panel's corner", CHART, 0, 12, 6, 124, 144, -1, 0},
      {"right of the panel", CHART, 0, 12, 6, 125, 144, 0, 6},
      {"below the panel", CHART, 0, 12, 6, 124, 145, 0, 6},
      {"planisphere, y 383", PLANISPHERE, 0, 12, 6, 300, 383, -1, 0},
      {"planisphere, y 382", PLANISPHERE, 0, 12, 6, 300, 382, 0, 6},
      {"chart, y 398", CHART, 0, 10, 7, 300, 398, 1, 2},
      {"chart, y 399", CHART, 0, 10, 7, 300, 399, -1, 0},
      {"x 0", CHART, 0, 12, 6, 0, 200, -1, 0},
      {"x 1", CHART, 0, 8, 2, 1, 200, 2, 3},
      {"x 638", CHART, 0, 6, 3, 638, 200, 3, 7},
      {"x 639", CHART, 0, 6, 3, 639, 200, -1, 0},
      {"y 0", CHART, 0, 6, 3, 300, 0, -1, 0},
      {"y 1", CHART, 0, 0, 3, 300, 1, 4, 7},
      {"x 32000", CHART, 0, 0, 3, 32000, 200, -1, 0},
      {"x 32767 with a stale y", CHART, 0, 0, 3, HIDDEN_X, 200, -1, 0},
      // A planisphere without constellation lines: two classes smaller, faint ones grey-violet.
      {"dimmed class 12", PLANISPHERE_DIMMED, 0, 12, 6, 300, 200, 0, 4},
      {"dimmed class 11", PLANISPHERE_DIMMED, 0, 11, 6, 300, 200, 0, 6},
      {"dimmed class 6", PLANISPHERE_DIMMED, 0, 6, 3, 300, 200, 2, 7},
      {"undimmed class 6", PLANISPHERE, 0, 6, 3, 300, 200, 3, 7},
      {"chart class 12 without lines", 0x00, 0, 12, 6, 300, 200, 0, 6},
      // shade_half 3: sizes 0 to 2 vanish, the others shrink by 3.
      {"shade 3, size 0", CHART, 3, 12, 6, 300, 200, -1, 0},
      {"shade 3, size 1", CHART, 3, 10, 7, 300, 200, -1, 0},
      {"shade 3, size 2", CHART, 3, 8, 2, 300, 200, -1, 0},
      {"shade 3, size 3", CHART, 3, 6, 3, 300, 200, 0, 7},
      {"shade 3, size 4", CHART, 3, 0, 3, 300, 200, 1, 7},
      {"shade 7, size 4", CHART, 7, 0, 3, 300, 200, -1, 0},
  };
  for (const StarCase& c : cases) {
    picture_reset();
    int n = find_star(c.m, c.s);
    star_x[n] = c.x;
    star_y[n] = c.y;
    draw_stars(c.shade_half, c.flags, 0);
    if (c.size >= 0) expected_dot(1, c.x, c.y, c.size, c.colour);
    EXPECT_EQ(page_difference(0, 1, 0, 0, 639, 383), "") << c.what;
  }
}

TEST(DrawStars, EveryCachedStarIsWalked) {
  picture_reset();
  star_x[0] = 200;
  star_y[0] = 200;
  star_x[SUN_STAR - 1] = 400;  // the last star before the Sun
  star_y[SUN_STAR - 1] = 200;
  draw_stars(0, CHART, 0);
  EXPECT_NE(pixel(200, 200), 0);
  EXPECT_NE(pixel(400, 200), 0);
}

// The Sun's disc: white, radius 5 (rows of 11, 11, 11, 9, 7, 5 pixels from the middle out),
// drawn on the panel too, where its own dot is not; the horizon bar covers its lower part.
TEST(DrawStars, TheSunsDisc) {
  picture_reset();
  star_x[SUN_STAR] = 50;
  star_y[SUN_STAR] = 50;
  draw_stars(0, CHART, 0);
  EXPECT_EQ(count_colour(7), 11 + 2 * (11 + 11 + 9 + 7 + 5));
  EXPECT_EQ(pixel(45, 50), 7);
  EXPECT_EQ(pixel(44, 50), 0);
  EXPECT_EQ(pixel(50, 44), 0);

  picture_reset();
  star_x[SUN_STAR] = 300;
  star_y[SUN_STAR] = 381;
  draw_stars(7, PLANISPHERE, 0);  // the brightest sky: the Sun's own dot vanishes, the disc stays
  EXPECT_EQ(pixel(300, 376), 7);
  EXPECT_EQ(pixel(300, 383), 7);
  EXPECT_EQ(pixel(300, 384), 1);
  EXPECT_EQ(pixel(300, 386), 1);

  for (int16_t x : {0, 639}) {
    picture_reset();
    star_x[SUN_STAR] = x;
    star_y[SUN_STAR] = 200;
    draw_stars(0, CHART, 0);
    EXPECT_EQ(count_colour(0), 640 * 400) << "the Sun at x " << x;
  }
}

struct CompassCase {
  int16_t azimuth;
  int count;
  std::string labels[3];
  int xs[3];
};

// Labels every 182 pixels from x = 182 k - 1140 - azimuth / 45, none left of 0, none after
// the first one beyond 635; one at 635 keeps only its pixels left of 640.
TEST(DrawStars, CompassLabelsAlongTheHorizonBar) {
  const CompassCase cases[] = {
      {0, 3, {"NW", "N", "NE"}, {134, 316, 498}},
      {static_cast<int16_t>(0x8000), 3, {"SE", "S", "SW"}, {134, 316, 498}},
      {-6165, 4, {"W", "NW", "N"}, {89, 271, 453}},  // and "NE" at 635, checked below
      {-6210, 3, {"W", "NW", "N"}, {90, 272, 454}},  // the next one would start at 636
      {44, 3, {"NW", "N", "NE"}, {134, 316, 498}},   // azimuth / 45 cuts toward zero
      {-44, 3, {"NW", "N", "NE"}, {134, 316, 498}},
      {45, 3, {"NW", "N", "NE"}, {133, 315, 497}},
  };
  for (const CompassCase& c : cases) {
    picture_reset();
    draw_stars(0, PLANISPHERE, c.azimuth);
    expected_bar(1, c.labels, c.xs, 3);
    if (c.count == 4) expected_text8(1, "NE", 635, 388, 7);
    EXPECT_EQ(page_difference(0, 1), "") << "azimuth " << c.azimuth;
  }
  picture_reset();
  draw_stars(0, CHART, 0);
  EXPECT_EQ(count_colour(0), 640 * 400) << "a star chart has no horizon bar";
}

}  // namespace
