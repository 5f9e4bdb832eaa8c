// One sky pass over the real catalog (the original's and the modern sky's) and one graticule
// pass, beside a reference that does the
// same work per star in double precision with <cmath>: the motion by the record's rule, the
// precession to the date, the four turns into the view, the azimuthal equidistant projection,
// the same zone culling and cache rule.
//
//   build/orb_bench --benchmark_filter=Pass
//
// Items are catalog records (1648 a pass: the 32 zone test points, the stars and the Sun) or
// graticule points (32 test points and 408 grid points), so items_per_second compares per
// record.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "control/sky_instant.h"
#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "data/catalog_format.h"
#include "data/star_catalog.h"
#include "sky/angle.h"
#include "sky/graticule_pass.h"
#include "sky/modern_sky.h"
#include "sky/precession.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/time_scales.h"
#include "sky/zone_culling.h"

namespace {

constexpr double RAD_PER_UNIT = PI / 32768.0;  // radians of one binary-angle unit

// The views of a typical frame, as the main loop hands them over: star chart 1 of 1993 on
// R.A. 18200, Dec. -3640; planisphere 1 of 1993 at 1 January 0:00, latitude 35, looking south.
typedef SkyView View;
const View CHART =
    sky_view(ProgramState{1993, 0, 5, 18200, -3640, 0, 0, MODE_CHART_1, NO_PENDING, 1});
const View PLANISPHERE =
    sky_view(ProgramState{1993, 0, 5, 0, 0, 32760, 6370, MODE_PLANISPHERE_1, NO_PENDING, 1});

void BM_SkyPass(benchmark::State& state, const View v) {
  for (auto _ : state) {
    sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
    benchmark::DoNotOptimize(star_x[0]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CATALOG_RECORDS);
}

// The modern sky's pass (sky/modern_sky.h) for the same views: every star computed, none
// zone-culled. Its goal: at most twice the time of the original's pass.
void BM_ModernSkyPass(benchmark::State& state, const View v) {
  for (auto _ : state) {
    modern_sky_pass(instant_at_epoch(v.year), v.tilt, v.hour, v.pole, v.azimuth, v.mode);
    benchmark::DoNotOptimize(star_x[0]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CATALOG_RECORDS);
}

void BM_GraticulePass(benchmark::State& state, const View v) {
  sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  for (auto _ : state) {
    graticule_pass(v.mode);
    benchmark::DoNotOptimize(grid_x[0]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (ZONE_COUNT + GRID_POINTS));
}

// ---- The double-precision reference ---------------------------------------------------------

// The four turns of a pass as one 3 x 3 matrix, rows giving the view X, Y, Z of an input
// direction: the way a double-precision program would turn a star.
struct Matrix {
  double m[3][3];
};

// The turn by angle e about axis (0 X, 1 Y, 2 Z), moving the vector by minus e as the
// integer turns do, applied after the matrix a.
Matrix then_turn(const Matrix& a, int axis, double e) {
  const int p = (axis + 1) % 3, q = (axis + 2) % 3;  // the plane of the turn, p toward q
  const double s = std::sin(e), c = std::cos(e);
  Matrix r = a;
  for (int j = 0; j < 3; ++j) {
    r.m[p][j] = c * a.m[p][j] + s * a.m[q][j];
    r.m[q][j] = c * a.m[q][j] - s * a.m[p][j];
  }
  return r;
}

// The reference's pass constants and view, all in radians.
struct Reference {
  double year, year_sq, track_step, track_fraction;
  double prec_lon, prec_tilt, prec_node;
  Matrix view;  // catalog frame to the view frame
  bool planisphere;
  double scale;  // radians a pixel
  double centre_y;
};

// Ecliptic turn (about X; none when tilt is 0), hour (about Z), pole (about Y: z toward x),
// azimuth (about X, planispheres only).
Matrix view_matrix(double tilt, const View& v, bool planisphere) {
  Matrix m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  if (tilt != 0.0) m = then_turn(m, 0, tilt);
  m = then_turn(m, 2, v.hour);
  m = then_turn(m, 1, v.pole);
  if (planisphere) m = then_turn(m, 0, v.azimuth);
  return m;
}

Reference reference_for(const View& v) {
  const PassConstants k = compute_pass_constants(v.year, v.mode);  // a few doubles a pass
  Reference r;
  r.year = k.motion.year;
  r.year_sq = k.motion.year_sq;
  r.track_step = k.motion.track_step;
  r.track_fraction = k.motion.track_fraction / 65536.0;
  r.prec_lon = (k.prec_lon + 32768) * (2 * PI / 65535.0);
  r.prec_tilt = k.prec_tilt * (2 * PI / 131072.0);
  r.prec_node = (k.prec_node + 32768) * (2 * PI / 65535.0);
  r.planisphere = (v.mode & 2) != 0;
  r.view = view_matrix(v.tilt, v, r.planisphere);
  r.scale = (r.planisphere ? 45 : 28) * RAD_PER_UNIT;
  r.centre_y = r.planisphere ? 384 : 200;
  return r;
}

// The record's place in radians of the 1900 ecliptic, by its rule; false for the unused kind.
bool reference_motion(const Reference& r, const int16_t* rec, double* lon, double* lat) {
  const int kind = header_kind(rec[0]);
  const bool accel = (rec[0] & HEADER_ACCEL_BIT) != 0;
  const double t = r.year / 65536.0, t2 = r.year_sq / 65536.0;
  switch (kind) {
    case MOTION_LINEAR:
    case MOTION_QUADRATIC:
      *lon = (rec[1] + rec[3] * t + (accel ? rec[5] * t2 : 0.0)) * RAD_PER_UNIT;
      *lat = (rec[2] + rec[4] * t + (accel ? rec[6] * t2 : 0.0)) * RAD_PER_UNIT;
      return true;
    case MOTION_TRACK: {
      const int16_t* table = rec + TRACK_TABLE_WORD;
      const int j = static_cast<int>(r.track_step);
      const double along = (table[j] + (table[j + 1] - table[j]) * r.track_fraction) * RAD_PER_UNIT;
      const double a = along + rec[TRACK_ARG0_WORD] * RAD_PER_UNIT,
                   b = rec[TRACK_INCL_WORD] * RAD_PER_UNIT;
      *lon =
          std::atan2(std::sin(a) * std::cos(b), std::cos(a)) + rec[TRACK_NODE_WORD] * RAD_PER_UNIT;
      *lat = std::asin(std::sin(a) * std::sin(b));
      return true;
    }
    case MOTION_UNUSED: return false;
    default: {  // the polar kinds: a map around an ecliptic pole
      const double px = rec[1] + rec[3] * t + (accel ? rec[5] * t2 : 0.0);
      const double py = rec[2] + rec[4] * t + (accel ? rec[6] * t2 : 0.0);
      *lon = std::atan2(py, px);
      const double from_pole = std::hypot(px, py) * RAD_PER_UNIT;
      *lat = kind < MOTION_POLAR_SOUTH ? PI / 2 - from_pole : from_pole - PI / 2;
      return true;
    }
  }
}

// Precession to the date, rotation into the view and projection; false when culled.
bool reference_place(const Reference& r, double lon, double lat, bool precessed, bool cull,
                     double* sx, double* sy) {
  if (precessed) {
    const double u = r.prec_node + lon;
    const double tilt_lat = r.prec_tilt * std::sin(u);
    lon += r.prec_lon - 2 * std::tan(lat) * r.prec_tilt * std::cos(u);
    lat += tilt_lat;
  }
  const double k = std::cos(lat);
  const double d[3] = {std::cos(lon) * k, std::sin(lon) * k, std::sin(lat)};
  const auto& m = r.view.m;
  const double x = m[0][0] * d[0] + m[0][1] * d[1] + m[0][2] * d[2];
  const double y = m[1][0] * d[0] + m[1][1] * d[1] + m[1][2] * d[2];
  const double z = m[2][0] * d[0] + m[2][1] * d[1] + m[2][2] * d[2];
  if (cull && (r.planisphere ? (x < -0.30518 || z < -0.67139) : z < 0.30518)) return false;
  const double rho = std::sqrt(x * x + y * y);
  const double from_centre = std::acos(std::fmax(-1.0, std::fmin(1.0, z)));
  const double f = rho > 0 ? from_centre / (rho * r.scale) : 0.0;
  *sx = 320 + y * f;
  *sy = from_centre > 2.8762 ? -1000 : r.centre_y - x * f;
  return true;
}

int16_t ref_star_x[STAR_CACHE_ENTRIES], ref_star_y[STAR_CACHE_ENTRIES];
bool ref_zone_hidden[SKY_ZONES];

// The whole pass: zone test points first, then every star and the Sun.
void reference_pass(const Reference& r, bool zone_culling) {
  int n = 0;
  for (int w = 0; STAR_CATALOG[w] != 0; w += catalog_record_length(STAR_CATALOG[w]), ++n) {
    const int16_t* rec = &STAR_CATALOG[w];
    const bool test_point = n < ZONE_COUNT;
    double lon, lat, x = 0, y = -1000;
    const bool skipped =
        zone_culling && !(rec[0] & HEADER_UNZONED) && ref_zone_hidden[header_zone(rec[0])];
    bool placed = false;
    if (!skipped && reference_motion(r, rec, &lon, &lat)) {
      const bool sun = STAR_CATALOG[w + catalog_record_length(rec[0])] == 0;
      placed = reference_place(r, lon, lat, !sun, !test_point, &x, &y);
    }
    if (test_point) {
      const double from = r.planisphere ? -171 : -240, x_to = r.planisphere ? 810 : 880,
                   y_to = r.planisphere ? 560 : 630;
      ref_zone_hidden[n] = !(x >= from && x <= x_to && y >= from && y <= y_to);
      continue;
    }
    const bool kept = placed && x > -50 && x < 690 && y > -50 && y < 450;
    ref_star_x[n - ZONE_COUNT] = kept ? static_cast<int16_t>(x) : HIDDEN_X;
    ref_star_y[n - ZONE_COUNT] = static_cast<int16_t>(y);
  }
}

void BM_SkyPassDouble(benchmark::State& state, const View v, bool zone_culling) {
  for (auto _ : state) {
    reference_pass(reference_for(v), zone_culling);
    benchmark::DoNotOptimize(ref_star_x[0]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CATALOG_RECORDS);
}

int16_t ref_grid_x[GRID_POINTS], ref_grid_y[GRID_POINTS];

void BM_GraticulePassDouble(benchmark::State& state, const View v) {
  Reference r = reference_for(v);
  r.view = view_matrix(0.0, v, r.planisphere);  // grid points are already equatorial
  for (auto _ : state) {
    for (int n = 0; n < ZONE_COUNT; ++n) {
      double x = 0, y = -1000;
      reference_place(r, STAR_CATALOG[n * RECORD_WORDS + 1] * RAD_PER_UNIT,
                      STAR_CATALOG[n * RECORD_WORDS + 2] * RAD_PER_UNIT, false, false, &x, &y);
      const double from = r.planisphere ? -230 : -171, x_to = r.planisphere ? 870 : 810,
                   y_to = r.planisphere ? 630 : 560;
      ref_zone_hidden[n] = !(x >= from && x <= x_to && y >= from && y <= y_to);
    }
    for (int k = 0; k < GRID_POINTS; ++k) {
      double x = 16384, y = 16384;
      if (!ref_zone_hidden[GRID_ZONE_TABLE[k]] &&
          !reference_place(r, (k % GRID_COLUMNS) * 15 * PI / 180,
                           (8 - k / GRID_COLUMNS) * 10 * PI / 180, false, true, &x, &y))
        x = 0, y = -1000;
      ref_grid_x[k] = static_cast<int16_t>(x);
      ref_grid_y[k] = static_cast<int16_t>(y);
    }
    benchmark::DoNotOptimize(ref_grid_x[0]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (ZONE_COUNT + GRID_POINTS));
}

// The instant of a frame (control/sky_instant.h), which the main loop makes for the modern
// pass and its planispheres' turn: the Julian dates, delta T and the sidereal angle of a
// clock time, at 1993 (IAU 2006) and at -50000 (the long-term rule); with no zone.
void BM_SkyInstant(benchmark::State& state, int32_t year) {
  const ProgramState s{
      year, 187050, 5, 0, 0, 32760, 6370, MODE_PLANISPHERE_1, NO_PENDING, 1, CALENDAR_GREGORIAN};
  for (auto _ : state) {
    const SkyInstant in = sky_instant(s);
    benchmark::DoNotOptimize(in.sidereal);
  }
}

BENCHMARK_CAPTURE(BM_SkyInstant, year_1993, 1993);
BENCHMARK_CAPTURE(BM_SkyInstant, year_minus_50000, -50000);
BENCHMARK_CAPTURE(BM_SkyPass, chart, CHART);
BENCHMARK_CAPTURE(BM_ModernSkyPass, chart, CHART);
BENCHMARK_CAPTURE(BM_SkyPassDouble, chart, CHART, true);
BENCHMARK_CAPTURE(BM_SkyPassDouble, chart_every_star, CHART, false);
BENCHMARK_CAPTURE(BM_SkyPass, planisphere, PLANISPHERE);
BENCHMARK_CAPTURE(BM_ModernSkyPass, planisphere, PLANISPHERE);
BENCHMARK_CAPTURE(BM_SkyPassDouble, planisphere, PLANISPHERE, true);
BENCHMARK_CAPTURE(BM_SkyPassDouble, planisphere_every_star, PLANISPHERE, false);
BENCHMARK_CAPTURE(BM_GraticulePass, chart, CHART);
BENCHMARK_CAPTURE(BM_GraticulePassDouble, chart, CHART);
BENCHMARK_CAPTURE(BM_GraticulePass, planisphere, PLANISPHERE);
BENCHMARK_CAPTURE(BM_GraticulePassDouble, planisphere, PLANISPHERE);

}  // namespace
