// The pass constants and the precession step: the check table, the worked positions of the
// three motion rules through precession, and their pixels through the whole integer pipeline.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/catalog_format.h"
#include "sky/motion.h"
#include "sky/precession.h"
#include "sky/projection.h"
#include "sky/rotation.h"

namespace {

constexpr int16_t CHART_1 = 0, CHART_2 = 1, PLANISPHERE_1 = 2;

TEST(PassConstants, CheckTable) {
  const struct {
    double year;
    int16_t mode;
    int32_t year_sq, track_step, track_fraction, prec_lon, prec_tilt, prec_node;
  } cases[] = {
      {1993, CHART_1, 39, 6, 6530, 235, 4, 1141},
      {1993, CHART_2, 39, 6, 6530, 253, 4, 1144},
      {1900, CHART_1, 36, 6, 6225, -1, 0, 1100},  // T = 0 still gives -1: the factor 65535
      {0, CHART_1, 0, 6, 0, -4809, -91, 275},
      {-100000, CHART_1, 99999, 1, 0, -4078, -8519, -14579},
      {100000, CHART_1, 99999, 11, 0, -24363, 1273, 5716},
      // Chart 2 precesses to 2000 whatever the year; the motion keeps the real year.
      {-50000, CHART_2, 24999, 3, 32768, 253, 4, 1144},  // K5 lies just below 1e-5
  };
  for (const auto& c : cases) {
    const PassConstants k = compute_pass_constants(c.year, c.mode);
    const std::string what = "year " + std::to_string(c.year) + " mode " + std::to_string(c.mode);
    EXPECT_EQ(k.motion.year, static_cast<int32_t>(c.year)) << what;
    EXPECT_EQ(k.motion.year_sq, c.year_sq) << what;
    EXPECT_EQ(k.motion.track_step, c.track_step) << what;
    EXPECT_EQ(k.motion.track_fraction, c.track_fraction) << what;
    EXPECT_EQ(k.prec_lon, c.prec_lon) << what;
    EXPECT_EQ(k.prec_tilt, c.prec_tilt) << what;
    EXPECT_EQ(k.prec_node, c.prec_node) << what;
  }
}

// The three worked records of year 1993 (chart 1), with their places after the motion step
// and after precession.
const int16_t LINEAR_STAR[] = {MOTION_LINEAR << HEADER_KIND_SHIFT, 18841, -13799, 206, 65};
const int16_t POLAR_STAR[] = {MOTION_POLAR_NORTH << HEADER_KIND_SHIFT, 471, -166, 339, -58};
struct TrackStar {
  int16_t words[RECORD_WORDS + TRACK_EXTRA_WORDS];
};
TrackStar track_star() {
  TrackStar t{};
  t.words[0] = MOTION_TRACK << HEADER_KIND_SHIFT;
  t.words[TRACK_INCL_WORD] = 18988;
  t.words[TRACK_NODE_WORD] = -11858;
  t.words[TRACK_ARG0_WORD] = 31031;
  const int16_t table[TRACK_TABLE_ENTRIES] = {0,     1427,  2986,  4618,  6248,  7800, 9218,
                                              10473, 11562, 12497, 13296, 13979, 14565};
  for (int j = 0; j < TRACK_TABLE_ENTRIES; ++j) t.words[TRACK_TABLE_WORD + j] = table[j];
  return t;
}

TEST(Precession, WorkedPositionsOf1993) {
  const TrackStar track = track_star();
  const struct {
    const char* what;
    const int16_t* record;
    int moved_lon, moved_lat, lon, lat;
  } cases[] = {
      {"linear", LINEAR_STAR, 18847, -13798, 19081, -13798},
      {"track", track.words, 18647, -7318, 18882, -7318},
      {"polar north", POLAR_STAR, -3504, 15875, -3269, 15874},
  };
  const PassConstants k = compute_pass_constants(1993, CHART_1);
  for (const auto& c : cases) {
    bangle_t lon, lat;
    ASSERT_TRUE(motion_step(c.record, k.motion, &lon, &lat)) << c.what;
    EXPECT_EQ(lon, c.moved_lon) << c.what;
    EXPECT_EQ(lat, c.moved_lat) << c.what;
    precess(k, &lon, &lat);
    EXPECT_EQ(lon, c.lon) << c.what;
    EXPECT_EQ(lat, c.lat) << c.what;
  }
}

// The whole integer pipeline of one record, as the sky pass runs it for a star.
struct Pixel {
  int16_t x, y;
};
Pixel star_pixel(const int16_t* record, double year, int16_t mode, bangle_t ecliptic, bangle_t hour,
                 bangle_t pole, bangle_t azimuth) {
  const PassConstants k = compute_pass_constants(year, mode);
  bangle_t lon, lat;
  motion_step(record, k.motion, &lon, &lat);
  precess(k, &lon, &lat);
  set_view_rotation(ecliptic, hour, pole, azimuth);
  Pixel p;
  p.x = project_to_screen(lon, lat, mode, &p.y);
  return p;
}

TEST(Precession, EndToEndPixelsOf1993) {
  const TrackStar track = track_star();
  // Chart 1 on R.A. 18200, Dec. -3640; planisphere 1 at minute 0, latitude 35, azimuth 180.
  const struct {
    const char* what;
    const int16_t* record;
    int16_t mode;
    bangle_t ecliptic, hour, pole, azimuth;
    Pixel want;
  } cases[] = {
      {"linear, chart", LINEAR_STAR, CHART_1, -4277, -14568, -20023, 0, {336, 412}},
      {"linear, planisphere", LINEAR_STAR, PLANISPHERE_1, -4277, 18431, -6369, -32756, {333, 375}},
      {"track, planisphere", track.words, PLANISPHERE_1, -4277, 18431, -6369, -32756, {321, 232}},
  };
  for (const auto& c : cases) {
    const Pixel p = star_pixel(c.record, 1993, c.mode, c.ecliptic, c.hour, c.pole, c.azimuth);
    EXPECT_EQ(p.x, c.want.x) << c.what;
    EXPECT_EQ(p.y, c.want.y) << c.what;
  }
}

}  // namespace
