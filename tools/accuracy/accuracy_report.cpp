// orb_accuracy: how far the program's sky lies from the real one, in both of its skies.
//
//   orb_accuracy SOURCE_DIR OUTPUT_DIR [YEAR_STEP]
//
// reads SOURCE_DIR/bsc5.dat (data/source/) and writes OUTPUT_DIR/accuracy.md, the report, and
// OUTPUT_DIR/accuracy.dat, its figures for the plot (tools/accuracy/accuracy.gp draws
// accuracy.png from it). The years run from -100000 to 100000 every YEAR_STEP (500 unless
// given; the committed report is the one of 500). Exits with 1 when a goal is missed (the
// files are written all the same), 0 when all four are met:
//   - the modern sky (sky/modern_sky.h), every mode and every year measured: the ideal pixel
//     matched within a median of 0 and a worst of 1.5 pixels, and no star missing;
//   - the original sky's star chart 2 over the years 0..4000 every 100: a median of 0.5 and a
//     worst of 1.5 pixels (the fit of the catalog's records);
//   - the modern planispheres at real instants (a zone's clock, summer and winter time, the
//     years 1600..2400): a median of 0 and a worst of 1.5 pixels against the rigorous place
//     at the instant, with ERFA's sidereal angle, and no star missing. It reads the zones
//     from the system's time-zone database (TZDIR, else /usr/share/zoneinfo);
//   - the modern sky's Sun, Moon and planets against ERFA over -2000..3000: each within 1.5
//     pixels, the Moon 2 (tools/accuracy/body_accuracy.h).
//
// For every star of the built-in catalog and each year:
//   - the rigorous place: the star's space motion (eraStarpm from the J2000 place, proper
//     motion, parallax and radial velocity, with the generator's statistical parallax for
//     the stars that have none, tools/catalog/space_motion.h), carried from the ICRS to the
//     mean equator and equinox of the date (star chart 1, the planispheres) or of 2000 (star
//     chart 2) by the long-term precession of Vondrák et al. 2011 (eraLtpb);
//   - the original sky's place: the record's integer motion step and precession
//     (sky/precession.h), turned to the equator by the program's ecliptic angle;
//   - the modern sky's place: the star's place from data/modern_sky.h turned by the
//     interpolated precession frame (sky/modern_sky.h), before the integer projection.
// The places are compared as angles, in arcminutes, and as pixels: on each view of a set
// that covers the sky in each mode (star-chart centres all over the sky, planispheres at
// several latitudes, azimuths and times of day), the pixel of the real pass (its zone culling
// and cache window included) against the rigorous place projected exactly with the view's own
// turn angles and truncated as the program truncates. Every star that the exact projection
// puts on the screen of a view counts once for that view.
#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "control/sky_instant.h"
#include "control/sky_view.h"
#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "data/display_flags.h"
#include "data/modern_sky.h"
#include "data/sky_tables.h"
#include "data/star_catalog.h"
#include "platform/graphics_memory.h"
#include "platform/host/text/zone_text.h"
#include "platform/program.h"
#include "sky/modern_sky.h"
#include "sky/motion.h"
#include "sky/precession.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/time_scales.h"
#include "sky/trig.h"
#include "tools/accuracy/body_accuracy.h"
#include "tools/accuracy/ideal_pixel.h"
#include "tools/catalog/bright_star_source.h"
#include "tools/catalog/measure.h"
#include "tools/catalog/space_motion.h"
#include "tools/catalog/write_file.h"

namespace {

constexpr int32_t DEFAULT_YEAR_STEP = 500;
// The years of the report's tables, among those measured (every year measured is in
// accuracy.dat).
const int32_t REPORT_YEARS[] = {-100000, -50000, -20000, -10000, -5000, -3000, 0,     1000,
                                2000,    3000,   5000,   10000,  20000, 50000, 100000};

// The modern sky's goal, every mode and every year measured.
constexpr double MODERN_MEDIAN_PIXELS = 0.0;
constexpr double GOAL_WORST_PIXELS = 1.5;
// The original sky's goal: star chart 2 over the years ORIGINAL_FIRST..ORIGINAL_LAST every
// ORIGINAL_STEP.
constexpr int32_t ORIGINAL_FIRST = 0, ORIGINAL_LAST = 4000, ORIGINAL_STEP = 100;
constexpr double ORIGINAL_MEDIAN_PIXELS = 0.5;

// A place misleads when it lies more than a degree off.
constexpr double MISLEADING_ARCMIN = 60.0;
constexpr int32_t MISLEADING_FROM = 1900;  // searched from here toward both ends of the years

// Star-chart centres that cover the sky: declinations every CHART_DEC_STEP degrees from pole
// to pole, along each as many right ascensions as keep them within CHART_RA_SPAN degrees on
// the sky (the screen is 98 by 61 degrees), so that a star stands on several charts at
// different places of the screen.
constexpr int32_t CHART_DEC_STEP = 20;
constexpr double CHART_RA_SPAN = 40.0;
// Planispheres: each latitude looking toward each azimuth at each time of 1 January.
const int32_t PLANISPHERE_LATITUDES[] = {-40, 0, 35, 60};  // degrees
const int32_t PLANISPHERE_AZIMUTHS[] = {0, 90, 180, 270};  // degrees from north through east
const int32_t PLANISPHERE_MINUTES[] = {0, 8 * MINUTES_PER_HOUR, 16 * MINUTES_PER_HOUR};

constexpr int SKIES = 2;  // SKY_ORIGINAL, SKY_MODERN
constexpr int MODES = 4;  // MODE_CHART_1 .. MODE_PLANISPHERE_2
const char* const SKY_NAMES[SKIES] = {"original", "modern"};
const char* const MODE_NAMES[MODES] = {"Star chart 1 (equinox of date)", "Star chart 2 (equinox 2000)", "Planisphere 1",
                                       "Planisphere 2"};
enum Equinox { OF_DATE, OF_2000, EQUINOXES };
const char* const EQUINOX_NAMES[EQUINOXES] = {"equinox of date", "equinox 2000"};

Equinox equinox_of(int mode) { return mode == MODE_EQUINOX_2000 ? OF_2000 : OF_DATE; }

std::vector<View> views_of(int mode) {
  std::vector<View> out;
  ProgramState s{};
  s.display_flags = mode;
  if (is_planisphere(mode)) {
    for (int32_t lat : PLANISPHERE_LATITUDES)
      for (int32_t az : PLANISPHERE_AZIMUTHS)
        for (int32_t minute : PLANISPHERE_MINUTES) {
          s.latitude = lat * UNITS_PER_DEGREE;
          s.view_azimuth = az * UNITS_PER_DEGREE;
          s.minute_of_year = minute;
          out.push_back(view_of(s));
        }
    return out;
  }
  for (int32_t dec = -90; dec <= 90; dec += (dec == -90 || dec == 80 ? 10 : CHART_DEC_STEP)) {
    const int32_t n = std::max(1, static_cast<int>(std::ceil(360.0 * std::cos(dec * PI / 180.0) / CHART_RA_SPAN)));
    for (int32_t j = 0; j < n; j++) {
      s.chart_ra = static_cast<int32_t>(std::lround(double(FULL_TURN) * j / n));
      s.chart_dec = dec * UNITS_PER_DEGREE;
      out.push_back(view_of(s));
    }
  }
  return out;
}

// ---- Planispheres at a real instant ----
// The modern planispheres on real nights: a place with its zone's clock (summer and winter
// time), a date and a time on that clock, every REAL_YEAR_STEP years over REAL_FIRST..REAL_LAST.
// The program's pixels (its instant, sidereal angle and pass, as the main loop makes them)
// against the rigorous place at that instant (the star's space motion and eraLtpb at the Julian
// epoch of TT) projected with the hour angle ERFA gives for it (eraGmst06 at the UT that
// ERFA's eraCal2jd, the zone's offset and the clock give, plus the longitude).
constexpr int32_t REAL_FIRST = 1600, REAL_LAST = 2400, REAL_YEAR_STEP = 25;
struct RealPlace {
  const char* zone;  // a zone of the system's database, or a UTC offset
  double longitude;  // degrees east
  int32_t latitude;  // degrees
};
const RealPlace REAL_PLACES[] = {
    {"Europe/Berlin", 13.4, 52}, {"America/New_York", -74.0, 41}, {"Australia/Sydney", 151.2, -34},
    {"+09:00", 139.7, 36},       {"Asia/Kolkata", 77.2, 29},
};
struct RealDate {
  int32_t month, day, hour;  // on the zone's clock
};
const RealDate REAL_DATES[] = {{1, 15, 22}, {7, 15, 22}, {3, 31, 3}, {10, 27, 1}};
const int32_t REAL_AZIMUTHS[] = {0, 180};  // degrees

std::string zoneinfo_folder() {
  const char* d = std::getenv("TZDIR");
  return d != nullptr && d[0] != '\0' ? d : "/usr/share/zoneinfo";
}

// The place of a zone for the program (program_set_place); false when it cannot be read.
bool real_place(const RealPlace& r, ProgramPlace* p) {
  int32_t offset;
  p->longitude = r.longitude;
  p->zone_given = true;
  if (read_utc_offset(r.zone, &offset)) {
    zone_of_offset(offset, &p->zone);
    return true;
  }
  std::ifstream f(zoneinfo_folder() + "/" + r.zone, std::ios::binary);
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(f), {}};
  return read_tzif(b.data(), b.size(), &p->zone);
}

struct StarSource {
  BscStar src;
  const int16_t* record;  // its record in STAR_CATALOG
};

// The figures of the places of one sky and equinox in one year.
struct AngleFigures {
  double median = 0, worst = 0;
  int worst_hr = 0;
};

// The figures of the pixels of one sky and mode in one year.
struct PixelFigures {
  double median = 0, worst = 0;  // over the placings; a missing star counts as infinitely far
  int worst_hr = 0;
  int64_t placings = 0;  // (star, view) pairs with the ideal pixel on the screen
  int64_t over = 0;      // of them, off by more than GOAL_WORST_PIXELS
  int64_t missing = 0;   // of them, not in the program's cache (hidden)
};

// A distance that stands for a star the program hides where the real sky has it on screen.
constexpr double HIDDEN_PIXELS = 1e9;

struct YearFigures {
  int32_t year = 0;
  AngleFigures angle[SKIES][EQUINOXES];
  PixelFigures pixels[SKIES][MODES];
};

AngleFigures angle_figures(const std::vector<double>& arcmin, const std::vector<StarSource>& stars) {
  AngleFigures f;
  for (size_t i = 0; i < arcmin.size(); i++)
    if (arcmin[i] > f.worst) f.worst = arcmin[i], f.worst_hr = stars[i].src.hr;
  f.median = median(arcmin);
  return f;
}

// The pixels of one sky and mode over its views, against the rigorous places.
PixelFigures pixel_figures(int sky, int32_t year, const std::vector<View>& views, const std::vector<Vec3>& truth,
                           const std::vector<StarSource>& stars) {
  PixelFigures f;
  std::vector<double> pixels;
  for (const View& w : views) {
    const SkyView& v = w.v;
    if (sky == SKY_MODERN) {
      modern_sky_pass(instant_at_epoch(year), v.tilt, v.hour, v.pole, v.azimuth, v.mode);
    } else {
      sky_pass(year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
    }
    for (size_t i = 0; i < stars.size(); i++) {
      int32_t x, y;
      if (!ideal_pixel(truth[i], w, &x, &y)) continue;
      const double e =
          star_x[i] >= HIDDEN_X_LIMIT ? HIDDEN_PIXELS : std::hypot(double(star_x[i] - x), double(star_y[i] - y));
      pixels.push_back(e);
      f.placings++;
      f.over += e > GOAL_WORST_PIXELS;
      f.missing += e == HIDDEN_PIXELS;
      if (e > f.worst) f.worst = e, f.worst_hr = stars[i].src.hr;
    }
  }
  f.median = median(pixels);
  return f;
}

struct Measure {
  std::vector<StarSource> stars;
  std::vector<View> views[MODES];
};

// Every figure of one year. With only_mode set, only the pixels of that mode of the original
// sky (the original goal's years).
YearFigures measure(const Measure& m, int32_t year, int only_mode = -1) {
  YearFigures f;
  f.year = year;
  const size_t n = m.stars.size();
  std::vector<Vec3> truth[EQUINOXES];
  double ltp[EQUINOXES][3][3];
  eraLtpb(year, ltp[OF_DATE]);
  eraLtpb(J2000_YEAR, ltp[OF_2000]);
  PrecessionFrame frame[EQUINOXES];
  precession_frame(PRECESSION_TABLE, year, &frame[OF_DATE]);
  precession_frame(PRECESSION_TABLE, J2000_YEAR, &frame[OF_2000]);
  for (int e = 0; e < EQUINOXES; e++) truth[e].resize(n);
  for (size_t i = 0; i < n; i++) {
    const Vec3 icrs = icrs_direction(m.stars[i].src, year);
    for (int e = 0; e < EQUINOXES; e++) truth[e][i] = mat_vec(ltp[e], icrs);
  }
  if (only_mode >= 0) {
    f.pixels[SKY_ORIGINAL][only_mode] =
        pixel_figures(SKY_ORIGINAL, year, m.views[only_mode], truth[equinox_of(only_mode)], m.stars);
    return f;
  }
  const double days = (year - J2000_YEAR) * DAYS_PER_JULIAN_YEAR;
  for (int e = 0; e < EQUINOXES; e++) {
    const PassConstants k = compute_pass_constants(year, e == OF_2000 ? MODE_EQUINOX_2000 : MODE_CHART_1);
    std::vector<double> original(n), modern(n);
    for (size_t i = 0; i < n; i++) {
      bangle_t lon, lat;
      motion_step(m.stars[i].record, k.motion, &lon, &lat);
      precess(k, &lon, &lat);
      original[i] = separation(program_equatorial(from_bam(lon, lat)), truth[e][i]);
      double p[3];
      modern_star_place(MODERN_STARS[i], days, MODERN_LIGHT_AU_PER_DAY, p);
      modern[i] = separation(unit(mat_vec(frame[e].m, {p[0], p[1], p[2]})), truth[e][i]);
    }
    f.angle[SKY_ORIGINAL][e] = angle_figures(original, m.stars);
    f.angle[SKY_MODERN][e] = angle_figures(modern, m.stars);
  }
  for (int sky = 0; sky < SKIES; sky++)
    for (int mode = 0; mode < MODES; mode++)
      f.pixels[sky][mode] = pixel_figures(sky, year, m.views[mode], truth[equinox_of(mode)], m.stars);
  return f;
}

std::string pixels_text(double p) {
  if (p >= HIDDEN_PIXELS) return "hidden";
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", p);
  return b;
}

constexpr int32_t NEVER = INT32_MIN;

// The first year from MISLEADING_FROM toward `direction` (+1 or -1) whose worst place lies
// beyond MISLEADING_ARCMIN, or NEVER when none does.
int32_t misleading_year(const std::vector<YearFigures>& years, int sky, Equinox e, int direction) {
  std::vector<const YearFigures*> order;
  for (const YearFigures& f : years)
    if ((f.year - MISLEADING_FROM) * direction > 0) order.push_back(&f);
  std::sort(order.begin(), order.end(), [direction](const YearFigures* a, const YearFigures* b) {
    return a->year * direction < b->year * direction;
  });
  for (const YearFigures* f : order)
    if (f->angle[sky][e].worst > MISLEADING_ARCMIN) return f->year;
  return NEVER;
}

std::string year_text(int32_t y) { return y == NEVER ? "never" : std::to_string(y); }

// True when the sky's worst place lies beyond MISLEADING_ARCMIN in some year, at either equinox.
bool ever_misleading(const std::vector<YearFigures>& years, int sky) {
  for (const YearFigures& f : years)
    for (int e = 0; e < EQUINOXES; e++)
      if (f.angle[sky][e].worst > MISLEADING_ARCMIN) return true;
  return false;
}

// The pixels of the modern planispheres at real instants against the rigorous places there.
struct RealFigures {
  double median = 0, worst = 0;
  int worst_hr = 0;
  int32_t worst_year = 0;
  const char* worst_zone = "";
  int64_t placings = 0, over = 0, missing = 0;
  int64_t instants = 0;
  double worst_hour_arcsec = 0;  // the program's sidereal angle against ERFA's, worst
};

bool real_figures(const Measure& m, RealFigures* f) {
  std::vector<double> pixels;
  program_set_sky(SKY_MODERN);
  for (const RealPlace& place : REAL_PLACES) {
    static ProgramPlace p;
    if (!real_place(place, &p)) {
      std::fprintf(stderr, "orb_accuracy: cannot read the zone %s\n", place.zone);
      return false;
    }
    program_set_place(p);
    for (int32_t year = REAL_FIRST; year <= REAL_LAST; year += REAL_YEAR_STEP)
      for (const RealDate& d : REAL_DATES)
        for (int32_t az : REAL_AZIMUTHS) {
          ProgramState s{};
          s.year = year;
          s.calendar = CALENDAR_GREGORIAN;
          s.minute_of_year =
              (gregorian_days_before_month(year, d.month) + d.day - 1) * MINUTES_PER_DAY + d.hour * MINUTES_PER_HOUR;
          s.display_flags = MODE_PLANISPHERE_1;
          s.latitude = place.latitude * UNITS_PER_DEGREE;
          s.view_azimuth = az * UNITS_PER_DEGREE;
          s.pending_value = NO_PENDING;
          const SkyInstant in = sky_instant(s);
          const SkyView v = sky_view(s);
          modern_sky_pass(in, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
          f->instants++;
          // The rigorous instant: ERFA's day of the date, the clock's time less the zone's offset.
          double djm0, djm;
          eraCal2jd(year, d.month, d.day, &djm0, &djm);
          const int64_t local = (static_cast<int64_t>(std::llround(djm0 + djm - 2440587.5)) * MINUTES_PER_DAY +
                                 d.hour * MINUTES_PER_HOUR) *
                                60;
          const int64_t ut_seconds = zone_ut_of_local(p.zone, local);
          const double ut_day = 2440587.5 + std::floor(ut_seconds / 86400.0);
          const double ut_fraction = (ut_seconds - (ut_day - 2440587.5) * 86400.0) / 86400.0;
          const double tt_fraction = ut_fraction + in.delta_t / 86400.0;
          double hour = eraGmst06(ut_day, ut_fraction, ut_day, tt_fraction) + place.longitude * PI / 180.0;
          hour = std::fmod(hour, 2 * PI);
          const double dh = std::remainder(hour - v.hour, 2 * PI) * 180.0 / PI * 3600.0;
          f->worst_hour_arcsec = std::max(f->worst_hour_arcsec, std::fabs(dh));
          SkyView ideal = v;
          ideal.hour = hour;
          const View w = view_of(ideal, true);
          const double epoch = 2000.0 + ((ut_day - 2451545.0) + tt_fraction) / 365.25;
          double ltp[3][3];
          eraLtpb(epoch, ltp);
          for (size_t i = 0; i < m.stars.size(); i++) {
            int32_t x, y;
            if (!ideal_pixel(mat_vec(ltp, icrs_direction(m.stars[i].src, epoch)), w, &x, &y)) continue;
            const double e =
                star_x[i] >= HIDDEN_X_LIMIT ? HIDDEN_PIXELS : std::hypot(double(star_x[i] - x), double(star_y[i] - y));
            pixels.push_back(e);
            f->placings++;
            f->over += e > GOAL_WORST_PIXELS;
            f->missing += e == HIDDEN_PIXELS;
            if (e > f->worst)
              f->worst = e, f->worst_hr = m.stars[i].src.hr, f->worst_year = year, f->worst_zone = place.zone;
          }
        }
  }
  program_set_place(ProgramPlace{});
  program_set_sky(SKY_ORIGINAL);
  f->median = median(pixels);
  return true;
}

}  // namespace

const char* const TOOL_NAME = "orb_accuracy";

int main(int argc, char** argv) {
  int32_t step = DEFAULT_YEAR_STEP;
  if (argc == 4) step = std::atoi(argv[3]);
  if ((argc != 3 && argc != 4) || step <= 0 || step > 2 * YEAR_LIMIT) {
    std::fprintf(stderr, "usage: orb_accuracy SOURCE_DIR OUTPUT_DIR [YEAR_STEP]\n");
    return 2;
  }
  const std::string src = argv[1], dst = argv[2];
  std::vector<BscStar> all = read_bsc(src + "/bsc5.dat");
  give_parallaxes(&all);
  std::map<int, const BscStar*> by_hr;
  for (const BscStar& s : all) by_hr[s.hr] = &s;
  Measure m;
  const int16_t* rec = STAR_CATALOG + FIRST_STAR_WORD;
  for (int32_t i = 0; i < STAR_COUNT; i++) {
    auto it = by_hr.find(STAR_HR[i]);
    if (it == by_hr.end()) {
      std::fprintf(stderr, "%s: star %d, HR %d, is not in %s/bsc5.dat\n", TOOL_NAME, i, STAR_HR[i], src.c_str());
      return 1;
    }
    m.stars.push_back({*it->second, rec});
    rec += catalog_record_length(rec[0]);
  }
  for (int mode = 0; mode < MODES; mode++) m.views[mode] = views_of(mode);

  std::vector<YearFigures> years;
  for (int32_t y = -YEAR_LIMIT; y <= YEAR_LIMIT; y += step) years.push_back(measure(m, y));
  std::map<int32_t, const YearFigures*> by_year;
  for (const YearFigures& f : years) by_year[f.year] = &f;

  // The modern sky's goal, over every mode and year.
  double modern_median = 0, modern_worst = 0;
  int32_t modern_median_year = 0, modern_worst_year = 0;
  int modern_median_mode = 0, modern_worst_mode = 0, modern_worst_hr = 0;
  int64_t modern_missing = 0, modern_placings = 0;
  for (const YearFigures& f : years)
    for (int mode = 0; mode < MODES; mode++) {
      const PixelFigures& p = f.pixels[SKY_MODERN][mode];
      modern_missing += p.missing;
      modern_placings += p.placings;
      if (p.median > modern_median) modern_median = p.median, modern_median_year = f.year, modern_median_mode = mode;
      if (p.worst > modern_worst)
        modern_worst = p.worst, modern_worst_year = f.year, modern_worst_mode = mode, modern_worst_hr = p.worst_hr;
    }
  const bool modern_met =
      modern_median <= MODERN_MEDIAN_PIXELS && modern_worst <= GOAL_WORST_PIXELS && modern_missing == 0;
  // The original sky's goal.
  double original_median = 0, original_worst = 0;
  int32_t original_median_year = 0, original_worst_year = 0, original_worst_hr = 0;
  for (int32_t y = ORIGINAL_FIRST; y <= ORIGINAL_LAST; y += ORIGINAL_STEP) {
    const PixelFigures p = measure(m, y, MODE_CHART_2).pixels[SKY_ORIGINAL][MODE_CHART_2];
    if (p.median > original_median) original_median = p.median, original_median_year = y;
    if (p.worst > original_worst) original_worst = p.worst, original_worst_year = y, original_worst_hr = p.worst_hr;
  }
  const bool original_met = original_median <= ORIGINAL_MEDIAN_PIXELS && original_worst <= GOAL_WORST_PIXELS;
  // The modern planispheres at real instants.
  RealFigures real;
  if (!real_figures(m, &real)) return 1;
  const bool real_met = real.median <= MODERN_MEDIAN_PIXELS && real.worst <= GOAL_WORST_PIXELS && real.missing == 0;

  std::ostringstream md;
  char line[1024];
  md << "# Accuracy against the real sky\n\n"
        "Written by `tools/accuracy/` (`build/orb_accuracy data/source docs`); the plot by\n"
        "`gnuplot -e \"dir='docs'\" tools/accuracy/accuracy.gp`. Do not edit.\n\n"
        "For each of the "
     << STAR_COUNT
     << " stars of the built-in catalog, in both of the program's skies, the place\n"
        "it shows against the rigorous place: the star's space motion (ERFA `eraStarpm`, from\n"
        "the J2000 place, proper motion, parallax and radial velocity; a star without a parallax\n"
        "gets the generator's statistical one and no radial velocity) and the long-term\n"
        "precession of Vondrák et al. 2011 (ERFA `eraLtpb`), to the mean equator and equinox of\n"
        "the date (star chart 1, the planispheres) or of 2000 (star chart 2). Years are Julian\n"
        "epochs, every "
     << step
     << " from -100000 to 100000.\n\n"
        "- **original** (`--sky original`, the default): the catalog's records, their integer\n"
        "  motion step and the first-order precession from 1900, turned to the equator by the\n"
        "  program's fixed ecliptic angle of 23.49 degrees.\n"
        "- **modern** (`--sky modern`): each star's space motion and the long-term precession\n"
        "  from the tables of `data/modern_sky.cpp` (ERFA, in the generator), then the same\n"
        "  integer rotation and projection.\n"
        "- **arcmin**: the angle between the place and the rigorous place, before the\n"
        "  projection; median and worst over the stars.\n"
        "- **pixels**: on the views of each mode ("
     << m.views[MODE_CHART_1].size()
     << " star charts centred every 20 degrees of declination, at most 40\n"
        "  degrees apart along each; "
     << m.views[MODE_PLANISPHERE_1].size()
     << " planispheres at latitudes -40, 0, 35 and 60 looking north,\n"
        "  east, south and west at 0:00, 8:00 and 16:00 on 1 January), the pixel of the real sky\n"
        "  pass against the rigorous place projected exactly with the view's turn angles and\n"
        "  truncated as the program truncates; every star that lands on the 640 x 400 screen of\n"
        "  a view counts once for it (placings). Median and worst over the placings, and the\n"
        "  placings the program hides (missing: zone culling, or a place far off).\n\n"
        "## Where the original sky misleads\n\n"
        "The first years, searched from 1900 toward both ends, where the worst star of the\n"
        "original sky lies more than a degree off (of the years measured):\n\n"
        "| mode | going back | going forward |\n|---|---:|---:|\n";
  for (int mode = 0; mode < MODES; mode++) {
    const Equinox e = equinox_of(mode);
    md << "| " << MODE_NAMES[mode] << " | " << year_text(misleading_year(years, SKY_ORIGINAL, e, -1)) << " | "
       << year_text(misleading_year(years, SKY_ORIGINAL, e, +1)) << " |\n";
  }
  md << "\nThe modern sky's worst star lies more than a degree off in "
     << (ever_misleading(years, SKY_MODERN) ? "some year" : "no year") << ".\n\n## Places, arcminutes\n\n";
  for (int e = 0; e < EQUINOXES; e++) {
    md << "### " << (e == OF_DATE ? "Equinox of date (star chart 1, planispheres)" : "Equinox 2000 (star chart 2)")
       << "\n\n| year | original median | original worst | worst star | modern median (arcsec) "
          "| modern worst (arcsec) | worst star |\n"
          "|---:|---:|---:|---:|---:|---:|---:|\n";
    for (int32_t y : REPORT_YEARS) {
      auto it = by_year.find(y);
      if (it == by_year.end()) continue;
      const AngleFigures& o = it->second->angle[SKY_ORIGINAL][e];
      const AngleFigures& n = it->second->angle[SKY_MODERN][e];
      std::snprintf(line, sizeof line, "| %d | %.2f | %.2f | HR %d | %.4f | %.4f | HR %d |\n", y, o.median, o.worst,
                    o.worst_hr, n.median * 60.0, n.worst * 60.0, n.worst_hr);
      md << line;
    }
    md << "\n";
  }
  md << "## Pixels\n\n";
  for (int mode = 0; mode < MODES; mode++) {
    md << "### " << MODE_NAMES[mode]
       << "\n\n| year | placings | original median | original worst | worst star | missing "
          "| modern median | modern worst | worst star | missing |\n"
          "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (int32_t y : REPORT_YEARS) {
      auto it = by_year.find(y);
      if (it == by_year.end()) continue;
      const PixelFigures& o = it->second->pixels[SKY_ORIGINAL][mode];
      const PixelFigures& n = it->second->pixels[SKY_MODERN][mode];
      std::snprintf(line, sizeof line, "| %d | %lld | %s | %s | HR %d | %lld | %s | %s | HR %d | %lld |\n", y,
                    static_cast<long long>(n.placings), pixels_text(o.median).c_str(), pixels_text(o.worst).c_str(),
                    o.worst_hr, static_cast<long long>(o.missing), pixels_text(n.median).c_str(),
                    pixels_text(n.worst).c_str(), n.worst_hr, static_cast<long long>(n.missing));
      md << line;
    }
    md << "\n";
  }
  std::snprintf(line, sizeof line,
                "## Goals\n\n"
                "The modern sky, every mode and every year measured (%zu years, %lld placings): the ideal\n"
                "pixel matched within a median of %.2f and a worst of %.1f pixels, no star missing. Largest\n"
                "median %s (%s, year %d), worst %s (%s, year %d, HR %d), %lld missing: %s.\n\n"
                "The original sky, star chart 2 over the years %d..%d every %d: a median of %.1f and a worst\n"
                "of %.1f pixels. Largest median %s (year %d), worst %s (year %d, HR %d): %s.\n",
                years.size(), static_cast<long long>(modern_placings), MODERN_MEDIAN_PIXELS, GOAL_WORST_PIXELS,
                pixels_text(modern_median).c_str(), MODE_NAMES[modern_median_mode], modern_median_year,
                pixels_text(modern_worst).c_str(), MODE_NAMES[modern_worst_mode], modern_worst_year, modern_worst_hr,
                static_cast<long long>(modern_missing), modern_met ? "met" : "missed", ORIGINAL_FIRST, ORIGINAL_LAST,
                ORIGINAL_STEP, ORIGINAL_MEDIAN_PIXELS, GOAL_WORST_PIXELS, pixels_text(original_median).c_str(),
                original_median_year, pixels_text(original_worst).c_str(), original_worst_year, original_worst_hr,
                original_met ? "met" : "missed");
  md << line;
  std::snprintf(line, sizeof line,
                "\n## Planispheres at a real instant\n\n"
                "The modern sky's planisphere 1 on real nights, as `--zone` and `--longitude` give them: Berlin\n"
                "(Europe/Berlin, 13.4 E, 52 N), New York (America/New_York, 74.0 W, 41 N), Sydney\n"
                "(Australia/Sydney, 151.2 E, 34 S), Tokyo (+09:00, 139.7 E, 36 N) and Delhi (Asia/Kolkata,\n"
                "77.2 E, 29 N), on 15 January and 15 July at 22:00, 31 March at 3:00 and 27 October at 1:00\n"
                "on the zone's clock (winter and summer time and the nights the clocks change), looking\n"
                "north and south, in the years %d..%d every %d: %lld instants, %lld placings. Against the\n"
                "rigorous place at each instant (the star's space motion and `eraLtpb` at the Julian epoch of\n"
                "TT, delta T of Espenak and Meeus) projected with the local sidereal angle of ERFA\n"
                "(`eraGmst06` at the UT of `eraCal2jd`'s day and the zone's offset, plus the longitude):\n"
                "median %s, worst %s pixels (HR %d, %s, %d), %lld over %.1f, %lld missing: %s.\n"
                "The program's sidereal angle lies at most %.4f\" from ERFA's.\n",
                REAL_FIRST, REAL_LAST, REAL_YEAR_STEP, static_cast<long long>(real.instants),
                static_cast<long long>(real.placings), pixels_text(real.median).c_str(),
                pixels_text(real.worst).c_str(), real.worst_hr, real.worst_zone, real.worst_year,
                static_cast<long long>(real.over), GOAL_WORST_PIXELS, static_cast<long long>(real.missing),
                real_met ? "met" : "missed", real.worst_hour_arcsec);
  md << line;
  bool bodies_met = false;
  md << "\n" << body_accuracy_section(&bodies_met);

  std::ostringstream dat;
  dat << "# year, then for the original sky and then the modern sky: arcmin median and worst at the\n"
         "# equinox of date, the same at the equinox 2000, then for star chart 1, star chart 2,\n"
         "# planisphere 1 and planisphere 2: pixels median, worst (a hidden star: -1) and missing\n";
  for (const YearFigures& f : years) {
    dat << f.year;
    for (int sky = 0; sky < SKIES; sky++) {
      for (int e = 0; e < EQUINOXES; e++) {
        std::snprintf(line, sizeof line, " %.6f %.6f", f.angle[sky][e].median, f.angle[sky][e].worst);
        dat << line;
      }
      for (int mode = 0; mode < MODES; mode++) {
        const PixelFigures& p = f.pixels[sky][mode];
        auto px = [](double v) { return v >= HIDDEN_PIXELS ? -1.0 : v; };
        std::snprintf(line, sizeof line, " %.3f %.3f %lld", px(p.median), px(p.worst),
                      static_cast<long long>(p.missing));
        dat << line;
      }
    }
    dat << "\n";
  }
  write_file(dst + "/accuracy.md", md.str());
  write_file(dst + "/accuracy.dat", dat.str());
  std::fputs(md.str().c_str(), stdout);
  if (!modern_met) std::fprintf(stderr, "%s: the modern sky misses its goal\n", TOOL_NAME);
  if (!original_met)
    std::fprintf(stderr, "%s: star chart 2 misses its goal over the years %d..%d\n", TOOL_NAME, ORIGINAL_FIRST,
                 ORIGINAL_LAST);
  if (!real_met) std::fprintf(stderr, "%s: the planispheres at real instants miss their goal\n", TOOL_NAME);
  if (!bodies_met) std::fprintf(stderr, "%s: a body of the modern sky misses its goal\n", TOOL_NAME);
  return modern_met && original_met && real_met && bodies_met ? 0 : 1;
}
