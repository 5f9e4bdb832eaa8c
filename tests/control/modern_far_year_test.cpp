// The modern sky at the ends of the years, through the real program: started with the
// arguments of a view in each mode at -100000 and +100000, it draws every bright star that
// the rigorous sky (ERFA's space motion and long-term precession, worked out here from the
// Bright Star Catalogue) puts on the part of the screen where stars are drawn, on its ideal
// pixel within 1.5 pixels.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "control/state/program_state.h"
#include "data/screen_layout.h"
#include "data/star_catalog.h"
#include "platform/program.h"
#include "sky/sky_globals.h"
#include "tests/control/program_test_host.h"
#include "tools/accuracy/ideal_pixel.h"
#include "tools/catalog/bright_star_source.h"
#include "tools/catalog/space_motion.h"

const char* const TOOL_NAME = "modern_far_year_test";

namespace {

constexpr int BRIGHT_V100 = 250;  // the stars brighter than V 2.5
constexpr double TOLERANCE_PIXELS = 1.5;
constexpr int MARGIN = 2;                 // ideal pixels this far inside the drawn part are checked
constexpr int PLANISPHERE_Y_LIMIT = 383;  // the horizon bar below

struct Case {
  int mode;
  const char* angle1;  // R.A. (charts) or latitude (planispheres), degrees
  const char* angle2;  // declination or azimuth, degrees
  const char* time;    // hour and minute of 1 January
};
const Case CASES[] = {
    {MODE_CHART_1, "0", "0", "0 0"},           {MODE_CHART_1, "90", "0", "0 0"},
    {MODE_CHART_1, "180", "0", "0 0"},         {MODE_CHART_1, "270", "0", "0 0"},
    {MODE_CHART_1, "0", "60", "0 0"},          {MODE_CHART_1, "180", "-60", "0 0"},
    {MODE_CHART_1, "0", "90", "0 0"},          {MODE_CHART_1, "0", "-90", "0 0"},
    {MODE_CHART_2, "0", "0", "0 0"},           {MODE_CHART_2, "120", "30", "0 0"},
    {MODE_CHART_2, "240", "-30", "0 0"},       {MODE_CHART_2, "0", "90", "0 0"},
    {MODE_PLANISPHERE_1, "35", "180", "0 0"},  {MODE_PLANISPHERE_1, "35", "0", "12 0"},
    {MODE_PLANISPHERE_1, "-35", "180", "6 0"}, {MODE_PLANISPHERE_2, "35", "0", "0 0"},
    {MODE_PLANISPHERE_2, "-35", "0", "18 0"},  {MODE_PLANISPHERE_2, "60", "90", "3 0"},
};

TEST(ModernFarYears, EveryBrightStarOfTheRigorousSkyIsDrawnOnItsPixel) {
  std::vector<BscStar> all = read_bsc(std::string(ORB_DATA_SOURCE) + "/bsc5.dat");
  give_parallaxes(&all);
  std::map<int, const BscStar*> by_hr;
  for (const BscStar& s : all) by_hr[s.hr] = &s;

  program_set_sky(SKY_MODERN);
  int checked[4] = {0, 0, 0, 0};
  for (int year : {-100000, 100000})
    for (const Case& c : CASES) {
      const std::string flags = std::to_string(c.mode);
      const std::string date = std::to_string(year) + " 1 1 " + c.time;
      const char* words[] = {flags.c_str(), date.c_str(), "5", c.angle1, c.angle2};
      test_host_reset();
      run_program(5, words);
      const View w = view_of(program_state);
      double m[3][3];
      eraLtpb(c.mode == MODE_CHART_2 ? 2000.0 : double(year), m);
      const int y_limit = w.planisphere ? PLANISPHERE_Y_LIMIT : SCREEN_H - 1;
      for (int i = 0; i < STAR_COUNT; i++) {
        const BscStar& s = *by_hr.at(STAR_HR[i]);
        if (s.v100 >= BRIGHT_V100) continue;
        int32_t x, y;
        if (!ideal_pixel(mat_vec(m, icrs_direction(s, year)), w, &x, &y)) continue;
        if (x < MARGIN || x > SCREEN_W - 1 - MARGIN || y < MARGIN || y > y_limit - MARGIN) continue;
        if (x <= PANEL_RIGHT + MARGIN && y <= PANEL_BOTTOM + MARGIN) continue;  // the panel hides
        checked[c.mode]++;
        ASSERT_LT(star_x[i], HIDDEN_X_LIMIT)
            << "HR " << s.hr << ", " << flags << " " << date << " " << c.angle1 << " " << c.angle2;
        EXPECT_LE(std::hypot(star_x[i] - x, star_y[i] - y), TOLERANCE_PIXELS)
            << "HR " << s.hr << ", " << flags << " " << date << " " << c.angle1 << " " << c.angle2;
      }
    }
  program_set_sky(SKY_ORIGINAL);
  for (int mode = 0; mode < 4; mode++) EXPECT_GT(checked[mode], 20) << "mode " << mode;
}

}  // namespace
