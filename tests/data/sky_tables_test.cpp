// The small sky tables against the rules they encode.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/sky_tables.h"

namespace {

// Each mask group sets the pixels at these offsets from x, within x's own byte.
TEST(DotMasks, GroupsSetTheirPixels) {
  const int first[4] = {0, 0, -1, -1};
  const int last[4] = {0, 1, 1, 2};
  for (int g = 0; g < 4; g++) {
    for (int b = 0; b < DOT_MASK_GROUP; b++) {
      int want = 0;
      for (int o = first[g]; o <= last[g]; o++)
        if (b + o >= 0 && b + o < 8) want |= 0x80 >> (b + o);
      EXPECT_EQ(DOT_MASKS[g * DOT_MASK_GROUP + b], want) << "group " << g << " b " << b;
    }
  }
  // Group 4: what group 3 spills into the next byte at b = 6 (x+2) and b = 7 (x+1, x+2).
  EXPECT_EQ(DOT_MASKS[DOT_MASK_SPILL + 0], 0x80);
  EXPECT_EQ(DOT_MASKS[DOT_MASK_SPILL + 1], 0xC0);
  EXPECT_EQ(DOT_MASKS[DOT_MASK_SPILL + 2], 0xE0);
}

// 4 below magnitude 1.5, one size less for each further magnitude, 0 from 4.5; the dimmed
// case reads up to class 15 + 2.
TEST(DotSize, FollowsTheMagnitude) {
  static_assert(DOT_SIZE_ENTRIES >= 15 + 2 + 1);
  for (int k = 0; k < DOT_SIZE_ENTRIES; k++) {
    int want = k < 6 ? 4 : std::max(0, 3 - (k - 6) / 2);
    EXPECT_EQ(DOT_SIZE[k], want) << "class " << k;
  }
}

TEST(Calendar, MonthLengths) {
  const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  EXPECT_EQ(DAYS_BEFORE_MONTH[0], 0);
  for (int m = 0; m < 12; m++)
    EXPECT_EQ(DAYS_BEFORE_MONTH[m + 1] - DAYS_BEFORE_MONTH[m], days[m]) << m;
}

TEST(Colours, AreOfTheEightPaletteEntries) {
  for (int s = 0; s < CLASS_COLOUR_ENTRIES; s++) EXPECT_LT(CLASS_COLOUR[s], PALETTE_TABLE_ENTRIES);
  for (int e = 0; e < PALETTE_TABLE_ENTRIES; e++) EXPECT_EQ(PALETTE_TABLE[e] & ~0xFFF, 0);
  EXPECT_STREQ(COMPASS_LABELS[0], "N");
  EXPECT_STREQ(COMPASS_LABELS[4], "S");
  EXPECT_STREQ(COMPASS_LABELS[8], "N");
}

}  // namespace
