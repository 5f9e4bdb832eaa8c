// The view rotation: the turn formulas, their switches and their rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"
#include "sky/trig.h"

namespace {

constexpr RotationPair IDENTITY{0, 16384};

void set_identity() { view_rotation = ViewRotation{IDENTITY, IDENTITY, IDENTITY, IDENTITY}; }

void expect_vector(int x, int y, int z, const char* what) {
  EXPECT_EQ(view_vector.x, x) << what;
  EXPECT_EQ(view_vector.y, y) << what;
  EXPECT_EQ(view_vector.z, z) << what;
}

TEST(Rotation, IdentityTurnsGiveTheDirectionVector) {
  set_identity();
  rotate_to_view(0, 0, 0);
  expect_vector(16384, 0, 0, "lon 0, lat 0");
  rotate_to_view(0, 16384, 0);
  expect_vector(0, 0, 16384, "lat +90");
  rotate_to_view(16384, 0, 0);
  expect_vector(0, 16384, 0, "lon 90");
  // At the poles X and Y are 0 for any longitude.
  for (int lon : {0, 1234, -20000, 32767}) {
    rotate_to_view(lo16(lon), -16384, 0);
    expect_vector(0, 0, -16384, "lat -90");
  }
}

TEST(Rotation, SwitchedOffTurnsHaveNoEffectWhateverTheyHold) {
  set_identity();
  rotate_to_view(5000, 3000, PROJ_PLANISPHERE);
  const ViewVector plain = view_vector;

  // Ecliptic sine 0: the cosine is never read.
  view_rotation.rot_ecliptic = RotationPair{0, -1234};
  rotate_to_view(5000, 3000, PROJ_PLANISPHERE);
  expect_vector(plain.x, plain.y, plain.z, "ecliptic sine 0");

  // Without the planisphere flag the azimuth pair is not applied.
  set_identity();
  view_rotation.rot_azimuth = RotationPair{9999, -7777};
  rotate_to_view(5000, 3000, 0);
  expect_vector(plain.x, plain.y, plain.z, "azimuth without planisphere");
  rotate_to_view(5000, 3000, PROJ_PLANISPHERE);
  EXPECT_NE(view_vector.y, plain.y);

  set_view_rotation(-4277, 100, 200, 300);
  switch_off_ecliptic_turn();
  EXPECT_EQ(view_rotation.rot_ecliptic.sine, 0);
  EXPECT_EQ(view_rotation.rot_hour.sine, fx_sin(100));
  EXPECT_EQ(view_rotation.rot_azimuth.cosine, fx_cos(300));
}

// Each product is rounded down on its own before the sum, so a sum can be one below the
// rounded exact sum. lon 90, lat 1 unit gives the direction (0, 16383, 1).
TEST(Rotation, ProductsRoundDownBeforeTheSum) {
  set_identity();
  rotate_to_view(16384, 1, 0);
  expect_vector(0, 16383, 1, "direction");
  // Half-and-half ecliptic pair: Y' = floor(8191.5) + floor(0.5) = 8191, not 8192.
  view_rotation.rot_ecliptic = RotationPair{8192, 8192};
  rotate_to_view(16384, 1, 0);
  EXPECT_EQ(view_rotation.rot_hour.cosine, 16384);
  EXPECT_EQ(view_vector.y, 8191);
  EXPECT_EQ(view_vector.z, -8191);  // floor(0.5) - floor(8191.5)
  // A negative sine: floor(8191.5) + floor(-0.5) = 8190, not 8191.
  view_rotation.rot_ecliptic = RotationPair{-8192, 8192};
  rotate_to_view(16384, 1, 0);
  EXPECT_EQ(view_vector.y, 8190);
}

// The four turns move the vector by minus their angles, as the double-precision rotation does.
TEST(Rotation, AgreesWithDoublePrecisionWithinRounding) {
  const double unit_to_rad = PI / 32768.0;
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return lo16(static_cast<int32_t>(seed >> 16));
  };
  for (int i = 0; i < 2000; ++i) {
    const bangle_t e = next(), h = next(), p = next(), a = next(), lon = next();
    const bangle_t lat = lo16(next() / 2);
    set_view_rotation(e, h, p, a);
    if (e == 0) continue;
    rotate_to_view(lon, lat, PROJ_PLANISPHERE);

    const double L = lon * unit_to_rad, B = lat * unit_to_rad;
    double x = std::cos(B) * std::cos(L), y = std::cos(B) * std::sin(L), z = std::sin(B);
    auto turn = [](double angle, double& u, double& v) {  // u' = c u + s v, v' = c v - s u
      const double c = std::cos(angle), s = std::sin(angle);
      const double nu = c * u + s * v, nv = c * v - s * u;
      u = nu;
      v = nv;
    };
    turn(e * unit_to_rad, y, z);
    turn(h * unit_to_rad, x, y);
    turn(p * unit_to_rad, z, x);
    turn(a * unit_to_rad, y, z);
    ASSERT_NEAR(view_vector.x, 16384 * x, 12) << i;
    ASSERT_NEAR(view_vector.y, 16384 * y, 12) << i;
    ASSERT_NEAR(view_vector.z, 16384 * z, 12) << i;
  }
}

}  // namespace
