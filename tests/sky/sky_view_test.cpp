// The view the sky pass gets for a state record: the binary angles the pass makes of the
// ecliptic, hour, pole and azimuth turns, worked out by hand from the rule (binary angles
// divided by 10431.0, the sky turning 366 times in the 365-day year from 0.28125 of a turn).
#include "control/sky_view.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "control/state/program_state.h"
#include "sky/angle.h"
#include "sky/sky_pass.h"
#include "sky/trig.h"

namespace {

// A state record with the fields the view reads; the others as start-up leaves them.
ProgramState state(int32_t year, int32_t minute, int32_t flags, int32_t ra, int32_t dec,
                   int32_t azimuth, int32_t latitude) {
  return ProgramState{year, minute, 5, ra, dec, azimuth, latitude, flags, NO_PENDING, 1};
}

TEST(SkyView, TheTurnsOfAStateRecord) {
  const struct {
    const char* what;
    ProgramState s;
    bangle_t hour, pole, azimuth;
  } cases[] = {
      // 18200 / 10431 - pi = -1.39679 rad, -3640 / 10431 - pi / 2 = -1.91976 rad.
      {"chart 1 on R.A. 18200, Dec. -3640", state(1993, 187050, 0x050, 18200, -3640, 32760, 6370),
       -14568, -20023, 0},
      // The pole of the chart: 16380 / 10431 lies just below pi / 2.
      {"chart 2 on the north pole", state(-2800, 0, 0x111, 0, 16380, 0, 0), -32766, -4, 0},
      // 0.28125 turn = 1.76715 rad; -6370 / 10431 = -0.61068 rad; -32760 / 10431 = -3.14064.
      {"planisphere 1 on 1 January 0:00 at 35 N looking south",
       state(1993, 0, 0x042, 18200, -3640, 32760, 6370), 18431, -6369, -32756},
      // 187050 / 1436.06557377 + 0.28125 = 130.53296 turns: 3.34870 rad, 34926 units, which
      // the 16 bits hold as -30610.
      {"planisphere 2 on 10 May 21:30", state(1993, 187050, 0x003, 0, 0, 32760, 6370), -30610,
       -6369, -32756},
      // A minute before the year's end the sky stands a minute of turn short of 1 January.
      {"planisphere 1 at 23:59 on 31 December at 35 S looking north",
       state(2026, 525599, 0x002, 0, 0, 0, -6370), 18385, 6369, 0},
  };
  for (const auto& c : cases) {
    const SkyView v = sky_view(c.s);
    EXPECT_EQ(v.year, static_cast<double>(c.s.year)) << c.what;
    EXPECT_EQ(v.mode, c.s.display_flags & FLAG_MODE) << c.what;
    EXPECT_EQ(angle_from_radians(v.tilt), -4277) << c.what;  // 23.49 degrees
    EXPECT_EQ(angle_from_radians(v.hour), c.hour) << c.what << ": hour " << v.hour;
    EXPECT_EQ(angle_from_radians(v.pole), c.pole) << c.what << ": pole " << v.pole;
    EXPECT_EQ(angle_from_radians(v.azimuth), c.azimuth) << c.what << ": azimuth " << v.azimuth;
    if (!is_planisphere(c.s.display_flags)) {
      EXPECT_EQ(v.azimuth, 0.0) << c.what;
    }
  }
}

}  // namespace
