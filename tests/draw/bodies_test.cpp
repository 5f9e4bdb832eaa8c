// draw_bodies: the Moon's disc lit on the side of its bright limb by its phase, a planet's
// pink dot sized by its magnitude and thinned by the sky's shade, nothing on the horizon bar
// or where the body is hidden.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/bodies.h"
#include "sky/body_places.h"
#include "sky/sky_globals.h"
#include "tests/draw/picture_util.h"

namespace {

constexpr int16_t CHART = 0x40;        // star chart 1 with the constellation lines
constexpr int16_t PLANISPHERE = 0x42;  // planisphere 1
constexpr int WHITE = 7, GREY_VIOLET = 4, PINK = 5;

void moon_at(int16_t x, int16_t y, double phase_angle_degrees, int16_t limb_dx, int16_t limb_dy) {
  body_x[BODY_MOON] = x;
  body_y[BODY_MOON] = y;
  body_places[BODY_MOON].phase_angle = phase_angle_degrees * 3.14159265358979 / 180.0;
  body_places[BODY_MOON].illuminated = (1 + std::cos(body_places[BODY_MOON].phase_angle)) / 2;
  moon_limb_dx = limb_dx;
  moon_limb_dy = limb_dy;
}

TEST(DrawBodies, TheMoonsPhase) {
  struct Case {
    const char* what;
    double phase;
    int16_t dx, dy;
    int right, left, up, down;  // the colours 4 pixels right, left, above and below the centre
  } cases[] = {
      {"full", 0, 30, 0, WHITE, WHITE, WHITE, WHITE},
      {"new", 180, 30, 0, GREY_VIOLET, GREY_VIOLET, GREY_VIOLET, GREY_VIOLET},
      {"near first quarter, lit to the right", 85, 30, 0, WHITE, GREY_VIOLET, WHITE, WHITE},
      {"near last quarter, lit to the left", 85, -30, 0, GREY_VIOLET, WHITE, WHITE, WHITE},
      {"a crescent lit from below", 120, 0, 30, GREY_VIOLET, GREY_VIOLET, GREY_VIOLET, WHITE},
      {"a gibbous Moon lit from above", 45, 0, -20, WHITE, WHITE, WHITE, GREY_VIOLET},
  };
  for (const Case& c : cases) {
    picture_reset();
    moon_at(300, 200, c.phase, c.dx, c.dy);
    draw_bodies(0, CHART);
    EXPECT_EQ(pixel(304, 200), c.right) << c.what;
    EXPECT_EQ(pixel(296, 200), c.left) << c.what;
    EXPECT_EQ(pixel(300, 196), c.up) << c.what;
    EXPECT_EQ(pixel(300, 204), c.down) << c.what;
    EXPECT_EQ(pixel(306, 200), 0) << c.what;  // radius 5
    EXPECT_EQ(count_colour(WHITE) + count_colour(GREY_VIOLET), 97) << c.what;
  }
  // On the horizon bar of a planisphere nothing of the disc; hidden, no disc at all.
  picture_reset();
  moon_at(300, 381, 0, 30, 0);
  draw_bodies(0, PLANISPHERE);
  EXPECT_EQ(pixel(300, 383), WHITE);
  EXPECT_EQ(pixel(300, 384), 0);
  picture_reset();
  moon_at(HIDDEN_X, 200, 0, 30, 0);
  draw_bodies(0, CHART);
  EXPECT_EQ(count_colour(WHITE), 0);
}

TEST(DrawBodies, APlanetsDot) {
  picture_reset();
  body_x[BODY_JUPITER] = 400;
  body_y[BODY_JUPITER] = 100;
  body_places[BODY_JUPITER].magnitude = -2.4;  // as bright as a first-magnitude star: size 4
  draw_bodies(0, CHART);
  EXPECT_EQ(count_colour(PINK), 12);
  EXPECT_EQ(pixel(400, 100), PINK);
  // A brighter sky takes three sizes off: a 2 x 2 square.
  picture_reset();
  body_x[BODY_JUPITER] = 400;
  body_y[BODY_JUPITER] = 100;
  draw_bodies(3, CHART);
  EXPECT_EQ(count_colour(PINK), 4);
  // A fainter Saturn of magnitude 1.6 (class 6), a size less, and over the status panel none.
  picture_reset();
  body_x[BODY_SATURN] = 400;
  body_y[BODY_SATURN] = 100;
  body_places[BODY_SATURN].magnitude = 1.6;
  draw_bodies(0, CHART);
  EXPECT_EQ(count_colour(PINK), 9);
  picture_reset();
  body_x[BODY_SATURN] = 100;
  draw_bodies(0, CHART);
  EXPECT_EQ(count_colour(PINK), 0);
}

}  // namespace
