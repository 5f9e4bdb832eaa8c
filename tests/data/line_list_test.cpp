// The constellation line list: markers, star numbers, strokes.
#include <gtest/gtest.h>

#include <set>

#include "data/constellation_lines.h"
#include "data/star_catalog.h"

namespace {

TEST(LineList, EndsWithinTheReaderLimit) {
  ASSERT_LE(CONSTELLATION_LINE_WORDS, LINE_LIST_MAX_WORDS);
  EXPECT_EQ(CONSTELLATION_LINES[CONSTELLATION_LINE_WORDS - 1], LINE_LIST_END);
  for (int i = 0; i < CONSTELLATION_LINE_WORDS - 1; i++)
    EXPECT_NE(CONSTELLATION_LINES[i], LINE_LIST_END) << i;
}

// Every entry is a star (never the Sun) or a marker; every stroke joins at least two
// different stars, and no segment returns to the star it starts from.
TEST(LineList, StrokesJoinCatalogStars) {
  int stroke = 0, figures = 0;
  int16_t prev = -1;
  for (int i = 0; i < CONSTELLATION_LINE_WORDS; i++) {
    int16_t v = CONSTELLATION_LINES[i];
    if (v < 0) {
      EXPECT_TRUE(v == LINE_BREAK || v == LINE_FIGURE_END || v == LINE_LIST_END) << i;
      EXPECT_GE(stroke, 2) << "stroke ending at word " << i;
      if (v != LINE_BREAK) figures++;
      stroke = 0;
      prev = -1;
      continue;
    }
    EXPECT_LT(v, STAR_COUNT) << "word " << i;
    EXPECT_NE(v, prev) << "word " << i;
    prev = v;
    stroke++;
  }
  EXPECT_GE(figures, 80);
  EXPECT_LE(figures, 89);
}

// The Big Dipper's handle: Alkaid (HR 5191), Mizar (HR 5054) and Alioth (HR 4905) follow
// one another in some stroke.
TEST(LineList, HoldsTheHandleOfTheDipper) {
  int star_of[3] = {-1, -1, -1};
  const int hr[3] = {5191, 5054, 4905};
  for (int n = 0; n < STAR_COUNT; n++)
    for (int j = 0; j < 3; j++)
      if (STAR_HR[n] == hr[j]) star_of[j] = n;
  std::set<std::pair<int, int>> segs;
  for (int i = 0; i + 1 < CONSTELLATION_LINE_WORDS; i++) {
    int a = CONSTELLATION_LINES[i], b = CONSTELLATION_LINES[i + 1];
    if (a >= 0 && b >= 0) segs.insert({std::min(a, b), std::max(a, b)});
  }
  EXPECT_TRUE(segs.count({std::min(star_of[0], star_of[1]), std::max(star_of[0], star_of[1])}));
  EXPECT_TRUE(segs.count({std::min(star_of[1], star_of[2]), std::max(star_of[1], star_of[2])}));
}

}  // namespace
