// Zone culling at the far years, through the real sky pass: a star that stands on a star
// chart is drawn there, however far it has moved from the zone it was given in 1900. Each
// chart is aimed so that the star's own place of that year (its record's motion and the
// pass's precession, as the program has it) lands on a chosen pixel: the chart's centre, or
// five pixels inside a corner of the star position cache's window (-50 < x < 690,
// -50 < y < 450), where the zone test has the least room to spare.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "data/catalog_format.h"
#include "data/star_catalog.h"
#include "sky/motion.h"
#include "sky/precession.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/trig.h"

namespace {

constexpr double BAM_PER_RADIAN = 32768.0 / PI;
constexpr int16_t CHART_1 = 0, CHART_2 = 1;
const int32_t FAR_YEARS[] = {-100000, -50000, 50000, 100000};

// The star charts' map (sky/projection.h), for the exact projection.
constexpr double CHART_X = CHART_CENTRE_X, CHART_Y = CHART_CENTRE_Y, UNITS_PER_PIXEL = CHART_SCALE;

struct Pixel {
  double x, y;
};
constexpr Pixel CENTRE = {CHART_X, CHART_Y};
// Five pixels inside the corners of the cache window and the middles of its top and bottom
// edges. On a north-up chart a star's component across the chart is at most the cosine of its
// declination: only stars within 40 degrees of the equator reach a corner, and every star
// reaches the top or the bottom edge.
const Pixel EDGES[] = {{-45, -45}, {685, -45}, {-45, 445}, {685, 445}, {320, -45}, {320, 445}};
// How far the pass's integer rotation and projection may put the star from the exact aim.
constexpr double AIM_TOLERANCE_PIXELS = 3.0;

struct Dir {
  double x, y, z;
};

// The equatorial direction of a record's place in a year as the sky pass has it: motion
// step and precession in integers, then the pass's ecliptic turn done exactly.
Dir program_place(const int16_t* record, const PassConstants& k) {
  bangle_t lon, lat;
  motion_step(record, k.motion, &lon, &lat);
  precess(k, &lon, &lat);
  const double l = lon / BAM_PER_RADIAN, b = lat / BAM_PER_RADIAN;
  const double e =
      -angle_from_radians(ECLIPTIC_TILT) / BAM_PER_RADIAN;  // the obliquity, 4277 units
  const double x = std::cos(b) * std::cos(l), y = std::cos(b) * std::sin(l), z = std::sin(b);
  return {x, std::cos(e) * y - std::sin(e) * z, std::sin(e) * y + std::cos(e) * z};
}

// The exact pixel of an equatorial direction on the chart of hour and pole turns (radians).
Pixel exact_pixel(const Dir& d, double hour, double pole) {
  const double vx = std::cos(hour) * d.x + std::sin(hour) * d.y,
               vy = std::cos(hour) * d.y - std::sin(hour) * d.x;
  const double px = std::cos(pole) * vx - std::sin(pole) * d.z,
               pz = std::sin(pole) * vx + std::cos(pole) * d.z;
  const double rho = std::hypot(px, vy);
  if (rho == 0) return CENTRE;
  const double theta = std::atan2(rho, pz) * BAM_PER_RADIAN / UNITS_PER_PIXEL;
  return {CHART_X + theta * vy / rho, CHART_Y - theta * px / rho};
}

// The hour and pole turns (radians) of the north-up chart (centre declination within +-90
// degrees) that puts d on the target pixel, found exactly: the hour turn brings d's component
// across the chart to the target's, the pole turn the rest. False where there is none: on a
// north-up chart the celestial pole stands on the middle column, and a star far from the
// equator cannot reach a corner.
bool aim(const Dir& d, Pixel target, double* hour, double* pole) {
  const double tx = target.x - CHART_X, ty = target.y - CHART_Y, r = std::hypot(tx, ty);
  const double theta = r * UNITS_PER_PIXEL / BAM_PER_RADIAN;
  const Dir q = r == 0 ? Dir{0, 0, 1}
                       : Dir{-std::sin(theta) * ty / r, std::sin(theta) * tx / r, std::cos(theta)};
  const double across = std::hypot(d.x, d.y), alpha = std::atan2(d.y, d.x);
  if (std::fabs(q.y) > across) return false;
  const double a = std::asin(q.y / across);
  for (double along : {a, PI - a}) {
    const double h = alpha - along;  // the star's right ascension less h is along
    const double sx = across * std::cos(along);
    const double p = std::remainder(std::atan2(q.z, q.x) - std::atan2(d.z, sx), 2 * PI);
    if (p > 0 || p < -PI) continue;
    *hour = std::remainder(h, 2 * PI);
    *pole = p;
    const Pixel at = exact_pixel(d, *hour, *pole);
    return std::hypot(at.x - target.x, at.y - target.y) < 1e-6;
  }
  return false;
}

// Word positions of the star records of the built-in catalog, star number first.
std::vector<const int16_t*> star_records() {
  std::vector<const int16_t*> out;
  const int16_t* r = STAR_CATALOG + FIRST_STAR_WORD;
  for (int i = 0; i < STAR_COUNT; i++, r += catalog_record_length(r[0])) out.push_back(r);
  return out;
}

// The zone test points of the built-in catalog, one star record, the Sun and the end: the
// pass over it culls that star exactly as the pass over the whole catalog does.
std::vector<int16_t> one_star_catalog(const int16_t* record) {
  std::vector<int16_t> c(STAR_CATALOG, STAR_CATALOG + FIRST_STAR_WORD);
  c.insert(c.end(), record, record + catalog_record_length(record[0]));
  const int16_t sun_and_end[] = {UNZONED_LINEAR_HEADER, 0, 0, 0, 0, 0};
  c.insert(c.end(), sun_and_end, sun_and_end + 6);
  return c;
}

// Checks the star's cache entry after a pass aimed at target.
void expect_shown(int16_t x, int16_t y, Pixel target, int star, int32_t year, int16_t mode) {
  ASSERT_LT(x, HIDDEN_X_LIMIT) << "star " << star << " (HR " << STAR_HR[star] << "), year " << year
                               << ", chart " << mode + 1 << ", aimed at (" << target.x << ", "
                               << target.y << "): hidden";
  EXPECT_NEAR(x, target.x, AIM_TOLERANCE_PIXELS)
      << "star " << star << ", year " << year << ", chart " << mode + 1;
  EXPECT_NEAR(y, target.y, AIM_TOLERANCE_PIXELS)
      << "star " << star << ", year " << year << ", chart " << mode + 1;
}

// Every star marked unzoned, on the chart centred on its place of each far year: the pass
// over the whole built-in catalog draws it at the centre.
TEST(FarYearCulling, UnzonedStarsStandAtTheCentreOfTheirChart) {
  const std::vector<const int16_t*> records = star_records();
  int unzoned = 0;
  for (int16_t mode : {CHART_1, CHART_2}) {
    for (int32_t year : FAR_YEARS) {
      const PassConstants k = compute_pass_constants(year, mode);
      for (int i = 0; i < STAR_COUNT; i++) {
        if (!(records[i][0] & HEADER_UNZONED)) continue;
        unzoned++;
        double hour, pole;
        ASSERT_TRUE(aim(program_place(records[i], k), CENTRE, &hour, &pole)) << "star " << i;
        sky_pass(year, ECLIPTIC_TILT, hour, pole, 0.0, mode);
        expect_shown(star_x[i], star_y[i], CENTRE, i, year, mode);
      }
    }
  }
  EXPECT_GT(unzoned, 0);
}

// Every star of the catalog, zoned or not, five pixels inside the corners and edges of the
// cache window that it can reach at each far year: zone culling never hides it. A star that wanders
// beyond the neighbourhood of its zone's test point without the unzoned bit would be hidden here,
// as the unzoned stars are, in some of these charts, once their bit is cleared.
TEST(FarYearCulling, EveryStarNearTheCornersOfTheCacheWindowIsShown) {
  const std::vector<const int16_t*> records = star_records();
  int hidden_once_zoned = 0, reached_corner = 0;
  for (int i = 0; i < STAR_COUNT; i++) {
    const std::vector<int16_t> catalog = one_star_catalog(records[i]);
    std::vector<int16_t> zoned = catalog;
    zoned[FIRST_STAR_WORD] = lo16(zoned[FIRST_STAR_WORD] & ~HEADER_UNZONED);
    const bool unzoned = records[i][0] & HEADER_UNZONED;
    for (int16_t mode : {CHART_1, CHART_2}) {
      for (int32_t year : FAR_YEARS) {
        const Dir place = program_place(records[i], compute_pass_constants(year, mode));
        int aimed = 0;
        for (const Pixel& target : EDGES) {
          double hour, pole;
          if (!aim(place, target, &hour, &pole)) continue;
          aimed++;
          reached_corner += target.x != CHART_X;
          sky_pass_over(catalog.data(), year, ECLIPTIC_TILT, hour, pole, 0.0, mode);
          expect_shown(star_x[0], star_y[0], target, i, year, mode);
          if (HasFatalFailure()) return;
          if (!unzoned) continue;
          sky_pass_over(zoned.data(), year, ECLIPTIC_TILT, hour, pole, 0.0, mode);
          hidden_once_zoned += star_x[0] >= HIDDEN_X_LIMIT;
        }
        ASSERT_GT(aimed, 0) << "star " << i << ", year " << year << ", chart " << mode + 1
                            << ": no edge reached";
      }
    }
  }
  EXPECT_GT(hidden_once_zoned, 0);
  EXPECT_GT(reached_corner, STAR_COUNT * 2 * 4);  // the stars near the equator, at four corners
}

}  // namespace
