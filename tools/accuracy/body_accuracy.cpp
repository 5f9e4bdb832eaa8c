// The bodies of the modern sky against ERFA (see tools/accuracy/body_accuracy.h).
//
// For every instant measured (each year of 1600..2400 and every 25 years of -2000..3000, the
// day and hour moving from year to year so that the seasons and the Moon's phases come round),
// each body's place from ERFA is taken as the truth: the planets of eraPlan94 and the Moon of
// eraMoon98 where their light left them, seen from the Earth of eraEpv00 (the Sun: its
// opposite), the Moon of the planispheres from the observer's place (eraGd2gc, sea level),
// carried to the mean equator and equinox of the date (or of 2000) by eraLtpb. The program's
// pixel is that of its real modern sky pass on five views of the instant: star chart 1 and
// star chart 2 centred on the body and centred 15 degrees from it, and planisphere 1 at 35 degrees north looking toward
// it (when it stands above the horizon); the ideal pixel is the true place projected exactly with the view's turn
// angles and truncated as the program truncates (ideal_pixel.h).
#include "tools/accuracy/body_accuracy.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "control/state/program_state.h"
#include "data/star_catalog.h"
#include "sky/body_names.h"
#include "sky/body_places.h"
#include "sky/modern_sky.h"
#include "sky/sky_globals.h"
#include "sky/time_scales.h"
#include "tools/accuracy/ideal_pixel.h"
#include "tools/catalog/measure.h"

namespace {

constexpr int SUN = BODY_COUNT;  // the bodies measured: the Moon and the planets, then the Sun
constexpr int MEASURED = BODY_COUNT + 1;
const char* name_of(int b) { return b == SUN ? SUN_NAME : BODY_NAMES[b]; }

// The goals, pixels: every body within 1.5, the Moon within 2.
constexpr double GOAL_PIXELS = 1.5, MOON_GOAL_PIXELS = 2.0;
constexpr int32_t NEAR_FIRST = 1600, NEAR_LAST = 2400;  // every year
constexpr int32_t FAR_STEP = 25;                        // every 25 years of -2000..3000
constexpr double PLANISPHERE_LATITUDE_DEGREES = 35.0;
constexpr double UNITS_PER_RADIAN_EXACT = 65536.0 / (2.0 * PI);

enum ViewKind { CHART_1, CHART_2, CHART_1_ASIDE, CHART_2_ASIDE, PLANISPHERE, VIEW_KINDS };
const char* const VIEW_NAMES[VIEW_KINDS] = {"star chart 1", "star chart 2", "star chart 1", "star chart 2",
                                            "planisphere 1"};
// The charts aside: centred this far from the body in right ascension and toward the equator
// in declination, so that it lands some 150 pixels from the middle.
const double ASIDE = 15.0 * PI / 180.0;

struct Figures {
  std::vector<double> near, all;  // pixel errors, 1600..2400 and every year measured
  double worst = 0;
  double worst_year = 0;
  int worst_view = 0;
};

// The true places of an instant, ICRS, AU, from the observer at the Earth's centre (and the
// Moon also from the planisphere's place).
struct Truth {
  double geo[MEASURED][3];
  double moon_topo[3];
};

void truth_of(const SkyInstant& in, double latitude, Truth* t) {
  const double tt = (in.tt_day - ERFA_DJ00) + in.tt_fraction;
  double pvh[2][3], pvb[2][3];
  eraEpv00(ERFA_DJ00, tt, pvh, pvb);
  for (int i = 0; i < 3; i++) t->geo[SUN][i] = -pvh[0][i];
  const int planet[BODY_COUNT] = {0, 1, 2, 4, 5, 6};
  for (int b = BODY_MERCURY; b < BODY_COUNT; b++) {
    double light = 0, pv[2][3];
    for (int k = 0; k < 3; k++) {
      eraPlan94(ERFA_DJ00, tt - light, planet[b], pv);
      for (int i = 0; i < 3; i++) t->geo[b][i] = pv[0][i] - pvh[0][i];
      light = eraPm(t->geo[b]) / ERFA_DC;
    }
  }
  double pv[2][3];
  eraMoon98(ERFA_DJ00, tt, pv);
  eraMoon98(ERFA_DJ00, tt - eraPm(pv[0]) / ERFA_DC, pv);
  for (int i = 0; i < 3; i++) t->geo[BODY_MOON][i] = pv[0][i];
  // The observer: the place on the WGS84 ellipsoid turned by the sidereal angle into the mean
  // equator of the date, then into the ICRS.
  double xyz[3], rpb[3][3];
  eraGd2gc(ERFA_WGS84, 0.0, latitude, 0.0, xyz);
  const double c = std::cos(in.sidereal), s = std::sin(in.sidereal);
  const double of_date[3] = {(c * xyz[0] - s * xyz[1]) / ERFA_DAU, (s * xyz[0] + c * xyz[1]) / ERFA_DAU,
                             xyz[2] / ERFA_DAU};
  eraLtpb(in.tt_epoch, rpb);
  double icrs[3];
  double observer[3] = {of_date[0], of_date[1], of_date[2]};
  eraTrxp(rpb, observer, icrs);
  for (int i = 0; i < 3; i++) t->moon_topo[i] = t->geo[BODY_MOON][i] - icrs[i];
}

int32_t units_of(double radians) { return static_cast<int32_t>(std::lround(radians * UNITS_PER_RADIAN_EXACT)); }

// The program's pixel of a body after the last pass.
void program_pixel(int b, int32_t* x, int32_t* y) {
  *x = b == SUN ? star_x[SUN_STAR] : body_x[b];
  *y = b == SUN ? star_y[SUN_STAR] : body_y[b];
}

}  // namespace

std::string body_accuracy_section(bool* met) {
  Figures f[MEASURED];
  std::vector<double> instants;
  for (int32_t y = NEAR_FIRST; y <= NEAR_LAST; y++) instants.push_back(y);
  for (int32_t y = static_cast<int32_t>(BODY_FIRST_YEAR); y <= static_cast<int32_t>(BODY_LAST_YEAR); y += FAR_STEP)
    if (y < NEAR_FIRST || y > NEAR_LAST) instants.push_back(y);
  const double latitude = PLANISPHERE_LATITUDE_DEGREES * PI / 180.0;
  const int32_t latitude_units = units_of(latitude);
  int64_t n = 0;
  for (double year : instants) {
    // A day and hour that move on from year to year (the golden ratio of a year).
    const double fraction = std::fmod((year - BODY_FIRST_YEAR) * 0.6180339887, 1.0);
    const double epoch = std::min(year + fraction, BODY_LAST_YEAR);
    SkyInstant in = instant_at_epoch(epoch);
    in.latitude = latitude_units * (2.0 * PI / 65536.0);
    Truth t;
    truth_of(in, in.latitude, &t);
    double rpb[2][3][3];  // the date, 2000
    eraLtpb(in.tt_epoch, rpb[0]);
    eraLtpb(2000.0, rpb[1]);
    for (int b = 0; b < MEASURED; b++) {
      for (int k = 0; k < VIEW_KINDS; k++) {
        const double* truth = k == PLANISPHERE && b == BODY_MOON ? t.moon_topo : t.geo[b];
        const bool chart_2 = k == CHART_2 || k == CHART_2_ASIDE;
        const Vec3 d = unit(mat_vec(rpb[chart_2 ? 1 : 0], {truth[0], truth[1], truth[2]}));
        SkyView v;
        if (k == PLANISPHERE) {
          // Looking toward the body's azimuth from the place, when it is up.
          const double ha = in.sidereal - std::atan2(d.y, d.x), dec = std::asin(d.z);
          const double alt =
              std::asin(std::sin(latitude) * std::sin(dec) + std::cos(latitude) * std::cos(dec) * std::cos(ha));
          if (alt < 0.05) continue;
          const double az =
              std::atan2(-std::cos(dec) * std::sin(ha),
                         std::sin(dec) * std::cos(latitude) - std::cos(dec) * std::cos(ha) * std::sin(latitude));
          ProgramState s{};
          s.display_flags = MODE_PLANISPHERE_1;
          s.latitude = latitude_units;
          s.view_azimuth = units_of(az);
          v = sky_view(s);
          v.hour = in.sidereal;
        } else {
          const bool aside = k == CHART_1_ASIDE || k == CHART_2_ASIDE;
          const double dec = std::asin(d.z);
          ProgramState s{};
          s.display_flags = chart_2 ? MODE_CHART_2 : MODE_CHART_1;
          s.chart_ra = units_of(std::atan2(d.y, d.x) + (aside ? ASIDE : 0.0));
          s.chart_dec = units_of(dec + (aside ? (dec > 0 ? -ASIDE : ASIDE) : 0.0));
          v = sky_view(s);
        }
        const View w = view_of(v, k == PLANISPHERE);
        int32_t ix, iy;
        if (!ideal_pixel(d, w, &ix, &iy)) continue;
        modern_sky_pass(in, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
        int32_t px, py;
        program_pixel(b, &px, &py);
        const double e = px >= HIDDEN_X_LIMIT ? 1e9 : std::hypot(double(px - ix), double(py - iy));
        f[b].all.push_back(e);
        if (year >= NEAR_FIRST && year <= NEAR_LAST) f[b].near.push_back(e);
        if (e > f[b].worst) f[b].worst = e, f[b].worst_year = epoch, f[b].worst_view = k;
        n++;
      }
    }
  }
  *met = true;
  std::string md;
  char line[2048];
  std::snprintf(line, sizeof line,
                "## The Sun, the Moon and the planets\n\n"
                "The modern sky's bodies against ERFA (`tools/accuracy/body_accuracy.cpp`): the planets of\n"
                "`eraPlan94` and the Moon of `eraMoon98` with their light time, seen from the Earth of\n"
                "`eraEpv00` (the Sun its opposite), the Moon of the planispheres from the place\n"
                "(`eraGd2gc`), to the mean equator and equinox of the date (or 2000) by `eraLtpb`. The\n"
                "instants: every year of %d..%d and every %d years of %d..%d, the day and hour moving on\n"
                "from year to year; the views: star charts 1 and 2 centred on the body and centred 15 degrees\n"
                "from it in R.A. and Dec., planisphere 1 at 35 degrees north looking toward it when it is\n"
                "up (%lld placings). Pixels as for the stars:\n"
                "the real pass against the true place projected exactly and truncated as the program\n"
                "truncates. Goal: 1.5 pixels, the Moon 2.\n\n"
                "| body | median %d..%d | worst %d..%d | median, every year measured | worst | where | goal |\n"
                "|---|---:|---:|---:|---:|---|---|\n",
                NEAR_FIRST, NEAR_LAST, FAR_STEP, static_cast<int>(BODY_FIRST_YEAR), static_cast<int>(BODY_LAST_YEAR),
                static_cast<long long>(n), NEAR_FIRST, NEAR_LAST, NEAR_FIRST, NEAR_LAST);
  md += line;
  for (int b = 0; b < MEASURED; b++) {
    const double goal = b == BODY_MOON ? MOON_GOAL_PIXELS : GOAL_PIXELS;
    const bool ok = f[b].worst <= goal && !f[b].all.empty();
    *met = *met && ok;
    const double near_worst = f[b].near.empty() ? 0 : *std::max_element(f[b].near.begin(), f[b].near.end());
    std::snprintf(line, sizeof line, "| %s | %.2f | %.2f | %.2f | %.2f | %s, %.1f | %s |\n", name_of(b),
                  median(f[b].near), near_worst, median(f[b].all), f[b].worst, VIEW_NAMES[f[b].worst_view],
                  f[b].worst_year, ok ? "met" : "missed");
    md += line;
  }
  md += "\nOutside -2000..3000 the Moon and the planets are not drawn. The true Sun is drawn at every\n"
        "year: beyond those years its place comes from a Kepler orbit in the mean ecliptic of the\n"
        "date of the long-term precession, with the eccentricity and perihelion of Berger (1978)\n"
        "and the planetary theory's mean longitude, the differences from the theory at the ends\n"
        "fading out over 10,000 years (`sky/earth_heliocentric.h`); no ephemeris of ERFA holds\n"
        "there to compare it with.\n";
  return md;
}
