// Conversions of doubles to integers stay defined outside the 32-bit range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "sky/angle.h"
#include "sky/motion.h"

namespace {

TEST(Conversion, TruncationTowardZeroAndIndefinite) {
  const struct {
    double v;
    int32_t want;
  } cases[] = {{2.9, 2},
               {-2.9, -2},
               {2147483647.0, 2147483647},
               {2147483647.9, 2147483647},
               {-2147483648.0, INT32_MIN},
               {-2147483648.9, INT32_MIN},
               {2147483648.0, INT32_MIN},  // out of range: the integer indefinite
               {-2147483649.0, INT32_MIN},
               {1e300, INT32_MIN},
               {std::nan(""), INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(trunc_int32(c.v), c.want) << c.v;
}

// A year far beyond the range the main loop keeps gives defined constants; the track index
// is held inside the table by the motion step itself.
TEST(Conversion, MotionConstantsOfAnOutOfRangeYear) {
  const MotionConstants k = compute_motion_constants(1e9);
  EXPECT_EQ(k.year, 1000000000);
  EXPECT_EQ(k.year_sq, INT32_MIN);  // 1e13 does not fit 32 bits
  EXPECT_EQ(k.track_step, 50006);
}

}  // namespace
