// Exact values of the fixed-point trigonometry: the table checks and every worked example.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "sky/sky_pass.h"
#include "sky/trig.h"
#include "sky/trig_tables.h"

namespace {

// The pointer goes to the start of the raw array, guard entries included, so k may be negative: k
// = -1 reads words[TABLE_GUARD - 1].
struct TableCheck {
  const char* table;
  const int16_t* words;  // entry k at words[k + TABLE_GUARD]
  int k;
  int16_t want;
};

// One table step is 256 angle units for the sine, so entry 64 is the quarter turn and reads 16384,
// which stands for 1.0. Entries -1 and 65 lie past the ends and carry the curve on: sine -1 is the
// negated entry 1, and sine 65 falls back to the value of entry 63.
TEST(TrigTables, CheckEntries) {
  const int16_t* sine = SINE_TABLE.data();
  const int16_t* tangent = TANGENT_TABLE.data();
  const int16_t* arcsine = ARCSINE_TABLE.data();
  const int16_t* arctangent = ARCTANGENT_TABLE.data();
  // clang-format off
  const TableCheck checks[] = {
      {"sine", sine, 1, 402},           {"sine", sine, 32, 11585},        {"sine", sine, 64, 16384},
      {"sine", sine, 65, 16379},        {"sine", sine, 63, 16379},        {"sine", sine, -1, -402},
      {"tangent", tangent, 1, 402},     {"tangent", tangent, 16, 6786},   {"tangent", tangent, 32, 16384},
      {"tangent", tangent, 33, 17209},  {"tangent", tangent, -1, -402},
      {"arcsine", arcsine, -1, -163},   {"arcsine", arcsine, 1, 163},     {"arcsine", arcsine, 32, 5461},
      {"arcsine", arcsine, 64, 16384},  {"arcsine", arcsine, 53, 10178},  {"arcsine", arcsine, 55, 10786},
      {"arcsine", arcsine, 58, 11832},  {"arcsine", arcsine, 63, 14538},  {"arcsine", arcsine, 65, 14538},
      // Beside the three entries that hold one more than the rounded arcsine, the rule holds.
      {"arcsine", arcsine, 54, 10475},  {"arcsine", arcsine, 56, 11113},  {"arcsine", arcsine, 57, 11460},
      // Rounded down: the nearest values of entries 1 and 2 are 163 and 326.
      {"arctangent", arctangent, -1, -163}, {"arctangent", arctangent, 1, 162}, {"arctangent", arctangent, 2, 325},
      {"arctangent", arctangent, 32, 4836}, {"arctangent", arctangent, 64, 8192},
      {"arctangent", arctangent, 65, 8272},
  };
  // clang-format on
  for (const TableCheck& c : checks)
    EXPECT_EQ(c.words[c.k + TABLE_GUARD], c.want) << c.table << " entry " << c.k;
}

// Both fields are wider than a word: arguments such as 0xFF80 are written unsigned and cut by
// lo16, and tangents reach 2^28.
struct Case1 {
  int32_t arg;
  int32_t want;
};

TEST(Trig, SineAndCosine) {
  // 0x0080 is half a table step, so it reads half of entry 1: 402 / 2 = 201.
  const Case1 sines[] = {{0x1234, 7078}, {0x0080, 201},  {0xFF80, -201},
                         {0x7FFF, 1},    {16384, 16384}, {49152, -16384},
                         {0, 0},         {32768, 0},     {65535, -1}};
  for (const Case1& c : sines) EXPECT_EQ(fx_sin(lo16(c.arg)), c.want) << "fx_sin " << c.arg;
  const Case1 cosines[] = {{0x1234, 14775}, {0x8000, -16384}, {16384, 0}, {49152, 0}, {0, 16384}};
  for (const Case1& c : cosines) EXPECT_EQ(fx_cos(lo16(c.arg)), c.want) << "fx_cos " << c.arg;
}

TEST(Trig, SineIsOddAndCosineIsQuarterTurnShift) {
  // The odd step of 7 meets every offset within a 256-unit table interval, not just the entries
  // themselves.
  for (int32_t a = 0; a < 65536; a += 7) {
    EXPECT_EQ(fx_cos(lo16(a)), fx_sin(lo16(a + 16384))) << a;
    if (a != 0 && a != 32768) {
      const int32_t s = fx_sin(lo16(a));
      // Exact negation holds only if rounding is symmetric about zero; interpolating the negative
      // half with downward rounding would be one off at many angles.
      EXPECT_EQ(fx_sin(lo16(65536 - a)), -s) << a;
      EXPECT_LE(std::abs(s), 16384);
    }
  }
}

TEST(Trig, Tangent) {
  // 0x3000 (67.5 degrees) goes through its complement 0x1000, which reads 6786: 2^28 / 6786 =
  // 39557. One unit short of 90 degrees the complement reads 1, which gives the full 2^28.
  const Case1 cases[] = {
      {0x1000, 6786}, {0x3000, 39557},     {0x5000, -39557},
      {0x9000, 6786}, {0x3FFF, 268435456}, {0x4001, -268435456},
      {8191, 16380},                 // read from the table
      {8192, 16384},                 // first angle of the reciprocal branch: 2^28 / 16384
      {0, 0},         {0xFFFF, -1},  // -1 unit: the folded angle 1 reads 1, negated
  };
  for (const Case1& c : cases) EXPECT_EQ(fx_tan(lo16(c.arg)), c.want) << "fx_tan " << c.arg;
}

// At exactly +-90 degrees there is no table entry; the value is finite and the largest of the
// reciprocal branch.
TEST(Trig, TangentAtRightAnglesIsFinite) {
  // Both right angles give the negative value, although 0x3FFF just below +90 degrees gives the
  // positive one, so a caller can't read a side from the sign here.
  EXPECT_EQ(fx_tan(lo16(16384)), -268435456);
  EXPECT_EQ(fx_tan(lo16(49152)), -268435456);
}

TEST(Trig, Arcsines) {
  // Arguments beyond +-16384 (a sine over 1.0) are held to a quarter turn, so 20000 gives 16384.
  const Case1 quadratic[] = {{8192, 5461},   {8256, 5508},     {100, 63},      {1, 0},
                             {16000, 14019}, {16383, 16384},   {20000, 16384}, {-8192, -5461},
                             {16384, 16384}, {-16384, -16384}, {32767, 16384}, {-32767, -16384},
                             {0, 0}};
  for (const Case1& c : quadratic) EXPECT_EQ(fx_asin(lo16(c.arg)), c.want) << "fx_asin " << c.arg;
  // At 16000 this variant gives 14154 where fx_asin gives 14019, so the two can't be exchanged
  // without changing results; at 8256 they agree.
  const Case1 linear[] = {{8256, 5508},     {16000, 14154}, {20000, 16384}, {-20000, -16384},
                          {-32768, -16384}, {32767, 16384}, {0, 0},         {256, 163}};
  for (const Case1& c : linear)
    EXPECT_EQ(fx_asin_linear(lo16(c.arg)), c.want) << "fx_asin_linear " << c.arg;
}

// -32768 lies outside the arcsine's domain; it gives the finite value of the lower clamp.
TEST(Trig, ArcsineOfMostNegativeWordIsClamped) { EXPECT_EQ(fx_asin(-32768), -16384); }

struct Case2 {
  int32_t y, x;
  int32_t want;
};

TEST(Trig, Arctangent) {
  // The third quadrant is the first shifted by half a turn: 5466 - 32768 = -27302. The negative x
  // axis gives -32768, as +32768 doesn't fit a signed word, and (0, 0) gives 0.
  const Case2 cases[] = {
      {1, 1, 8192},     {5, 0, 16384},        {-5, 0, -16384}, {0, -5, -32768},
      {100, 173, 5466}, {-100, -173, -27302}, {3, 4000, 7},    {0, 0, 0},
      {7, -7, 24576},   {-7, -7, -24576},     {-7, 7, -8192},  {131071, 131071, 8192},
      {0, 12, 0},       {12, 0, 16384},
  };
  for (const Case2& c : cases)
    EXPECT_EQ(fx_atan2(c.y, c.x), c.want) << "fx_atan2(" << c.y << ", " << c.x << ")";
}

// Roots are capped at 32767, the largest signed word, so every n from 2^30 up gives the same
// result.
TEST(Trig, SquareRoot) {
  const struct {
    uint32_t n;
    uint16_t want;
  } cases[] = {{0, 0},
               {1, 1},
               {2, 1},
               {3, 1},
               {4, 2},
               {99, 9},
               {100, 10},
               {268435456, 16384},
               {(1u << 30) - 1, 32767},
               {1u << 30, 32767},
               {0x80000000u, 32767},
               {0xFFFFFFFFu, 32767}};
  for (const auto& c : cases) EXPECT_EQ(fx_isqrt(c.n), c.want) << "fx_isqrt " << c.n;
  // floor(sqrt(n)) around every perfect square up to the limit.
  for (uint32_t r = 1; r < 32768; ++r) {
    // The largest square, 32767 * 32767, stays below 2^30, so neither the cap nor 32-bit overflow
    // plays a part.
    const uint32_t sq = r * r;
    ASSERT_EQ(fx_isqrt(sq), r);
    ASSERT_EQ(fx_isqrt(sq - 1), r - 1);
  }
}

TEST(Trig, UnitProductRoundsDown) {
  // The product is divided by 16384 and floored: -3 * 5461 = -16383 gives -1, where truncation
  // would give 0 as it does for +3.
  const struct {
    int16_t a, b, want;
  } cases[] = {{-1, 1, -1},  {16384, 16384, 16384},   {-3, 5461, -1},
               {3, 5461, 0}, {-16384, 16384, -16384}, {8192, 8192, 4096}};
  for (const auto& c : cases) EXPECT_EQ(fx_mul(c.a, c.b), c.want) << c.a << " * " << c.b;
}

TEST(Trig, AngleFromRadians) {
  // The scale is 10430 units a radian, cut toward zero. Results within a turn wrap into 16 bits
  // (6.28 gives 65500, held as -36), while 6.3, past a full turn, is clamped to 32767. NaN gives
  // 0.
  const struct {
    double r;
    int16_t want;
  } cases[] = {{ECLIPTIC_TILT, -4277},
               {40000.0 / 10430.0, -25536},
               {0.0, 0},
               {-1e-9, 0},
               {1.0, 10430},
               {-1.0, -10430},
               {6.3, 32767},
               {-6.3, -32767},
               {6.28, 65500 - 65536},
               {1e6, 32767},
               {-1e6, -32767},
               {3.0, 31290},
               {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(angle_from_radians(c.r), c.want) << c.r;
}

}  // namespace
