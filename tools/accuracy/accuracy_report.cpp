// orb_accuracy: how far the program's sky lies from the real one.
//
//   orb_accuracy SOURCE_DIR OUTPUT_DIR
//
// reads SOURCE_DIR/bsc5.dat (data/source/) and writes OUTPUT_DIR/accuracy.md, the table, and
// OUTPUT_DIR/accuracy.dat, its figures for the plot (tools/accuracy/accuracy.gp draws
// accuracy.png from it). Exits with 1 when star chart 2 misses its goal over the years
// 0..4000 (the files are written all the same), 0 when it meets it.
//
// For every star of the built-in catalog and each year of REPORT_YEARS, in star chart 1
// (equinox of date) and star chart 2 (equinox of 2000):
//   - the program's place: its own integer pipeline, the record's motion step and the
//     precession of the pass constants (sky/precession.h), turned to the equator by the
//     program's ecliptic angle;
//   - the rigorous place: the star's space motion (eraStarpm from the J2000 place, proper
//     motion, parallax and radial velocity, with the generator's statistical parallax for
//     the stars that have none, tools/catalog/space_motion.h), carried from the ICRS to the
//     mean equator and equinox of the date (star chart 1) or of 2000 (star chart 2) by the
//     long-term precession of Vondrák et al. 2011 (eraLtpb, which is built on the equator
//     and ecliptic poles of eraLtpequ and eraLtpecl, with the ICRS frame bias).
// The two are compared as angles, in arcminutes, and as chart pixels: on each chart of a
// set that covers the sky (chart_centres), the pixel of the real sky pass (sky_pass, its zone
// culling and cache window included) against the rigorous place projected exactly by the
// chart's own view angles and truncated as the program truncates. Every star that the exact
// projection puts on the screen of a chart counts once for that chart.
#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/display_flags.h"
#include "data/sky_tables.h"
#include "data/star_catalog.h"
#include "platform/graphics_memory.h"
#include "sky/motion.h"
#include "sky/precession.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/trig.h"
#include "tools/catalog/bright_star_source.h"
#include "tools/catalog/measure.h"
#include "tools/catalog/output_file.h"
#include "tools/catalog/space_motion.h"

namespace {

const int32_t REPORT_YEARS[] = {-100000, -50000, -10000, -3000, 0, 1000, 1900, 2000, 3000, 10000, 50000, 100000};

// The goal of star chart 2 over the years GOAL_FIRST..GOAL_LAST, checked every GOAL_STEP
// years: the ideal pixel matched within a median of 0.5 and a worst of 1.5 pixels.
constexpr int32_t GOAL_FIRST = 0, GOAL_LAST = 4000, GOAL_STEP = 100;
constexpr double GOAL_MEDIAN_PIXELS = 0.5;
constexpr double GOAL_WORST_PIXELS = 1.5;

// Charts that cover the sky: centres on declinations every CHART_DEC_STEP degrees from pole
// to pole, along each as many right ascensions as keep them within CHART_RA_SPAN degrees on
// the sky (the screen is 98 by 61 degrees), so that a star stands on several charts at
// different places of the screen.
constexpr int32_t CHART_DEC_STEP = 20;
constexpr double CHART_RA_SPAN = 40.0;

struct ChartCentre {
  bangle_t ra, dec;  // binary angles
};

std::vector<ChartCentre> chart_centres() {
  std::vector<ChartCentre> out;
  for (int32_t dec = -90; dec <= 90; dec += (dec == -90 || dec == 80 ? 10 : CHART_DEC_STEP)) {
    const int32_t n = std::max(1, static_cast<int>(std::ceil(360.0 * std::cos(dec * PI / 180.0) / CHART_RA_SPAN)));
    for (int32_t j = 0; j < n; j++)
      out.push_back({static_cast<bangle_t>(std::lround(double(FULL_TURN) * j / n) - HALF_TURN),
                     static_cast<bangle_t>(dec * UNITS_PER_DEGREE)});
  }
  return out;
}

// Radians that angle_from_radians turns into exactly this binary angle: the true radians,
// moved by half units until the pass's own factor gives the angle back.
double radians_of(bangle_t a) {
  double r = a / BAM_PER_RADIAN;
  const double nudge = (a < 0 ? -0.5 : 0.5) / BAM_PER_RADIAN;
  while (angle_from_radians(r) != a) r += nudge;
  return r;
}

// The rigorous direction of a star for a year: its space motion to the Julian epoch of the
// year, in the mean equator and equinox of the epoch equinox_year (Vondrák et al. 2011).
Vec3 rigorous_equatorial(const BscStar& s, double year, double equinox_year) {
  double m[3][3];
  eraLtpb(equinox_year, m);
  return mat_vec(m, icrs_direction(s, year));
}

// The program's direction of a record for the pass constants: motion step, precession and
// the exact turn to the equator by the program's ecliptic angle.
Vec3 program_direction(const int16_t* rec, const PassConstants& k) {
  bangle_t lon, lat;
  motion_step(rec, k.motion, &lon, &lat);
  precess(k, &lon, &lat);
  return program_equatorial(from_bam(lon, lat));
}

// The exact chart pixel of an equatorial direction for a chart: the view's hour and pole turns
// (the binary angles the pass uses, with exact sines), the exact azimuthal equidistant map
// and the program's truncation toward zero. False when the pixel is not on the screen.
bool ideal_pixel(const Vec3& d, bangle_t hour, bangle_t pole, int32_t* x, int32_t* y) {
  const double sh = std::sin(hour / BAM_PER_RADIAN), ch = std::cos(hour / BAM_PER_RADIAN);
  const double sp = std::sin(pole / BAM_PER_RADIAN), cp = std::cos(pole / BAM_PER_RADIAN);
  double vx = ch * d.x + sh * d.y, vy = ch * d.y - sh * d.x, vz = d.z;
  const double tx = cp * vx - sp * vz;
  vz = sp * vx + cp * vz;
  vx = tx;
  const double rho = std::hypot(vx, vy);
  const double theta = std::atan2(rho, vz) * BAM_PER_RADIAN;
  const double u = rho > 0 ? theta * vy / rho : 0.0, v = rho > 0 ? -theta * vx / rho : 0.0;
  *x = CHART_CENTRE_X + static_cast<int32_t>(std::trunc(u / CHART_SCALE));
  *y = CHART_CENTRE_Y + static_cast<int32_t>(std::trunc(v / CHART_SCALE));
  return *x >= 0 && *x < SCREEN_W && *y >= 0 && *y < SCREEN_H;
}

struct StarSource {
  BscStar src;
  const int16_t* record;  // its record in STAR_CATALOG
};

// The figures of one year and mode.
struct YearFigures {
  int32_t year = 0;
  double arcmin_median = 0, arcmin_worst = 0;
  int arcmin_worst_hr = 0;
  double pixel_median = 0, pixel_worst = 0;
  int pixel_worst_hr = 0;
  int64_t placings = 0;         // (star, chart) pairs with the ideal pixel on the screen
  int64_t placings_over = 0;    // of them, off by more than GOAL_WORST_PIXELS
  int64_t placings_hidden = 0;  // of them, hidden by the program (counted beyond every goal)
};

// A distance that stands for a star the program hides where the real sky has it on screen.
constexpr double HIDDEN_PIXELS = 1e9;

YearFigures measure(const std::vector<StarSource>& stars, const std::vector<ChartCentre>& charts, int32_t year,
                    int16_t mode) {
  YearFigures f;
  f.year = year;
  const PassConstants k = compute_pass_constants(year, mode);
  const double equinox = mode == MODE_EQUINOX_2000 ? 2000.0 : double(year);
  std::vector<Vec3> truth(stars.size());
  std::vector<double> arcmin(stars.size());
  for (size_t i = 0; i < stars.size(); i++) {
    truth[i] = rigorous_equatorial(stars[i].src, year, equinox);
    arcmin[i] = separation(program_direction(stars[i].record, k), truth[i]);
    if (arcmin[i] > f.arcmin_worst) f.arcmin_worst = arcmin[i], f.arcmin_worst_hr = stars[i].src.hr;
  }
  f.arcmin_median = median(arcmin);

  std::vector<double> pixels;
  const double tilt = radians_of(static_cast<bangle_t>(-PROGRAM_ECLIPTIC_BAM));
  for (const ChartCentre& c : charts) {
    const bangle_t hour = static_cast<bangle_t>(c.ra - HALF_TURN), pole = static_cast<bangle_t>(c.dec - QUARTER_TURN);
    sky_pass(year, tilt, radians_of(hour), radians_of(pole), 0.0, mode);
    for (size_t i = 0; i < stars.size(); i++) {
      int32_t x, y;
      if (!ideal_pixel(truth[i], hour, pole, &x, &y)) continue;
      const double e =
          star_x[i] >= HIDDEN_X_LIMIT ? HIDDEN_PIXELS : std::hypot(double(star_x[i] - x), double(star_y[i] - y));
      pixels.push_back(e);
      f.placings++;
      f.placings_over += e > GOAL_WORST_PIXELS;
      f.placings_hidden += e == HIDDEN_PIXELS;
      if (e > f.pixel_worst) f.pixel_worst = e, f.pixel_worst_hr = stars[i].src.hr;
    }
  }
  f.pixel_median = median(pixels);
  return f;
}

std::string pixels_text(double p) {
  if (p >= HIDDEN_PIXELS) return "hidden";
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", p);
  return b;
}

const char* MODE_TITLES[2] = {"Star chart 1 (equinox of date)", "Star chart 2 (equinox 2000)"};

}  // namespace

const char* const TOOL_NAME = "orb_accuracy";

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orb_accuracy SOURCE_DIR OUTPUT_DIR\n");
    return 2;
  }
  const std::string src = argv[1], dst = argv[2];
  std::vector<BscStar> all = read_bsc(src + "/bsc5.dat");
  give_parallaxes(&all);
  std::map<int, const BscStar*> by_hr;
  for (const BscStar& s : all) by_hr[s.hr] = &s;
  std::vector<StarSource> stars;
  const int16_t* rec = STAR_CATALOG + FIRST_STAR_WORD;
  for (int32_t i = 0; i < STAR_COUNT; i++) {
    auto it = by_hr.find(STAR_HR[i]);
    if (it == by_hr.end()) {
      std::fprintf(stderr, "%s: star %d, HR %d, is not in %s/bsc5.dat\n", TOOL_NAME, i, STAR_HR[i], src.c_str());
      return 1;
    }
    stars.push_back({*it->second, rec});
    rec += catalog_record_length(rec[0]);
  }
  const std::vector<ChartCentre> charts = chart_centres();

  std::vector<YearFigures> figures[2];
  for (int16_t mode : {MODE_CHART_1, MODE_CHART_2})
    for (int32_t year : REPORT_YEARS) figures[mode].push_back(measure(stars, charts, year, mode));

  // The goal, over the whole range of years.
  std::vector<YearFigures> goal_years;
  for (int32_t year = GOAL_FIRST; year <= GOAL_LAST; year += GOAL_STEP)
    goal_years.push_back(measure(stars, charts, year, MODE_CHART_2));
  double goal_median = 0, goal_worst = 0;
  int32_t goal_median_year = 0, goal_worst_year = 0, goal_worst_hr = 0;
  for (const YearFigures& f : goal_years) {
    if (f.pixel_median > goal_median) goal_median = f.pixel_median, goal_median_year = f.year;
    if (f.pixel_worst > goal_worst)
      goal_worst = f.pixel_worst, goal_worst_year = f.year, goal_worst_hr = f.pixel_worst_hr;
  }
  const bool goal_met = goal_median <= GOAL_MEDIAN_PIXELS && goal_worst <= GOAL_WORST_PIXELS;

  std::ostringstream md;
  md << "# Accuracy against the real sky\n\n"
        "Written by `tools/accuracy/` (`build/orb_accuracy data/source docs`); the plot by\n"
        "`gnuplot -e \"dir='docs'\" tools/accuracy/accuracy.gp`. Do not edit.\n\n"
        "For each of the "
     << STAR_COUNT
     << " stars of the built-in catalog, the place the program shows (its own integer\n"
        "motion step and precession, turned to the equator by its ecliptic angle) against the\n"
        "rigorous place: the star's space motion (ERFA `eraStarpm`, from the J2000 place, proper\n"
        "motion, parallax and radial velocity; a star without a parallax gets the generator's\n"
        "statistical one and no radial velocity) and the long-term precession of Vondrák et al.\n"
        "2011 (ERFA `eraLtpb`, built on `eraLtpequ` and `eraLtpecl`), to the mean equator and\n"
        "equinox of the date in star chart 1 and of 2000 in star chart 2. Years are Julian epochs.\n\n"
        "- **arcmin**: the angle between the two places, median and worst over the stars.\n"
        "- **pixels**: on "
     << charts.size()
     << " charts that cover the sky (centres every 20 degrees of declination,\n"
        "  at most 40 degrees apart along each), the pixel of the real sky pass against the\n"
        "  rigorous place projected exactly with the chart's view angles and truncated as the\n"
        "  program truncates; every star that lands on the 640 x 400 screen of a chart counts\n"
        "  once for it (placings). Median and worst over the placings, the placings off by more\n"
        "  than 1.5 pixels, and those the program hides (zone culling or a place far off).\n\n";
  char line[512];
  for (int mode = 0; mode < 2; mode++) {
    md << "## " << MODE_TITLES[mode] << "\n\n"
       << "| year | arcmin median | arcmin worst | worst star | pixels median | pixels worst | worst star "
          "| placings | over 1.5 px | hidden |\n"
       << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const YearFigures& f : figures[mode]) {
      std::snprintf(line, sizeof line, "| %d | %.2f | %.2f | HR %d | %s | %s | HR %d | %lld | %lld | %lld |\n", f.year,
                    f.arcmin_median, f.arcmin_worst, f.arcmin_worst_hr, pixels_text(f.pixel_median).c_str(),
                    pixels_text(f.pixel_worst).c_str(), f.pixel_worst_hr, static_cast<long long>(f.placings),
                    static_cast<long long>(f.placings_over), static_cast<long long>(f.placings_hidden));
      md << line;
    }
    md << "\n";
  }
  std::snprintf(line, sizeof line,
                "## Goal\n\nStar chart 2, years %d..%d every %d: the ideal pixel matched within a median of %.1f\n"
                "and a worst of %.1f pixels. Largest median %s (year %d), worst %s (year %d, HR %d): %s.\n",
                GOAL_FIRST, GOAL_LAST, GOAL_STEP, GOAL_MEDIAN_PIXELS, GOAL_WORST_PIXELS,
                pixels_text(goal_median).c_str(), goal_median_year, pixels_text(goal_worst).c_str(), goal_worst_year,
                goal_worst_hr, goal_met ? "met" : "missed");
  md << line;

  std::ostringstream dat;
  dat << "# year  chart 1: arcmin median, worst, pixels median, worst;  chart 2: the same"
         " (a hidden star: -1)\n";
  for (size_t i = 0; i < figures[0].size(); i++) {
    const YearFigures& a = figures[0][i];
    const YearFigures& b = figures[1][i];
    auto px = [](double p) { return p >= HIDDEN_PIXELS ? -1.0 : p; };
    std::snprintf(line, sizeof line, "%d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", a.year, a.arcmin_median,
                  a.arcmin_worst, px(a.pixel_median), px(a.pixel_worst), b.arcmin_median, b.arcmin_worst,
                  px(b.pixel_median), px(b.pixel_worst));
    dat << line;
  }
  write_file(dst + "/accuracy.md", md.str());
  write_file(dst + "/accuracy.dat", dat.str());
  std::fputs(md.str().c_str(), stdout);
  if (!goal_met) {
    std::fprintf(stderr, "%s: star chart 2 misses its goal over the years %d..%d\n", TOOL_NAME, GOAL_FIRST, GOAL_LAST);
    return 1;
  }
  return 0;
}
