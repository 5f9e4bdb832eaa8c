// The motion step: pass constants, the worked positions of each rule, the integer rounding
// and wrap-around, the unused kind, and the bounds a record must keep.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/catalog_format.h"
#include "sky/motion.h"

namespace {

struct constants_case {
  double year;
  int32_t year_sq, track_step, track_fraction;
};

TEST(MotionConstants, CheckTable) {
  const constants_case cases[] = {
      {1993, 39, 6, 6530},    {1900, 36, 6, 6225},    {0, 0, 6, 0},
      {-100000, 99999, 1, 0}, {100000, 99999, 11, 0}, {-1993, 39, 5, 59005},
  };
  for (const constants_case& c : cases) {
    MotionConstants k = compute_motion_constants(c.year);
    EXPECT_EQ(k.year, static_cast<int32_t>(c.year)) << "year " << c.year;
    EXPECT_EQ(k.year_sq, c.year_sq) << "year " << c.year;
    EXPECT_EQ(k.track_step, c.track_step) << "year " << c.year;
    EXPECT_EQ(k.track_fraction, c.track_fraction) << "year " << c.year;
  }
}

const int16_t TRACK_HEADER = MOTION_TRACK << HEADER_KIND_SHIFT;

// The track of the worked example: incl 18988, node -11858, arg0 31031 and its table.
void fill_track(int16_t* rec) {
  const int16_t table[TRACK_TABLE_ENTRIES] = {0,     1427,  2986,  4618,  6248,  7800, 9218,
                                              10473, 11562, 12497, 13296, 13979, 14565};
  for (int i = 0; i < RECORD_WORDS + TRACK_EXTRA_WORDS; i++) rec[i] = 0;
  rec[0] = TRACK_HEADER;
  rec[TRACK_INCL_WORD] = 18988;
  rec[TRACK_NODE_WORD] = -11858;
  rec[TRACK_ARG0_WORD] = 31031;
  for (int j = 0; j < TRACK_TABLE_ENTRIES; j++) rec[TRACK_TABLE_WORD + j] = table[j];
}

TEST(MotionStep, WorkedPositionsOf1993) {
  MotionConstants k = compute_motion_constants(1993);
  bangle_t lon, lat;
  const int16_t linear[] = {MOTION_LINEAR << HEADER_KIND_SHIFT, 18841, -13799, 206, 65};
  ASSERT_TRUE(motion_step(linear, k, &lon, &lat));
  EXPECT_EQ(lon, 18847);
  EXPECT_EQ(lat, -13798);

  int16_t track[RECORD_WORDS + TRACK_EXTRA_WORDS];
  fill_track(track);
  ASSERT_TRUE(motion_step(track, k, &lon, &lat));
  EXPECT_EQ(lon, 18647);
  EXPECT_EQ(lat, -7318);

  const int16_t polar[] = {MOTION_POLAR_NORTH << HEADER_KIND_SHIFT, 471, -166, 339, -58};
  ASSERT_TRUE(motion_step(polar, k, &lon, &lat));
  EXPECT_EQ(lon, -3504);
  EXPECT_EQ(lat, 15875);
}

// The kind-3 row 6763 F4B6 E328 FF65 FA5F 000E 0178: rates -155, -1441, accels 14, 376.
// hi16 rounds toward minus infinity, also for negative sums.
TEST(MotionStep, QuadraticRoundsDown) {
  const int16_t rec[] = {0x6763, -2890, -7384, -155, -1441, 14, 376};
  struct {
    double year;
    int16_t lon, lat;
  } cases[] = {
      {0, -2890, -7384},
      {1993, -2895, -7428},     // 14*39 - 155*1993 = -308369 -> -5; 376*39 - 1441*1993 -> -44
      {-100000, -2633, -4612},  // 16899986 -> 257; 181699624 -> 2772
  };
  for (const auto& c : cases) {
    bangle_t lon, lat;
    ASSERT_TRUE(motion_step(rec, compute_motion_constants(c.year), &lon, &lat));
    EXPECT_EQ(lon, c.lon) << "year " << c.year;
    EXPECT_EQ(lat, c.lat) << "year " << c.year;
  }
}

// rate * year beyond 2^31 wraps modulo 2^32; the high word then still counts the place
// modulo a full turn.
TEST(MotionStep, ProductWrapsModulo32Bits) {
  const int16_t rec[] = {MOTION_LINEAR << HEADER_KIND_SHIFT, 100, 0, 32767, -32768};
  bangle_t lon, lat;
  ASSERT_TRUE(motion_step(rec, compute_motion_constants(100000), &lon, &lat));
  // 32767 * 100000 = 3276700000 -> 49998 units, -32768 * 100000 -> -50000 units.
  EXPECT_EQ(lon, static_cast<int16_t>(100 + 49998));
  EXPECT_EQ(lat, static_cast<int16_t>(-50000));
}

TEST(MotionStep, PolarSouthMeasuresFromTheSouthPole) {
  // 491 units (2.7 degrees) from the south pole at longitude 0, not moving.
  const int16_t rec[] = {MOTION_POLAR_SOUTH << HEADER_KIND_SHIFT, 491, 0, 0, 0};
  bangle_t lon, lat;
  ASSERT_TRUE(motion_step(rec, compute_motion_constants(1993), &lon, &lat));
  EXPECT_EQ(lon, 0);
  EXPECT_EQ(lat, 491 - QUARTER_TURN);
  // The quadratic form reads its accel pair: px grows by hi16(65536 * year_sq) = year_sq.
  const int16_t q[] = {MOTION_POLAR_SOUTH_Q << HEADER_KIND_SHIFT, 0, 1000, 0, 0, 0, 0};
  int16_t moving[7];
  std::copy(q, q + 7, moving);
  moving[5] = 16384;  // px_accel: a quarter of year_sq
  ASSERT_TRUE(motion_step(moving, compute_motion_constants(100000), &lon, &lat));
  // px = hi16(16384 * 99999) = 24999, py = 1000: r = floor(sqrt(24999^2 + 1000^2)) = 25018.
  EXPECT_EQ(lat, 25018 - QUARTER_TURN);
}

TEST(MotionStep, TrackOnAStepBoundaryUsesTheEntry) {
  int16_t track[RECORD_WORDS + TRACK_EXTRA_WORDS];
  fill_track(track);
  bangle_t lon, lat, lon2, lat2;
  // Year 0 is entry 6 exactly; a record whose entry 7 differs gives the same place.
  ASSERT_TRUE(motion_step(track, compute_motion_constants(0), &lon, &lat));
  track[TRACK_TABLE_WORD + 7] = 0;
  ASSERT_TRUE(motion_step(track, compute_motion_constants(0), &lon2, &lat2));
  EXPECT_EQ(lon, lon2);
  EXPECT_EQ(lat, lat2);
}

// Past the last step the index holds at the last one: the record is never read beyond.
TEST(MotionStep, TrackBeyondItsYearsStaysInsideTheRecord) {
  int16_t track[RECORD_WORDS + TRACK_EXTRA_WORDS];
  fill_track(track);
  bangle_t lon, lat;
  for (double year : {-150000.0, 119999.0, 130000.0, 200000.0})
    EXPECT_TRUE(motion_step(track, compute_motion_constants(year), &lon, &lat)) << year;
}

TEST(MotionStep, KindOneIsHidden) {
  const int16_t rec[] = {MOTION_UNUSED << HEADER_KIND_SHIFT, 1, 2, 3, 4, 5, 6};
  bangle_t lon = 7, lat = 7;
  EXPECT_FALSE(motion_step(rec, compute_motion_constants(1993), &lon, &lat));
  EXPECT_EQ(lon, 0);
  EXPECT_EQ(lat, 0);
  EXPECT_EQ(catalog_record_length(rec[0]), 7);
}

// |rate| * 100000 + |accel| * 99999 (year_sq of year 100000) against 2^31 - 1 = 2147483647.
TEST(MotionBounds, MovedPartWithin32Bits) {
  const struct {
    int16_t rate, accel;
    bool in_range;
  } cases[] = {
      {21474, 0, true},       {21475, 0, false},       // 2147400000, 2147500000
      {-21475, 0, false},     {0, 21475, true},        // 21475 * 99999 = 2147478525
      {0, -21476, false},                              // 2147578524
      {10000, 11474, true},   {10000, -11475, false},  // 2147388526, 2147488525
      {32767, -32768, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(moved_part_in_range(c.rate, c.accel, 100000), c.in_range)
        << c.rate << ", " << c.accel;
  // Fewer years allow faster records.
  EXPECT_TRUE(moved_part_in_range(32767, 0, 50000));
}

TEST(MotionBounds, Records) {
  const int16_t LINEAR = MOTION_LINEAR << HEADER_KIND_SHIFT;
  const int16_t QUADRATIC = MOTION_QUADRATIC << HEADER_KIND_SHIFT;
  const int16_t NORTH = MOTION_POLAR_NORTH << HEADER_KIND_SHIFT;
  const int16_t SOUTH_Q = MOTION_POLAR_SOUTH_Q << HEADER_KIND_SHIFT;
  const struct {
    int16_t words[7];
    bool in_range;
  } cases[] = {
      {{LINEAR, 32767, -32768, 21474, -21474}, true},  // the start words may be anything
      {{LINEAR, 0, 0, 21474, 21475}, false},
      {{QUADRATIC, 0, 0, 0, 0, 21476, 0}, false},  // the accel pair is read
      {{LINEAR, 0, 0, 0, 0, 21476, 21476}, true},  // and only with bit 5
      // Polar maps: |start| + ceil(rate * 100000 / 65536) must stay below 32768.
      {{NORTH, 32000, 0, 500, 0}, true},   // 32000 + 763
      {{NORTH, 0, 32000, 0, 600}, false},  // 32000 + 916
      {{NORTH, -32768, 0, 0, 0}, false},   // px * px + py * py could reach 2^31
      {{NORTH, 32767, -32767, 0, 0}, true},
      {{SOUTH_Q, -32000, 0, 0, 0, -1000, 0}, false},  // 32000 + 1526
      {{MOTION_UNUSED << HEADER_KIND_SHIFT, 0, 0, 0, 0, 0, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(motion_in_range(c.words, 100000), c.in_range)
        << "kind " << header_kind(c.words[0]) << ": " << c.words[1] << ", " << c.words[2] << ", "
        << c.words[3] << ", " << c.words[4];
  int16_t track[RECORD_WORDS + TRACK_EXTRA_WORDS];
  fill_track(track);
  EXPECT_TRUE(motion_in_range(track, 100000));
}

}  // namespace
