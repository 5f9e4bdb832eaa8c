// orb_catalog: builds the star catalog and the constellation line list of data/ from the
// Yale Bright Star Catalogue (bsc5.dat) and the constellation figures (clines.dat), and the
// names of the stars from bsc5.dat and the IAU list of star names (IAU-CSN.txt), and the names
// of the constellations (constellations.txt).
//
//   orb_catalog SOURCE_DIR OUTPUT_DIR
//
// reads SOURCE_DIR/bsc5.dat, SOURCE_DIR/clines.dat, SOURCE_DIR/IAU-CSN.txt and
// SOURCE_DIR/constellations.txt and writes OUTPUT_DIR/star_catalog.cpp,
// OUTPUT_DIR/star_catalog_layout.h, OUTPUT_DIR/constellation_lines.cpp,
// OUTPUT_DIR/star_names.cpp (tools/catalog/star_names.h), OUTPUT_DIR/constellation_names.cpp
// (tools/catalog/constellation_names.h) and OUTPUT_DIR/modern_sky.cpp;
// prints a report of the fit on standard output. The output depends on nothing but the four
// files, so that a run over data/source/ reproduces the committed tables byte for byte.
//
// Places. Each star's space motion (ERFA eraStarpm: J2000 place, proper motion, parallax,
// radial velocity; straight-line motion with light time) gives its direction for any epoch
// in the ICRS. The fixed rotation to the catalog frame is the precession-bias matrix to the
// mean equator and equinox of 1900 (eraPmat06 at J1900.0) followed by the turn about the
// equinox by the program's own ecliptic angle (4277 binary-angle units); see frame_report().
//
// Records. Each star gets the record whose integer rule (sky/motion.cpp, the very code of the
// sky pass) follows that place best: linear in longitude and latitude, quadratic, or linear or
// quadratic on a map around the nearer ecliptic pole; the 21 stars of largest proper motion
// get a tabulated great-circle track, and so does every other star whose best record misses
// the far goal where a track at least halves that error and keeps the years 0..4000 within
// 8'. Coefficients come from weighted least squares over the years 0..4000 and
// -100000..100000, several weightings tried, and the choice is made on the errors of the
// integer rule itself.
//
// A star without a parallax above 0 gets a statistical one and no radial velocity
// (give_parallaxes); every ERFA status is checked. A star whose record takes it farther than
// ZONE_NEIGHBOURHOOD from its zone's test point in some year is unzoned (zone_distance), and
// every record is checked against the 32-bit bounds of the motion step (motion_in_range).
#include <erfa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/catalog_format.h"
#include "data/constellation_lines.h"
#include "data/display_flags.h"
#include "data/sky_tables.h"
#include "sky/motion.h"
#include "sky/precession.h"
#include "sky/zone_culling.h"
#include "tools/catalog/bright_star_source.h"
#include "tools/catalog/constellation_names.h"
#include "tools/catalog/measure.h"
#include "tools/catalog/modern_tables.h"
#include "tools/catalog/space_motion.h"
#include "tools/catalog/star_names.h"
#include "tools/catalog/write_file.h"

namespace {

// ---- Constants ----

constexpr int32_t TRACK_STAR_COUNT = 21;  // stars of largest proper motion
constexpr double NEAR_GOAL_ARCMIN = 1.0;  // goal over the years 0..4000
constexpr double FAR_GOAL_ARCMIN = 9.0;   // 0.15 degrees over +-100000
// A star beyond the far goal becomes a track when the track at least halves its far error
// and either keeps the near goal, or the record's far error is gross (over three star-chart
// pixels) and the track keeps the years 0..4000 within a pixel's 9' (8' leaves room for
// rounding). A star whose record misses the far goal by less than that keeps its record and
// the near goal: a few arcminutes near are not traded for a pixel or two far off.
constexpr double TRACK_FAR_GAIN = 0.5;
constexpr double TRACK_GROSS_FAR_ARCMIN = 3.0 * FAR_GOAL_ARCMIN;
constexpr double TRACK_NEAR_LIMIT_ARCMIN = 8.0;
constexpr double POLAR_MAX_DISTANCE_BAM = 55.0 * 65536.0 / 360.0;  // polar maps reach 55 deg
constexpr int32_t NEAR_FIRST = 0, NEAR_LAST = 4000, NEAR_STEP = 20;
constexpr int32_t FAR_FIRST = -YEAR_LIMIT, FAR_LAST = YEAR_LIMIT, FAR_STEP = 1000;

// The catalog record of zone z's test point (ZONE_TEST_POINTS, sky/zone_culling.h): records
// 0..31 of the catalog, fixed, unzoned and never precessed away by a rate.
std::array<int16_t, RECORD_WORDS> zone_record(int zone) {
  return {UNZONED_LINEAR_HEADER, ZONE_TEST_POINTS[zone].lon, ZONE_TEST_POINTS[zone].lat, 0, 0};
}

// A test point's place in the catalog frame, in binary angles.
Vec3 zone_point_place(int zone) { return from_bam(ZONE_TEST_POINTS[zone].lon, ZONE_TEST_POINTS[zone].lat); }

// ---- Source records ----

// A long-period (Mira) variable, whose brightness swings by many magnitudes: a variable-star
// designation, and a primary spectrum of type M or S with emission lines (the type ends in
// "e") that is not a supergiant's (no luminosity class Ia, Iab, Ib). The primary is the type
// before a "+" that introduces a companion's type.
bool long_period_variable(const BscStar& s) {
  if (s.variable.empty()) return false;
  std::string p = s.sptype;
  for (size_t i = 0; i + 1 < p.size(); i++) {
    if (p[i] == '+' && std::isupper(static_cast<unsigned char>(p[i + 1]))) {
      p = p.substr(0, i);
      break;
    }
  }
  if (p.empty() || (p[0] != 'M' && p[0] != 'S') || p.back() != 'e') return false;
  return p.find("Ia") == std::string::npos && p.find("Ib") == std::string::npos;
}

int magnitude_class(const BscStar& s) {
  if (long_period_variable(s)) return MAGNITUDE_VARIABLE;
  return (s.v100 + 150) / 50;  // floor(2 (V + 1.5)); V + 1.5 > 0 for every star
}

// ---- Vectors and frames ----

// Rotation from the ICRS to the catalog frame: mean equator and equinox of 1900, turned
// about the equinox by the program's ecliptic angle.
void catalog_frame(double m[3][3]) {
  eraPmat06(JD_J1900, 0.0, m);
  eraRx(program_obliquity(), m);
}

// ---- Fitting ----

struct Sample {
  int32_t year;
  bool near;  // within 0..4000
  MotionConstants k;
  Vec3 truth;       // rigorous direction in the catalog frame
  double lon, lat;  // the same as binary angles, longitude unwrapped along time
};

struct FitResult {
  bool valid = false;
  int32_t kind = MOTION_LINEAR;
  std::vector<int16_t> words;  // the record after the header word
  double near_max = 1e9;       // worst error over 0..4000, arcminutes
  double far_max = 1e9;        // worst error over -100000..100000
  double near_median = 0;
  double far_median = 0;
};

std::vector<int32_t> sample_years() {
  std::set<int32_t> years;
  for (int32_t y = NEAR_FIRST; y <= NEAR_LAST; y += NEAR_STEP) years.insert(y);
  for (int32_t y = FAR_FIRST; y <= FAR_LAST; y += FAR_STEP) years.insert(y);
  return std::vector<int32_t>(years.begin(), years.end());
}

bool is_near(int32_t y) { return y >= NEAR_FIRST && y <= NEAR_LAST && y % NEAR_STEP == 0; }

// Errors of a record (header kind plus words) against the samples, by the program's rule.
void evaluate(FitResult* f, const std::vector<Sample>& samples) {
  std::vector<int16_t> rec(1 + f->words.size());
  rec[0] = static_cast<int16_t>(f->kind << HEADER_KIND_SHIFT);
  std::copy(f->words.begin(), f->words.end(), rec.begin() + 1);
  std::vector<double> near, all;
  for (const Sample& s : samples) {
    bangle_t lon, lat;
    motion_step(rec.data(), s.k, &lon, &lat);
    double e = separation(from_bam(lon, lat), s.truth);
    if (s.near) near.push_back(e);
    if (s.year >= FAR_FIRST && s.year <= FAR_LAST) all.push_back(e);
  }
  f->near_max = *std::max_element(near.begin(), near.end());
  f->far_max = *std::max_element(all.begin(), all.end());
  f->near_median = median(near);
  f->far_median = median(all);
}

// Solves the n x n system a x = b (n <= 16) by Gaussian elimination with pivoting.
std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b) {
  size_t n = b.size();
  for (size_t c = 0; c < n; c++) {
    size_t p = c;
    for (size_t r = c + 1; r < n; r++)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    std::swap(a[c], a[p]);
    std::swap(b[c], b[p]);
    for (size_t r = c + 1; r < n; r++) {
      double f = a[r][c] / a[c][c];
      for (size_t k = c; k < n; k++) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  for (size_t c = n; c-- > 0;) {
    double s = b[c];
    for (size_t k = c + 1; k < n; k++) s -= a[c][k] * x[k];
    x[c] = s / a[c][c];
  }
  return x;
}

// Weighted least squares of values over the basis 1, Y, (year_sq); returns the
// coefficients per year and per unit of year_sq.
std::vector<double> fit_poly(const std::vector<Sample>& samples, const std::vector<double>& values, bool quadratic,
                             double near_weight) {
  const double Y_SCALE = 1e5;  // keeps the normal equations well conditioned
  size_t n = quadratic ? 3 : 2;
  std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
  std::vector<double> b(n, 0.0);
  for (size_t i = 0; i < samples.size(); i++) {
    const Sample& s = samples[i];
    if (s.year < FAR_FIRST || s.year > FAR_LAST) continue;
    double w = s.near ? near_weight : 1.0;
    double f[3] = {1.0, s.year / Y_SCALE, s.k.year_sq / Y_SCALE};
    for (size_t r = 0; r < n; r++) {
      for (size_t c = 0; c < n; c++) a[r][c] += w * f[r] * f[c];
      b[r] += w * f[r] * values[i];
    }
  }
  std::vector<double> x = solve(a, b);
  std::vector<double> out = {x[1] / Y_SCALE, quadratic ? x[2] / Y_SCALE : 0.0};
  return out;
}

// Rates from fitted slopes; false when they do not fit the record's words or the 32-bit sum.
bool to_rates(const std::vector<double>& slope, int16_t* rate, int16_t* accel) {
  double r = std::round(slope[0] * 65536.0), a = std::round(slope[1] * 65536.0);
  if (std::fabs(r) > INT16_MAX || std::fabs(a) > INT16_MAX) return false;
  *rate = static_cast<int16_t>(r);
  *accel = static_cast<int16_t>(a);
  return moved_part_in_range(*rate, *accel, YEAR_LIMIT);
}

// The start word c0 that centres the rule on the near samples: the rounded mean of
// value - moved part. Values of longitude are unwrapped; the word wraps.
int16_t start_word(const std::vector<Sample>& samples, const std::vector<double>& values, int16_t rate, int16_t accel) {
  double sum = 0;
  int n = 0;
  for (size_t i = 0; i < samples.size(); i++) {
    if (!samples[i].near) continue;
    sum += values[i] - moved_part(rate, accel, samples[i].k);
    n++;
  }
  return static_cast<int16_t>(static_cast<int32_t>(std::lround(sum / n)));
}

// Fits a record of the linear, quadratic or polar kinds to two coordinate series.
FitResult fit_pair(int32_t kind, const std::vector<Sample>& samples, const std::vector<double>& c1,
                   const std::vector<double>& c2, double near_weight) {
  FitResult f;
  f.kind = kind;
  bool quadratic = (kind & 1) != 0;
  int16_t r1, a1, r2, a2;
  if (!to_rates(fit_poly(samples, c1, quadratic, near_weight), &r1, &a1)) return f;
  if (!to_rates(fit_poly(samples, c2, quadratic, near_weight), &r2, &a2)) return f;
  f.words = {start_word(samples, c1, r1, a1), start_word(samples, c2, r2, a2), r1, r2};
  if (quadratic) {
    f.words.push_back(a1);
    f.words.push_back(a2);
  }
  f.valid = true;
  evaluate(&f, samples);
  return f;
}

const double NEAR_WEIGHTS[] = {1e6, 1e4, 1e3, 300.0, 100.0, 30.0, 10.0, 3.0, 1.0, 0.3};

// What the fit lowers, both errors in units of their goals: the far error, plus a hundred
// times what the near error exceeds its goal, so that the years 0..4000 come first.
double objective(const FitResult& f) {
  double n = f.near_max / NEAR_GOAL_ARCMIN, r = f.far_max / FAR_GOAL_ARCMIN;
  return r + 100.0 * std::max(n - 1.0, 0.0);
}

// The measure of a track, where the integer arcsine and arctangent keep the years 0..4000
// from their goal for most of the fastest stars: the near error counts ten times, and not at
// all below its goal, so that neither range is given up for the other.
double track_objective(const FitResult& f) {
  double n = f.near_max / NEAR_GOAL_ARCMIN, r = f.far_max / FAR_GOAL_ARCMIN;
  return 10.0 * std::max(n, 1.0) + r;
}

// The better of two fits by the measure of their kind; an invalid fit is never better.
bool better(const FitResult& a, const FitResult& b) {
  if (!a.valid) return false;
  if (!b.valid) return true;
  if (a.kind == MOTION_TRACK) return track_objective(a) < track_objective(b);
  return objective(a) < objective(b);
}

double badness(const FitResult& f) { return std::max(f.near_max / NEAR_GOAL_ARCMIN, f.far_max / FAR_GOAL_ARCMIN); }

bool meets_goals(const FitResult& f) {
  return f.valid && f.near_max <= NEAR_GOAL_ARCMIN && f.far_max <= FAR_GOAL_ARCMIN;
}

FitResult fit_kind(int32_t kind, const std::vector<Sample>& samples) {
  std::vector<double> c1(samples.size()), c2(samples.size());
  for (size_t i = 0; i < samples.size(); i++) {
    const Sample& s = samples[i];
    if (kind == MOTION_LINEAR || kind == MOTION_QUADRATIC) {
      c1[i] = s.lon;
      c2[i] = s.lat;
    } else {
      bool north = kind == MOTION_POLAR_NORTH || kind == MOTION_POLAR_NORTH_Q;
      double r = north ? QUARTER_TURN - s.lat : QUARTER_TURN + s.lat;
      double a = s.lon / BAM_PER_RADIAN;
      c1[i] = r * std::cos(a);
      c2[i] = r * std::sin(a);
    }
  }
  FitResult best;
  for (double w : NEAR_WEIGHTS) {
    FitResult f = fit_pair(kind, samples, c1, c2, w);
    if (better(f, best)) best = f;
  }
  return best;
}

// Coordinate descent on the words of a track record (inclination, node, arg0, table entries
// 1..12) in steps of 1, 3, 9 and 27 units: the integer arcsine and arctangent make the error
// of the rule a rugged function of the words, which least squares alone does not see.
void refine(FitResult* f, const std::vector<Sample>& samples) {
  const int STEPS[] = {27, 9, 3, 1};
  const int PASSES = 3;
  std::vector<int> words = {TRACK_INCL_WORD - 1, TRACK_NODE_WORD - 1, TRACK_ARG0_WORD - 1};
  for (int j = 1; j < TRACK_TABLE_ENTRIES; j++) words.push_back(TRACK_TABLE_WORD - 1 + j);
  double best = track_objective(*f);
  for (int pass = 0; pass < PASSES; pass++) {
    bool improved = false;
    for (int w : words) {
      for (int step : STEPS) {
        for (int sign : {1, -1}) {
          FitResult t = *f;
          t.words[w] = static_cast<int16_t>(t.words[w] + sign * step);
          evaluate(&t, samples);
          double o = track_objective(t);
          if (o < best) {
            best = o;
            *f = t;
            improved = true;
          }
        }
      }
    }
    if (!improved) break;
  }
}

// Fits a great-circle track: the plane of the space motion gives the circle, a piecewise
// linear table over 20000-year steps the angle along it.
FitResult fit_track(const BscStar& s, const std::vector<Sample>& samples, const double frame[3][3]) {
  double pv[2][3];
  require_erfa_ok(eraStarpv(s.ra2000, s.dec2000, pm_ra_radians(s), s.pmde * ARCSEC_TO_RAD, s.parallax, s.rv, pv),
                  "eraStarpv", s);
  Vec3 p = mat_vec(frame, {pv[0][0], pv[0][1], pv[0][2]});
  Vec3 v = mat_vec(frame, {pv[1][0], pv[1][1], pv[1][2]});
  Vec3 n = unit(cross(p, v));
  int16_t incl = static_cast<int16_t>(std::lround(std::acos(n.z) * BAM_PER_RADIAN));
  int16_t node = static_cast<int16_t>(std::lround(std::atan2(n.x, -n.y) * BAM_PER_RADIAN));
  double i = incl / BAM_PER_RADIAN, o = node / BAM_PER_RADIAN;
  Vec3 nn = {std::sin(i) * std::sin(o), -std::sin(i) * std::cos(o), std::cos(i)};
  Vec3 na = {std::cos(o), std::sin(o), 0.0};
  Vec3 sa = cross(nn, na);
  // Angle along the circle, unwrapped along time, binary-angle units.
  auto along = [&](const Vec3& d) { return std::atan2(dot(d, sa), dot(d, na)) * BAM_PER_RADIAN; };
  std::vector<double> theta(samples.size());
  double prev = 0;
  for (size_t k = 0; k < samples.size(); k++) {
    double t = along(samples[k].truth);
    if (k > 0) t += 65536.0 * std::round((prev - t) / 65536.0);
    theta[k] = prev = t;
  }
  // Ends of the table at +-120000 years, outside the range the program reaches.
  double first = along(mat_vec(frame, icrs_direction(s, TRACK_FIRST_YEAR)));
  first += 65536.0 * std::round((theta.front() - first) / 65536.0);
  double last = along(mat_vec(frame, icrs_direction(s, -TRACK_FIRST_YEAR)));
  last += 65536.0 * std::round((theta.back() - last) / 65536.0);

  FitResult best;
  for (double w : NEAR_WEIGHTS) {
    // Unknowns: table entries 1..11 (entry 0 and 12 fixed at the ends).
    const size_t N = TRACK_TABLE_ENTRIES - 2;
    std::vector<std::vector<double>> a(N, std::vector<double>(N, 0.0));
    std::vector<double> b(N, 0.0);
    for (size_t k = 0; k < samples.size(); k++) {
      const Sample& sm = samples[k];
      if (sm.year < FAR_FIRST || sm.year > FAR_LAST) continue;
      double wt = sm.near ? w : 1.0;
      double d = (sm.year - TRACK_FIRST_YEAR) / double(TRACK_STEP_YEARS);
      int j = static_cast<int>(std::floor(d));
      double fr = d - j;
      if (j >= TRACK_TABLE_ENTRIES - 1) {
        j = TRACK_TABLE_ENTRIES - 2;
        fr = 1.0;
      }
      // theta = T_j (1 - fr) + T_{j+1} fr; unknown index u = entry - 1.
      int idx[2] = {j - 1, j};
      double coef[2] = {1.0 - fr, fr};
      double rhs = theta[k];
      if (j == 0) rhs -= first * coef[0];
      if (j + 1 == TRACK_TABLE_ENTRIES - 1) rhs -= last * coef[1];
      for (int r = 0; r < 2; r++) {
        if (idx[r] < 0 || idx[r] >= int(N)) continue;
        for (int c = 0; c < 2; c++) {
          if (idx[c] < 0 || idx[c] >= int(N)) continue;
          a[idx[r]][idx[c]] += wt * coef[r] * coef[c];
        }
        b[idx[r]] += wt * coef[r] * rhs;
      }
    }
    for (size_t r = 0; r < N; r++) a[r][r] += 1e-9;  // entries no sample reaches stay defined
    std::vector<double> t = solve(a, b);
    std::vector<double> table = {first};
    table.insert(table.end(), t.begin(), t.end());
    table.push_back(last);

    FitResult f;
    f.kind = MOTION_TRACK;
    f.words.assign(TRACK_EXTRA_WORDS + RECORD_WORDS - 1, 0);
    long arg0 = std::lround(first);
    f.words[TRACK_INCL_WORD - 1] = incl;
    f.words[TRACK_NODE_WORD - 1] = node;
    f.words[TRACK_ARG0_WORD - 1] = static_cast<int16_t>(arg0);
    for (int j = 0; j < TRACK_TABLE_ENTRIES; j++)
      f.words[TRACK_TABLE_WORD - 1 + j] = static_cast<int16_t>(std::lround(table[j] - arg0));
    f.valid = true;
    evaluate(&f, samples);
    if (better(f, best)) best = f;
  }
  refine(&best, samples);
  // The unread pairs: the track's own places at the years -120000 + 20000 k.
  std::vector<int16_t> rec(1 + best.words.size());
  std::copy(best.words.begin(), best.words.end(), rec.begin() + 1);
  for (int k = 0; k < TRACK_PLACE_WORDS / 2; k++) {
    bangle_t lon, lat;
    motion_step(rec.data(), compute_motion_constants(TRACK_FIRST_YEAR + double(TRACK_STEP_YEARS) * k), &lon, &lat);
    best.words[2 * k] = lon;
    best.words[2 * k + 1] = lat;
  }
  return best;
}

// ---- The catalog ----

struct StarEntry {
  BscStar src;
  int mag = 0, spectral = 0, zone = 0;
  double lon1900 = 0, lat1900 = 0;  // rigorous place at 1900 in the catalog frame, radians
  double pm_total = 0;
  bool fastest = false;  // among the TRACK_STAR_COUNT largest proper motions
  FitResult fit;
  FitResult track_trial;         // the track tried for a star beyond the far goal (report only)
  FitResult replaced;            // the record the track replaced (report only)
  double zone_distance = 0;      // farthest from the zone's test point in any year and frame, units
  double zone_own_distance = 0;  // the same in the catalog frame only
  bool unzoned = false;          // leaves the neighbourhood of its zone: never zone-culled
};

int nearest_zone(const Vec3& d) {
  int best = 0;
  double best_sep = 1e99;
  for (int z = 0; z < ZONE_COUNT; z++) {
    double sep = separation(d, zone_point_place(z));
    if (sep < best_sep) {
      best_sep = sep;
      best = z;
    }
  }
  return best;
}

std::vector<Sample> make_samples(const BscStar& s, const std::vector<int32_t>& years,
                                 const std::vector<MotionConstants>& ks, const double frame[3][3]) {
  std::vector<Sample> out(years.size());
  double prev = 0;
  for (size_t i = 0; i < years.size(); i++) {
    Sample& sm = out[i];
    sm.year = years[i];
    sm.near = is_near(years[i]);
    sm.k = ks[i];
    sm.truth = mat_vec(frame, icrs_direction(s, years[i]));
    double lon = std::atan2(sm.truth.y, sm.truth.x) * BAM_PER_RADIAN;
    if (i > 0) lon += 65536.0 * std::round((prev - lon) / 65536.0);
    sm.lon = prev = lon;
    sm.lat = std::asin(std::clamp(sm.truth.z, -1.0, 1.0)) * BAM_PER_RADIAN;
  }
  return out;
}

void fit_star(StarEntry* e, bool track, const std::vector<int32_t>& years, const std::vector<MotionConstants>& ks,
              const double frame[3][3]) {
  std::vector<Sample> samples = make_samples(e->src, years, ks, frame);
  if (track) {
    e->fit = fit_track(e->src, samples, frame);
    return;
  }
  double lat_bam = e->lat1900 * BAM_PER_RADIAN;
  bool north = lat_bam >= 0;
  bool polar_ok = QUARTER_TURN - std::fabs(lat_bam) <= POLAR_MAX_DISTANCE_BAM;
  int32_t order[4] = {MOTION_LINEAR, north ? MOTION_POLAR_NORTH : MOTION_POLAR_SOUTH, MOTION_QUADRATIC,
                      north ? MOTION_POLAR_NORTH_Q : MOTION_POLAR_SOUTH_Q};
  FitResult best;
  for (int32_t kind : order) {
    if (kind >= MOTION_POLAR_NORTH && !polar_ok) continue;
    FitResult f = fit_kind(kind, samples);
    if (meets_goals(f)) {
      e->fit = f;
      return;
    }
    if (f.valid && (!best.valid || objective(f) < objective(best))) best = f;
  }
  e->fit = best;
}

// ---- Constellation lines ----

struct LineList {
  std::vector<int16_t> words;
  std::vector<std::string> figure_names;
  std::vector<size_t> figure_starts;  // word index of each figure's first word
  int figures = 0, breaks = 0, entries = 0, distinct = 0, strokes = 0, segments = 0;
  int source_entries = 0, source_in_catalog = 0;
};

LineList build_lines(const std::string& path, const std::map<int, int>& star_of_hd) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "orb_catalog: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  struct Figure {
    std::string name;
    std::vector<std::pair<int, int>> segs;
  };
  std::vector<Figure> figs;
  LineList out;
  SourceLine at;
  at.path = path;
  bool western = false;
  int prev = -1;
  while (read_line(in, &at)) {
    std::string l = at.text;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("C ", 0) == 0) {
      western = trim(l.substr(2)) == "Western";
      continue;
    }
    if (!western) continue;
    if (l.rfind("#", 0) == 0) {
      std::string name = trim(l.substr(1));
      if (!name.empty()) figs.push_back({name, {}});
      prev = -1;
      continue;
    }
    if (l.size() < 3 || (l[0] != 'M' && l[0] != 'D') || figs.empty()) continue;
    int hd = std::atoi(l.c_str() + 2);
    out.source_entries++;
    auto it = star_of_hd.find(hd);
    int star = it == star_of_hd.end() ? -1 : it->second;
    if (star >= 0) out.source_in_catalog++;
    if (l[0] == 'D' && prev >= 0 && star >= 0 && prev != star) figs.back().segs.push_back({prev, star});
    prev = star;
  }
  std::set<int> distinct;
  for (const Figure& f : figs) {
    // Distinct undirected segments, in the order of the file.
    std::vector<std::pair<int, int>> segs;
    std::set<std::pair<int, int>> seen;
    for (auto s : f.segs) {
      auto key = std::minmax(s.first, s.second);
      if (seen.insert(key).second) segs.push_back(s);
    }
    if (segs.empty()) continue;
    // Strokes: walks along unused segments, each from the first star (in order of
    // appearance) with an odd number of unused segments, or any unused one when none is odd.
    std::vector<int> vertices;
    std::map<int, std::vector<size_t>> adj;
    for (size_t i = 0; i < segs.size(); i++) {
      for (int v : {segs[i].first, segs[i].second}) {
        if (!adj.count(v)) vertices.push_back(v);
        adj[v].push_back(i);
      }
    }
    std::vector<bool> used(segs.size(), false);
    auto unused_degree = [&](int v) {
      int n = 0;
      for (size_t i : adj[v]) n += !used[i];
      return n;
    };
    size_t left = segs.size();
    out.figure_names.push_back(f.name);
    out.figure_starts.push_back(out.words.size());
    bool first_stroke = true;
    while (left > 0) {
      int start = -1;
      for (int v : vertices)
        if (unused_degree(v) % 2 == 1) {
          start = v;
          break;
        }
      if (start < 0)
        for (int v : vertices)
          if (unused_degree(v) > 0) {
            start = v;
            break;
          }
      if (!first_stroke) {
        out.words.push_back(LINE_BREAK);
        out.breaks++;
      }
      first_stroke = false;
      out.strokes++;
      int cur = start;
      out.words.push_back(static_cast<int16_t>(cur));
      out.entries++;
      distinct.insert(cur);
      for (;;) {
        size_t next = segs.size();
        for (size_t i : adj[cur])
          if (!used[i]) {
            next = i;
            break;
          }
        if (next == segs.size()) break;
        used[next] = true;
        left--;
        out.segments++;
        cur = segs[next].first == cur ? segs[next].second : segs[next].first;
        out.words.push_back(static_cast<int16_t>(cur));
        out.entries++;
        distinct.insert(cur);
      }
    }
    out.words.push_back(LINE_FIGURE_END);
    out.figures++;
  }
  out.words.back() = LINE_LIST_END;
  out.distinct = static_cast<int>(distinct.size());
  return out;
}

// ---- The sky pass's place ----

// The place of a record in a year as the sky pass has it before the turn into the view: the
// record's own motion (motion_step) and the precession of the pass constants (precess), in
// the ecliptic of date, or of 2000 with the constants of star chart 2.
Vec3 pass_place(const int16_t* rec, const PassConstants& k) {
  bangle_t lon, lat;
  motion_step(rec, k.motion, &lon, &lat);
  precess(k, &lon, &lat);
  return from_bam(lon, lat);
}

// ---- Zones ----

constexpr int32_t ZONE_STEP_YEARS = 100;  // the unzoned rule samples the years this often

// Farthest a record's place gets from its zone's test point (units) in the years the main
// loop allows, in the catalog frame (*own) and after the sky pass's precession to the date or
// to 2000 for star chart 2 (*precessed), the test point precessed as the sky pass precesses
// it. Far from 1900 that precession is no rotation: near the ecliptic poles it moves
// neighbouring places apart by up to twenty degrees, fixed stars too. The years are sampled
// every ZONE_STEP_YEARS (ks: the pass constants of star chart 1 for each, ks_2000 those of
// star chart 2); half the largest move of the place between two samples is added, so that no
// year between them lies farther.
void zone_distance(const std::vector<int16_t>& rec, int zone, const std::vector<PassConstants>& ks,
                   const std::vector<PassConstants>& ks_2000, double* own, double* precessed) {
  const Vec3 point = zone_point_place(zone);
  const std::array<int16_t, RECORD_WORDS> point_rec = zone_record(zone);
  double farthest_own = 0, farthest_precessed = 0, largest_step = 0;
  Vec3 prev{};
  for (size_t i = 0; i < ks.size(); i++) {
    bangle_t lon, lat;
    motion_step(rec.data(), ks[i].motion, &lon, &lat);
    const Vec3 place = from_bam(lon, lat);
    if (i > 0) largest_step = std::max(largest_step, separation(place, prev));
    prev = place;
    farthest_own = std::max(farthest_own, separation(place, point));
    farthest_precessed =
        std::max({farthest_precessed, separation(pass_place(rec.data(), ks[i]), pass_place(point_rec.data(), ks[i])),
                  separation(pass_place(rec.data(), ks_2000[i]), pass_place(point_rec.data(), ks_2000[i]))});
  }
  *own = (farthest_own + 0.5 * largest_step) / ARCMIN_PER_BAM;
  *precessed = (farthest_precessed + 0.5 * largest_step) / ARCMIN_PER_BAM;
}

// ---- Frame study ----

// The place the sky pass shows for a place of the catalog frame (radians) in a year: rounded
// to binary angles, precessed as the pass does it and turned to the equator by the program's
// ecliptic angle.
Vec3 shown_equatorial(double lon, double lat, double year) {
  const int16_t rec[RECORD_WORDS] = {UNZONED_LINEAR_HEADER, static_cast<int16_t>(std::lround(lon * BAM_PER_RADIAN)),
                                     static_cast<int16_t>(std::lround(lat * BAM_PER_RADIAN)), 0, 0};
  return program_equatorial(pass_place(rec, compute_pass_constants(year, MODE_CHART_1)));
}

void frame_report(const std::vector<StarEntry>& stars) {
  double ecl[3][3], cat[3][3];
  eraEcm06(JD_J1900, 0.0, ecl);
  catalog_frame(cat);
  std::printf("Frame: which ecliptic the catalog is referred to, judged by the place the sky pass\n");
  std::printf("shows (its precession and its fixed turn of %d units, %.4f deg) against the\n", PROGRAM_ECLIPTIC_BAM,
              program_obliquity() * 180.0 / PI);
  std::printf("rigorous mean place of date (IAU 2006 precession), arcminutes, median / worst:\n");
  std::printf("  %-8s %-28s %-28s\n", "year", "true ecliptic of 1900", "1900 equator turned 23.49 deg");
  for (double year : {1900.0, 2000.0, 0.0, 4000.0, -10000.0, 10000.0}) {
    double date[3][3];
    eraPmat06(JD_J2000, jd_offset(year), date);
    std::vector<double> ea, eb;
    for (const StarEntry& s : stars) {
      Vec3 icrs = icrs_direction(s.src, year);
      Vec3 truth = mat_vec(date, icrs);
      for (int choice = 0; choice < 2; choice++) {
        Vec3 c = mat_vec(choice == 0 ? ecl : cat, icrs);
        Vec3 shown = shown_equatorial(std::atan2(c.y, c.x), std::asin(c.z), year);
        (choice == 0 ? ea : eb).push_back(separation(shown, truth));
      }
    }
    std::printf("  %-8.0f %8.2f / %-17.2f %8.2f / %-17.2f\n", year, median(ea), *std::max_element(ea.begin(), ea.end()),
                median(eb), *std::max_element(eb.begin(), eb.end()));
  }
  std::printf("  (true mean obliquity of 1900: %.4f deg)\n\n", eraObl06(JD_J1900, 0.0) * 180.0 / PI);
}

// ---- Output ----

const char* KIND_NAMES[8] = {
    "MOTION_TRACK",         "(unused)",           "MOTION_LINEAR",       "MOTION_QUADRATIC", "MOTION_POLAR_NORTH",
    "MOTION_POLAR_NORTH_Q", "MOTION_POLAR_SOUTH", "MOTION_POLAR_SOUTH_Q"};

std::string words_text(const std::vector<int16_t>& w) {
  std::string s;
  for (size_t i = 0; i < w.size(); i++) {
    if (i) s += ", ";
    s += std::to_string(w[i]);
  }
  return s;
}

// ---- One run ----

// What one run builds, step by step: each step below fills its part from the earlier ones.
struct CatalogRun {
  std::string src, dst;                  // SOURCE_DIR and OUTPUT_DIR
  std::vector<BscStar> all;              // the STAR_COUNT brightest stars, in order of R.A. 1900
  std::vector<double> class_magnitudes;  // median absolute magnitude of each spectral class
  int faintest_v100 = 0;                 // V of the faintest star taken, hundredths
  double frame[3][3];                    // the turn from the ICRS to the catalog frame
  std::vector<int32_t> years;            // the sample years of the fit
  std::vector<MotionConstants> ks;       // the motion constants of each sample year
  std::vector<StarEntry> stars;          // the stars with their fitted records
  std::vector<int16_t> table;            // the catalog's words
  int32_t sun_word = 0;                  // word index of the Sun's record
  LineList lines;                        // the constellation line list
  std::ostringstream cat, lin, lay;      // star_catalog.cpp, constellation_lines.cpp, the layout
};
CatalogRun run;  // the one run

// The sources: the stars of bsc5.dat with a magnitude, given parallaxes where they have none;
// the brightest STAR_COUNT of them.
bool read_sources() {
  const std::string& src = run.src;
  std::vector<BscStar>& all = run.all;
  std::vector<double>& class_magnitudes = run.class_magnitudes;
  int& faintest_v100 = run.faintest_v100;
  all = read_bsc(src + "/bsc5.dat");
  if (all.size() < size_t(STAR_COUNT)) {
    std::fprintf(stderr, "orb_catalog: only %zu stars with a magnitude\n", all.size());
    return false;
  }
  class_magnitudes = give_parallaxes(&all);

  // The brightest STAR_COUNT by V, ties by HR, then in order of right ascension (B1900).
  std::sort(all.begin(), all.end(),
            [](const BscStar& a, const BscStar& b) { return a.v100 != b.v100 ? a.v100 < b.v100 : a.hr < b.hr; });
  faintest_v100 = all[STAR_COUNT - 1].v100;
  all.resize(STAR_COUNT);
  std::sort(all.begin(), all.end(), [](const BscStar& a, const BscStar& b) {
    return a.ra1900 != b.ra1900 ? a.ra1900 < b.ra1900 : a.hr < b.hr;
  });
  return true;
}

// Each star's classes, its place of 1900 in the catalog frame and its zone; the sample years
// of the fit.
bool place_stars() {
  const std::vector<BscStar>& all = run.all;
  double(&frame)[3][3] = run.frame;
  std::vector<int32_t>& years = run.years;
  std::vector<MotionConstants>& ks = run.ks;
  std::vector<StarEntry>& stars = run.stars;
  catalog_frame(frame);
  years = sample_years();
  for (int32_t y : years) ks.push_back(compute_motion_constants(y));

  stars.resize(STAR_COUNT);
  for (int i = 0; i < STAR_COUNT; i++) {
    StarEntry& e = stars[i];
    e.src = all[i];
    e.mag = magnitude_class(e.src);
    // Classes 0..14 hold V from -1.5 up to 6.0; 15 is the long-period variables'.
    if (!long_period_variable(e.src) && (e.src.v100 < -150 || e.mag >= MAGNITUDE_VARIABLE)) {
      std::fprintf(stderr, "orb_catalog: HR %d, V %.2f, lies outside the magnitude classes\n", e.src.hr,
                   e.src.v100 / 100.0);
      return false;
    }
    e.spectral = spectral_class(e.src.sptype);
    Vec3 d = mat_vec(frame, icrs_direction(e.src, 1900.0));
    e.lon1900 = std::atan2(d.y, d.x);
    e.lat1900 = std::asin(d.z);
    e.zone = nearest_zone(d);
    e.pm_total = std::hypot(e.src.pmra, e.src.pmde);
  }
  return true;
}

// The record of each star: the best of the polynomial kinds, or a track.
void fit_records() {
  const double(&frame)[3][3] = run.frame;
  const std::vector<int32_t>& years = run.years;
  const std::vector<MotionConstants>& ks = run.ks;
  std::vector<StarEntry>& stars = run.stars;
  // The track stars: the largest proper motions, ties by HR.
  std::vector<int> by_motion(STAR_COUNT);
  for (int i = 0; i < STAR_COUNT; i++) by_motion[i] = i;
  std::sort(by_motion.begin(), by_motion.end(), [&](int a, int b) {
    if (stars[a].pm_total != stars[b].pm_total) return stars[a].pm_total > stars[b].pm_total;
    return stars[a].src.hr < stars[b].src.hr;
  });
  for (int i = 0; i < STAR_COUNT; i++) fit_star(&stars[i], false, years, ks, frame);
  // Tracks for the TRACK_STAR_COUNT fastest stars, unless the best of the other kinds beats
  // the track in both ranges.
  for (int i = 0; i < TRACK_STAR_COUNT; i++) {
    StarEntry& e = stars[by_motion[i]];
    e.fastest = true;
    StarEntry t = e;
    fit_star(&t, true, years, ks, frame);
    if (t.fit.near_max < e.fit.near_max || t.fit.far_max < e.fit.far_max) e.fit = t.fit;
  }
  // Every other star whose best record misses the far goal: the radial velocity bends its
  // motion in longitude and latitude (the sky motion speeds up or slows down), which a
  // polynomial of second order does not follow over 200000 years, while the track's table
  // follows the angle along the circle at every 20000 years. The track replaces the record
  // when it clearly helps far off and stays under a pixel near.
  for (StarEntry& e : stars) {
    if (e.fastest || e.fit.far_max <= FAR_GOAL_ARCMIN) continue;
    StarEntry t = e;
    fit_star(&t, true, years, ks, frame);
    e.track_trial = t.fit;
    const bool halves_far = t.fit.far_max < TRACK_FAR_GAIN * e.fit.far_max;
    const bool keeps_near_goal = t.fit.near_max <= NEAR_GOAL_ARCMIN;
    const bool mends_gross_far = e.fit.far_max > TRACK_GROSS_FAR_ARCMIN && t.fit.near_max <= TRACK_NEAR_LIMIT_ARCMIN;
    if (halves_far && (keeps_near_goal || mends_gross_far)) {
      e.replaced = e.fit;
      e.fit = t.fit;
    }
  }
}

// ---- Zones ----

void mark_unzoned() {
  std::vector<StarEntry>& stars = run.stars;
  // A star that leaves the neighbourhood of its zone's test point in some year is unzoned: it
  // keeps its zone, but zone culling never skips it.
  std::vector<PassConstants> zone_ks, zone_ks_2000;
  for (int32_t y = -YEAR_LIMIT; y <= YEAR_LIMIT; y += ZONE_STEP_YEARS) {
    zone_ks.push_back(compute_pass_constants(y, MODE_CHART_1));
    zone_ks_2000.push_back(compute_pass_constants(y, MODE_EQUINOX_2000));
  }
  for (StarEntry& e : stars) {
    std::vector<int16_t> rec = {static_cast<int16_t>(e.fit.kind << HEADER_KIND_SHIFT)};
    rec.insert(rec.end(), e.fit.words.begin(), e.fit.words.end());
    double own, precessed;
    zone_distance(rec, e.zone, zone_ks, zone_ks_2000, &own, &precessed);
    e.zone_distance = std::max(own, precessed);
    e.zone_own_distance = own;
    e.unzoned = e.zone_distance > ZONE_NEIGHBOURHOOD;
  }
}

// ---- The catalog table ----

bool catalog_table() {
  const std::vector<StarEntry>& stars = run.stars;
  std::ostringstream& cat = run.cat;
  std::vector<int16_t>& table = run.table;
  int32_t& sun_word = run.sun_word;
  cat << "// The star catalog, written by tools/catalog/ from data/source/bsc5.dat; do not edit.\n"
         "// Layout and fields: data/star_catalog.h.\n"
         "#include \"data/star_catalog.h\"\n\n"
         "int16_t STAR_CATALOG[STAR_CATALOG_WORDS] = {\n";
  for (int z = 0; z < ZONE_COUNT; z++) {
    const std::array<int16_t, RECORD_WORDS> point = zone_record(z);
    std::vector<int16_t> rec(point.begin(), point.end());
    cat << "    " << words_text(rec) << ",  // record " << z << ": test point of zone " << z << "\n";
    table.insert(table.end(), rec.begin(), rec.end());
  }
  for (int i = 0; i < STAR_COUNT; i++) {
    const StarEntry& e = stars[i];
    int32_t h = e.zone | (e.fit.kind << HEADER_KIND_SHIFT) | (e.mag << HEADER_MAGNITUDE_SHIFT) |
                (e.spectral << HEADER_SPECTRAL_SHIFT) | (e.unzoned ? HEADER_UNZONED : 0);
    std::vector<int16_t> rec = {static_cast<int16_t>(h)};
    rec.insert(rec.end(), e.fit.words.begin(), e.fit.words.end());
    if (int32_t(rec.size()) != catalog_record_length(rec[0])) {
      std::fprintf(stderr, "orb_catalog: record of HR %d has %zu words\n", e.src.hr, rec.size());
      return false;
    }
    if (!motion_in_range(rec.data(), YEAR_LIMIT)) {
      std::fprintf(stderr,
                   "orb_catalog: record of HR %d leaves the 32-bit range of the motion step within +-%d years\n",
                   e.src.hr, YEAR_LIMIT);
      return false;
    }
    cat << "    " << words_text(rec) << ",  // star " << i << ": HR " << e.src.hr;
    std::string name;
    for (char c : e.src.name)
      if (c != ' ' || (!name.empty() && name.back() != ' ')) name += c;
    if (!name.empty()) cat << " " << name;
    cat << ", " << KIND_NAMES[e.fit.kind] << ", zone " << e.zone << (e.unzoned ? " (unzoned)" : "") << ", magnitude "
        << e.mag << ", spectral " << e.spectral << "\n";
    table.insert(table.end(), rec.begin(), rec.end());
  }
  sun_word = static_cast<int32_t>(table.size());
  std::vector<int16_t> sun = {UNZONED_LINEAR_HEADER, 0, 0, 0, 0};
  cat << "    " << words_text(sun) << ",  // record " << CATALOG_RECORDS - 1
      << ": the Sun, its longitude rewritten before every sky pass\n"
      << "    0,  // end of the catalog\n};\n\n";
  table.insert(table.end(), sun.begin(), sun.end());
  table.push_back(0);
  cat << "const int16_t STAR_HR[STAR_COUNT + 1] = {\n";
  for (int i = 0; i <= STAR_COUNT; i++) {
    if (i % 12 == 0) cat << "    ";
    cat << (i < STAR_COUNT ? stars[i].src.hr : 0) << ",";
    cat << ((i % 12 == 11 || i == STAR_COUNT) ? "\n" : " ");
  }
  cat << "};\n";
  return true;
}

// ---- The line list ----

bool line_list_table() {
  const std::string& src = run.src;
  const std::vector<StarEntry>& stars = run.stars;
  LineList& lines = run.lines;
  std::ostringstream& lin = run.lin;
  std::map<int, int> star_of_hd;
  for (int i = 0; i < STAR_COUNT; i++)
    if (stars[i].src.hd > 0) star_of_hd[stars[i].src.hd] = i;
  lines = build_lines(src + "/clines.dat", star_of_hd);
  if (lines.words.size() > size_t(LINE_LIST_MAX_WORDS)) {
    std::fprintf(stderr, "orb_catalog: the line list needs %zu words\n", lines.words.size());
    return false;
  }
  lin << "// The constellation line list, written by tools/catalog/ from data/source/clines.dat\n"
         "// (Western figures); do not edit. Markers and reading: data/constellation_lines.h.\n"
         "#include \"data/constellation_lines.h\"\n\n"
         "const int16_t CONSTELLATION_LINES[CONSTELLATION_LINE_WORDS] = {\n";
  for (size_t f = 0; f < lines.figure_starts.size(); f++) {
    size_t a = lines.figure_starts[f];
    size_t b = f + 1 < lines.figure_starts.size() ? lines.figure_starts[f + 1] : lines.words.size();
    std::vector<int16_t> part(lines.words.begin() + a, lines.words.begin() + b);
    lin << "    // " << lines.figure_names[f] << "\n    " << words_text(part) << ",\n";
  }
  lin << "};\n";
  return true;
}

// The sizes and places that the tables fix, for data/star_catalog_layout.h.
void layout_header() {
  const std::vector<int16_t>& table = run.table;
  const int32_t sun_word = run.sun_word;
  const LineList& lines = run.lines;
  std::ostringstream& lay = run.lay;
  lay << "// Sizes and positions fixed by the generated tables, written by tools/catalog/; do not edit.\n"
         "#pragma once\n\n"
         "#include <cstdint>\n\n"
         "// Words of STAR_CATALOG, the terminating 0 included.\n"
         "constexpr int32_t STAR_CATALOG_WORDS = "
      << table.size()
      << ";\n\n"
         "// Word index of SUN_RECORD, the Sun's record (record 1647, star 1615).\n"
         "constexpr int32_t SUN_RECORD = "
      << sun_word
      << ";\n\n"
         "// Words of CONSTELLATION_LINES, the closing -3 included.\n"
         "constexpr int32_t CONSTELLATION_LINE_WORDS = "
      << lines.words.size()
      << ";\n\n"
         "// Figures of the line list, entries of CONSTELLATION_FIGURES.\n"
         "constexpr int32_t CONSTELLATION_FIGURE_COUNT = "
      << lines.figure_starts.size() << ";\n";
}

// ---- Report ----

void report() {
  const std::vector<StarEntry>& stars = run.stars;
  const std::vector<double>& class_magnitudes = run.class_magnitudes;
  const int faintest_v100 = run.faintest_v100;
  const std::vector<int16_t>& table = run.table;
  const int32_t sun_word = run.sun_word;
  const LineList& lines = run.lines;
  std::printf("orb_catalog: %d stars (V down to %.2f), %zu catalog words, Sun at word %d\n\n", STAR_COUNT,
              faintest_v100 / 100.0, table.size(), sun_word);
  int statistical = 0, statistical_moving = 0;
  for (const StarEntry& e : stars)
    if (e.src.statistical_parallax) statistical++, statistical_moving += e.pm_total > 0;
  std::printf("Parallaxes: %d stars have none above 0 in the source (%d of them with a proper motion)\n"
              "  and get the one at which their V gives the median absolute magnitude of their\n"
              "  spectral class (over the source's stars with a parallax), and no radial velocity:\n ",
              statistical, statistical_moving);
  for (size_t c = 0; c < class_magnitudes.size(); c++) std::printf(" %zu: %+.2f", c, class_magnitudes[c]);
  std::printf("\n\n");
  frame_report(stars);
  std::printf("Fit: error of the integer rule against the rigorous place, arcminutes.\n");
  std::printf("  near = years 0..4000 (every %d), far = years -100000..100000 (every %d, and near)\n", NEAR_STEP,
              FAR_STEP);
  std::printf("  median = median over the stars of each star's worst error\n");
  std::printf("  misses = stars beyond the goal, %.0f' near and %.0f' far\n", NEAR_GOAL_ARCMIN, FAR_GOAL_ARCMIN);
  std::printf("  %-21s %5s  %8s %8s %8s %6s  %8s %8s %8s %6s\n", "kind", "count", "near med", "near max", "HR",
              "misses", "far med", "far max", "HR", "misses");
  int near_misses = 0, far_misses = 0;
  for (int kind = 0; kind < 8; kind++) {
    std::vector<double> nm, fm;
    double nw = 0, fw = 0;
    int nhr = 0, fhr = 0, nmiss = 0, fmiss = 0;
    for (const StarEntry& e : stars) {
      if (e.fit.kind != kind) continue;
      nm.push_back(e.fit.near_max);
      fm.push_back(e.fit.far_max);
      if (e.fit.near_max > nw) nw = e.fit.near_max, nhr = e.src.hr;
      if (e.fit.far_max > fw) fw = e.fit.far_max, fhr = e.src.hr;
      nmiss += e.fit.near_max > NEAR_GOAL_ARCMIN;
      fmiss += e.fit.far_max > FAR_GOAL_ARCMIN;
    }
    if (nm.empty()) continue;
    std::printf("  %-21s %5zu  %8.3f %8.3f %8d %6d  %8.3f %8.2f %8d %6d\n", KIND_NAMES[kind], nm.size(), median(nm), nw,
                nhr, nmiss, median(fm), fw, fhr, fmiss);
    near_misses += nmiss;
    far_misses += fmiss;
  }
  std::printf("  %-21s %5d  %8s %8s %8s %6d  %8s %8s %8s %6d\n", "all", STAR_COUNT, "", "", "", near_misses, "", "", "",
              far_misses);
  std::vector<const StarEntry*> worst;
  for (const StarEntry& e : stars)
    if (!meets_goals(e.fit)) worst.push_back(&e);
  std::sort(worst.begin(), worst.end(),
            [](const StarEntry* a, const StarEntry* b) { return badness(a->fit) > badness(b->fit); });
  std::printf("\nTracks for stars beyond the far goal (the record replaced -> the track):\n");
  for (const StarEntry& e : stars)
    if (e.replaced.valid)
      std::printf("  HR %4d %-10s %-20s near %.2f' far %.2f'  ->  near %.2f' far %.2f'\n", e.src.hr, e.src.name.c_str(),
                  KIND_NAMES[e.replaced.kind], e.replaced.near_max, e.replaced.far_max, e.fit.near_max, e.fit.far_max);
  std::printf("\nStars missing a goal (1' near, 0.15 deg far): %zu\n", worst.size());
  for (const StarEntry* e : worst) {
    std::printf("  HR %4d %-10s %-20s pm %.3f\"/yr  near %.2f'  far %.2f'  ", e->src.hr, e->src.name.c_str(),
                KIND_NAMES[e->fit.kind], e->pm_total, e->fit.near_max, e->fit.far_max);
    const FitResult& t = e->track_trial;
    if (e->replaced.valid)
      std::printf("track for the far years\n");
    else if (e->fastest)
      std::printf("%s, one of the %d fastest\n", e->fit.kind == MOTION_TRACK ? "track" : "track lost",
                  TRACK_STAR_COUNT);
    else if (!t.valid)
      std::printf("far goal met, no track tried\n");
    else
      std::printf("track tried: near %.2f' far %.2f', %s\n", t.near_max, t.far_max,
                  t.far_max >= TRACK_FAR_GAIN * e->fit.far_max ? "far not halved"
                  : t.near_max > TRACK_NEAR_LIMIT_ARCMIN       ? "near over its limit"
                                                               : "near goal kept, far miss not gross");
  }
  std::vector<const StarEntry*> unzoned;
  double fixed_farthest = 0;
  int unzoned_own = 0;
  for (const StarEntry& e : stars) {
    if (e.unzoned) unzoned.push_back(&e);
    unzoned_own += e.zone_own_distance > ZONE_NEIGHBOURHOOD;
    fixed_farthest = std::max(fixed_farthest, separation(from_angles(e.lon1900, e.lat1900), zone_point_place(e.zone)));
  }
  std::sort(unzoned.begin(), unzoned.end(),
            [](const StarEntry* a, const StarEntry* b) { return a->zone_distance > b->zone_distance; });
  std::printf("\nZones: every place of 1900 lies within %.2f deg of its zone's test point. Unzoned, as they\n"
              "  leave the neighbourhood of %d units (%.2f deg) in some year of +-%d: %zu stars, %d of them\n"
              "  in the catalog frame, the others only after the sky pass's precession (HR, farthest in deg):\n",
              fixed_farthest / 60.0, ZONE_NEIGHBOURHOOD, ZONE_NEIGHBOURHOOD * ARCMIN_PER_BAM / 60.0, YEAR_LIMIT,
              unzoned.size(), unzoned_own);
  for (size_t i = 0; i < unzoned.size(); i++)
    std::printf("%s%5d %5.1f%s", i % 8 == 0 ? "  " : "", unzoned[i]->src.hr,
                unzoned[i]->zone_distance * ARCMIN_PER_BAM / 60.0, i % 8 == 7 || i + 1 == unzoned.size() ? "\n" : "  ");
  int mags[16] = {0}, spectral_counts[8] = {0};
  for (const StarEntry& e : stars) mags[e.mag]++, spectral_counts[e.spectral]++;
  std::printf("\nMagnitude classes:");
  for (int m = 0; m < 16; m++)
    if (mags[m]) std::printf(" %d:%d", m, mags[m]);
  std::printf("\nSpectral classes:");
  for (int s = 0; s < 8; s++) std::printf(" %d:%d", s, spectral_counts[s]);
  std::printf("\nLong-period variables (class 15):");
  for (const StarEntry& e : stars)
    if (e.mag == MAGNITUDE_VARIABLE) std::printf(" HR %d %s;", e.src.hr, e.src.name.c_str());
  std::printf("\n\nLine list: %zu words, %d figures, %d breaks, %d star entries, %d distinct stars,\n"
              "  %d strokes, %d segments (source: %d entries, %d of them catalog stars)\n",
              lines.words.size(), lines.figures, lines.breaks, lines.entries, lines.distinct, lines.strokes,
              lines.segments, lines.source_entries, lines.source_in_catalog);
}

// ---- The modern sky's tables ----
// Each star's space motion and the long-term precession (tools/catalog/modern_tables.h), with
// their report after the catalog's.
bool modern_tables() {
  std::printf("\n");
  std::vector<BscStar> catalog_stars;
  for (const StarEntry& e : run.stars) catalog_stars.push_back(e.src);
  return write_modern_tables(catalog_stars, run.dst);
}

}  // namespace

const char* const TOOL_NAME = "orb_catalog";

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orb_catalog SOURCE_DIR OUTPUT_DIR\n");
    return 2;
  }
  run.src = argv[1];
  run.dst = argv[2];
  if (!read_sources()) return 1;
  if (!place_stars()) return 1;
  fit_records();
  mark_unzoned();
  if (!catalog_table()) return 1;
  if (!line_list_table()) return 1;
  layout_header();
  write_file(run.dst + "/star_catalog.cpp", run.cat.str());
  write_file(run.dst + "/star_catalog_layout.h", run.lay.str());
  write_file(run.dst + "/constellation_lines.cpp", run.lin.str());
  write_star_names(run.all, run.src + "/IAU-CSN.txt", run.dst + "/star_names.cpp");
  write_constellation_names(run.src + "/constellations.txt", run.lines.figure_names, run.lines.figure_starts,
                            run.lines.words.size(), run.dst + "/constellation_names.cpp");
  report();
  if (!modern_tables()) return 1;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "orb_catalog: cannot write the report\n");
    return 1;
  }
  return 0;
}
