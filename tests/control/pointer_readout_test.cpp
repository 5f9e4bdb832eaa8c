// The pointer read-out of the program: the star under the pointer as the picture drew it
// (Betelgeuse, the Sun's disc, a star the picture left out, the modern sky's planets) with its
// own place, the pointer's place over the empty sky, and no sky over the status panel or an
// open menu bar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "control/state/program_state.h"
#include "data/star_catalog.h"
#include "draw/stars.h"
#include "platform/host/text/readout_text.h"
#include "platform/program.h"
#include "sky/sky_globals.h"
#include "tests/control/program_test_host.h"

namespace {

// The program started with these words and no clicks; it has ended through its exit
// sequence, and is taken as running again so that the read-out reads its last picture.
void drawn_with(std::vector<const char*> words) {
  test_host_reset();
  ASSERT_EQ(run_program(static_cast<int>(words.size()), words.data()), 0);
  quit_state = QUIT_RUNNING;
}

PointerReadout at(int x, int y) {
  PointerReadout r;
  program_pointer_readout(x, y, &r);
  return r;
}

TEST(PointerReadout, TheStarAndThePlaceUnderThePointer) {
  drawn_with({"0", "1993 1 1", "5", "90", "0"});  // star chart 1 on Orion
  const int betelgeuse = 386;
  ASSERT_EQ(STAR_HR[betelgeuse], 2061);
  const int x = star_x[betelgeuse], y = star_y[betelgeuse];
  for (const int dx : {0, 3, -2}) {
    const PointerReadout r = at(x + dx, y + 1);
    EXPECT_TRUE(r.on_sky);
    EXPECT_EQ(r.star, betelgeuse) << dx;
    EXPECT_EQ(r.hr, 2061);
    EXPECT_STREQ(r.name, "Betelgeuse");
    EXPECT_STREQ(r.designation, "α Ori");
    EXPECT_EQ(r.v_centi, 50);
    EXPECT_EQ(r.equinox, 1993);
    EXPECT_FALSE(r.horizontal);
    // Its own place of 1993, wherever on it the pointer is: R.A. 88.70, Dec. +7.41.
    EXPECT_NEAR(r.ra_deg, 88.70, 0.03) << dx;
    EXPECT_NEAR(r.dec_deg, 7.41, 0.03) << dx;
  }
  // Over the empty sky the pointer's place: 20 pixels (3.08 degrees) north of the centre.
  const PointerReadout sky = at(320, 180);
  EXPECT_EQ(sky.star, READOUT_NO_STAR);
  EXPECT_NEAR(sky.ra_deg, 90.0, 0.1);
  EXPECT_NEAR(sky.dec_deg, 20 * 28 * 360.0 / 65536, 0.1);
  EXPECT_NE(at(x + 5, y).star, betelgeuse);  // beyond 4 pixels
  // The status panel and, with a row open, its menu bar are no sky; the sky below the bar is.
  EXPECT_FALSE(at(60, 60).on_sky);
  loop_state.open_row = 2;
  EXPECT_FALSE(at(300, 10).on_sky);
  EXPECT_TRUE(at(300, 40).on_sky);
  loop_state.open_row = 0;
  // Star chart 2 reads the equinox of 2000.
  drawn_with({"1", "1993 1 1", "5", "90", "0"});
  EXPECT_EQ(at(320, 200).equinox, 2000);
  // Once the program ends, and before its first picture, nothing.
  quit_state = QUIT_REQUESTED;
  EXPECT_FALSE(at(320, 200).on_sky);
  quit_state = QUIT_RUNNING;
  star_cache_count = 0;
  EXPECT_FALSE(at(320, 200).on_sky);
}

// The modern sky draws through the same view: Betelgeuse on its own pixel there too.
TEST(PointerReadout, TheModernSky) {
  program_set_sky(SKY_MODERN);
  drawn_with({"0", "1993 1 1", "5", "90", "0"});
  program_set_sky(SKY_ORIGINAL);
  const PointerReadout r = at(star_x[386] + 2, star_y[386] - 1);
  EXPECT_EQ(r.star, 386);
  EXPECT_NEAR(r.ra_deg, 88.70, 0.02);
  EXPECT_NEAR(r.dec_deg, 7.41, 0.02);
}

// Polaris in 2026: its own R.A. of the date, about 3h 0m (the pointer's place over it read
// 2h 18m, half a degree from the pole), and in a planisphere at 52 N its own altitude, within
// its 0.7 degrees from the pole of the latitude.
TEST(PointerReadout, PolarisOwnPlace) {
  const int polaris = 67;
  ASSERT_EQ(STAR_HR[polaris], 424);
  drawn_with({"0", "2026 12 20 21 0", "5", "0", "89"});
  const PointerReadout r = at(star_x[polaris] + 3, star_y[polaris]);
  ASSERT_EQ(r.star, polaris);
  EXPECT_NEAR(r.ra_deg / 15.0, 3.0, 0.15);
  EXPECT_NEAR(r.dec_deg, 89.37, 0.03);
  drawn_with({"2", "2026 12 20 21 0", "5", "52", "0"});
  const PointerReadout p = at(star_x[polaris], star_y[polaris] + 2);
  ASSERT_EQ(p.star, polaris);
  EXPECT_NEAR(p.altitude_deg, 52.0, 0.75);
  EXPECT_NEAR(std::fmod(p.azimuth_deg + 180.0, 360.0), 180.0, 1.2);
}

// The modern sky's bodies: Jupiter and Saturn 6' apart at their conjunction of 21 December
// 2020 share a pixel, and the brighter is named; the positions list has them after the Sun;
// the title says when the bodies are out of their years.
TEST(PointerReadout, TheModernSkysPlanetsAndTheirRows) {
  program_set_sky(SKY_MODERN);
  drawn_with({"0", "2020 12 21 18 20", "5", "300", "-20"});
  const int jx = body_x[BODY_JUPITER], jy = body_y[BODY_JUPITER];
  EXPECT_LE(std::abs(jx - body_x[BODY_SATURN]) + std::abs(jy - body_y[BODY_SATURN]), 1);
  const PointerReadout r = at(jx + 1, jy);
  EXPECT_EQ(r.star, STAR_COUNT + 1 + BODY_JUPITER);
  EXPECT_STREQ(r.name, "Jupiter");
  EXPECT_STREQ(r.designation, "");
  EXPECT_EQ(r.hr, 0);
  EXPECT_TRUE(r.v_tenths);
  EXPECT_NEAR(r.v_centi, -200, 15);
  char text[READOUT_TEXT_MAX];
  readout_text(r, " | ", text, sizeof text);
  EXPECT_EQ(std::string(text).rfind("Jupiter, mag \u22122.0 | R.A. 20h", 0), 0u) << text;
  static char csv[POSITIONS_CSV_ROW_MAX * POSITIONS_CSV_ROWS_MAX];
  program_positions_csv(csv, sizeof csv);
  char row[64];
  std::snprintf(row, sizeof row, "\n%d,0,%d,%d,Jupiter,,1\n", STAR_COUNT + 1 + BODY_JUPITER, jx,
                jy);
  EXPECT_NE(std::string(csv).find(row), std::string::npos) << row;
  EXPECT_NE(std::string(csv).find(",Sun,,"), std::string::npos);
  EXPECT_FALSE(program_bodies_out_of_range());
  EXPECT_STREQ(host_title_name(SKY_MODERN), "ORB \u2014 modern sky");
  // In 3001 no Moon or planet is drawn, listed or named, and the title says so.
  drawn_with({"0", "3001 12 21 18 20", "5", "300", "-20"});
  program_set_sky(SKY_ORIGINAL);
  for (int b = 0; b < BODY_COUNT; b++) EXPECT_GE(body_x[b], HIDDEN_X_LIMIT);
  program_positions_csv(csv, sizeof csv);
  EXPECT_EQ(std::string(csv).find("Jupiter"), std::string::npos);
  program_set_sky(SKY_MODERN);
  EXPECT_TRUE(program_bodies_out_of_range());
  EXPECT_STREQ(host_title_name(SKY_MODERN),
               "ORB \u2014 modern sky, no Moon or planets before \u22122000 or after 3000");
  // The original sky has none, whatever the modern one drew before.
  program_set_sky(SKY_ORIGINAL);
  drawn_with({"0", "2020 12 21 18 20", "5", "300", "-20"});
  for (int b = 0; b < BODY_COUNT; b++) EXPECT_GE(body_x[b], HIDDEN_X_LIMIT);
  EXPECT_FALSE(program_bodies_out_of_range());
}

TEST(PointerReadout, TheSunsDiscAndTheStarsThePictureLeftOut) {
  // Noon of 21 June at 35 N: the Sun's disc (radius 5) is under the pointer over all of it.
  drawn_with({"2", "1993 6 21 12 0", "5", "35", "180"});
  const int sx = star_x[SUN_STAR], sy = star_y[SUN_STAR];
  EXPECT_EQ(at(sx + 3, sy - 4).star, SUN_STAR);
  EXPECT_STREQ(at(sx, sy).name, "Sun");
  EXPECT_EQ(at(sx, sy).v_centi, -2674);
  EXPECT_NEAR(at(sx, sy).altitude_deg, 90.0 - 35.0 + 23.44, 0.3);
  EXPECT_TRUE(at(sx, sy).horizontal);
  // In the daylight sky the faint stars are not drawn, and so not named.
  const int16_t shade_half = static_cast<int16_t>(loop_state.sky_shade / 2);
  int left_out = 0;
  int32_t w = FIRST_STAR_WORD;
  for (int n = 0; n < STAR_COUNT; ++n, w += catalog_record_length(STAR_CATALOG[w])) {
    if (star_x[n] <= 130 || star_x[n] >= 630 || star_y[n] <= 150 || star_y[n] >= 380) continue;
    if (star_dot_size(STAR_CATALOG[w], star_x[n], star_y[n], shade_half,
                      static_cast<int16_t>(program_state.display_flags)) != STAR_NOT_DRAWN)
      continue;
    ++left_out;
    EXPECT_NE(at(star_x[n], star_y[n]).star, n) << "star " << n;
  }
  EXPECT_GT(left_out, 100);
}

// Jupiter in the modern sky of 20 December 2026, turned to the chart's centre by name: the
// read-out names it with its own place wherever on its dot the pointer is, the place the
// look-up found.
TEST(PointerReadout, APlanetsOwnPlace) {
  program_set_sky(SKY_MODERN);
  program_set_start_target("Jupiter");
  drawn_with({"0", "2026 12 20 21 0"});
  FoundTarget f;
  program_find_by_name("Jupiter", &f);
  program_set_start_target(nullptr);
  program_set_sky(SKY_ORIGINAL);
  ASSERT_EQ(f.result, FIND_FOUND);
  const PointerReadout a = at(320, 200), b = at(322, 199);
  EXPECT_STREQ(a.name, "Jupiter");
  EXPECT_EQ(a.star, b.star);
  EXPECT_EQ(a.ra_deg, b.ra_deg);
  EXPECT_EQ(a.dec_deg, b.dec_deg);
  EXPECT_NEAR(a.ra_deg, f.place.ra_deg, 1e-9);
  EXPECT_NEAR(a.dec_deg, f.place.dec_deg, 1e-9);
}

}  // namespace
