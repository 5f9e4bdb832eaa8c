// View navigation: the worked clicks of both families, the strips' limits and wrap-arounds,
// and angles near the ends of the 32-bit range.
#include <gtest/gtest.h>

#include <cstdint>

#include "control/navigation.h"
#include "control/state/program_state.h"
#include "platform/machine.h"
#include "tests/control/program_test_host.h"

namespace {

constexpr int32_t CHART = 0, PLANISPHERE = 2;

void set_view(int32_t flags, int32_t ra, int32_t dec, int32_t azimuth) {
  test_host_reset();
  program_state = ProgramState{};
  program_state.display_flags = flags;
  program_state.chart_ra = ra;
  program_state.chart_dec = dec;
  program_state.view_azimuth = azimuth;
  program_state.latitude = 6370;
  mouse_state.x = 1;  // where the pointer was before the click
  mouse_state.y = 2;
}

TEST(Navigation, RecentreStarChart) {
  const struct {
    int32_t ra, dec;
    int x, y;
    int32_t want_ra, want_dec;
  } cases[] = {
      {16380, 0, 320, 200, 16380, 0},
      {16380, 5000, 320, 200, 16380, 5008},  // table rounding
      {16380, 16000, 320, 200, 16380, 16382},
      {0, 0, 320, 100, 0, 2799},   // 100 pixels above the centre
      {0, 0, 420, 200, 62738, 0},  // 100 pixels right of it: -2798 wrapped
      {65000, 0, 320, 300, 65000, -2799},
  };
  for (const auto& c : cases) {
    set_view(CHART, c.ra, c.dec, 32760);
    recentre_view(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    EXPECT_EQ(program_state.chart_ra, c.want_ra)
        << c.ra << "," << c.dec << " at " << c.x << "," << c.y;
    EXPECT_EQ(program_state.chart_dec, c.want_dec)
        << c.ra << "," << c.dec << " at " << c.x << "," << c.y;
    EXPECT_EQ(mouse_state.x, 320);
    EXPECT_EQ(mouse_state.y, 200);
    EXPECT_EQ(program_state.view_azimuth, 32760);
  }
}

TEST(Navigation, RecentrePlanisphere) {
  const struct {
    int32_t azimuth;
    int x, y;
    int32_t want_azimuth;
    int pointer_y;
  } cases[] = {
      {32760, 320, 385, 32760, 385}, {32760, 420, 385, 37250, 385}, {32760, 320, 300, 32760, 301},
      {32760, 100, 300, 22466, 313}, {0, 140, 385, 57434, 385},  // wrapped below 0
  };
  for (const auto& c : cases) {
    set_view(PLANISPHERE, 1000, 2000, c.azimuth);
    recentre_view(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    EXPECT_EQ(program_state.view_azimuth, c.want_azimuth) << c.x << "," << c.y;
    EXPECT_EQ(mouse_state.x, 320) << c.x << "," << c.y;
    EXPECT_EQ(mouse_state.y, c.pointer_y) << c.x << "," << c.y;
    EXPECT_EQ(program_state.chart_ra, 1000);
    EXPECT_EQ(program_state.chart_dec, 2000);
  }
}

TEST(Navigation, TurnAndTilt) {
  set_view(PLANISPHERE, 1000, 2000, 32760);
  turn_view(320, 390);
  EXPECT_EQ(program_state.view_azimuth, 32760);  // no change, yet a recomputation follows
  turn_view(0, 390);
  EXPECT_EQ(program_state.view_azimuth, 32760 - 14400);
  turn_view(639, 390);
  EXPECT_EQ(program_state.view_azimuth, 32760 - 14400 + 319 * 45);
  EXPECT_EQ(mouse_state.x, 1);  // the pointer stays

  set_view(CHART, 100, 0, 32760);
  turn_view(0, 390);
  EXPECT_EQ(program_state.chart_ra, 100 - 8960 + 65536);
  EXPECT_EQ(program_state.view_azimuth, 32760);

  const struct {
    int32_t dec;
    int y;
    int32_t want;
  } tilts[] = {
      {0, 0, 5600},  // the top edge: 30.8 degrees up
      {16000, 100, 16384},
      {-16000, 399, -16384},     // clamped
      {16383 - 28, 199, 16383},  // 16383 itself is kept
      {0, 200, 0},
  };
  for (const auto& t : tilts) {
    set_view(CHART, 0, t.dec, 0);
    tilt_view(630, static_cast<int16_t>(t.y));
    EXPECT_EQ(program_state.chart_dec, t.want) << t.dec << " at y " << t.y;
  }
}

TEST(Navigation, AnglesNearThe32BitEnds) {
  // 11,799,000 degrees read as 2,147,418,000 units: 65424 modulo a turn.
  set_view(CHART, 2147418000, 0, 0);
  turn_view(420, 390);
  EXPECT_EQ(program_state.chart_ra, 65424 + 2800 - 65536);
  // A large negative R.A. comes out as the angle it stands for, not negative.
  set_view(CHART, -1000000, 0, 0);
  turn_view(320, 390);
  EXPECT_EQ(program_state.chart_ra, 48576);  // -1000000 + 16 turns
  set_view(PLANISPHERE, 0, 0, INT32_MIN);
  turn_view(0, 390);
  EXPECT_EQ(program_state.view_azimuth, 65536 - 14400);

  // The tilt's sum is formed in 64 bits before it is held to the poles.
  set_view(CHART, 0, INT32_MAX, 0);
  tilt_view(630, 0);
  EXPECT_EQ(program_state.chart_dec, 16384);
  set_view(CHART, 0, INT32_MIN, 0);
  tilt_view(630, 399);
  EXPECT_EQ(program_state.chart_dec, -16384);

  // Both recentres give angles in range from any start.
  set_view(CHART, INT32_MAX, INT32_MIN, 0);
  recentre_view(420, 150);
  EXPECT_GE(program_state.chart_ra, 0);
  EXPECT_LT(program_state.chart_ra, 65536);
  EXPECT_GE(program_state.chart_dec, -16384);
  EXPECT_LE(program_state.chart_dec, 16384);
  set_view(PLANISPHERE, 0, 0, -2147418000);
  recentre_view(420, 385);
  EXPECT_EQ(program_state.view_azimuth, (65536 - 65424) + 4490);  // -2147418000 + 32768 turns
}

}  // namespace
