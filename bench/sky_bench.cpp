// Cost per call of the fixed-point functions and of project_to_screen, beside a reference that
// does the same projection in double precision with <cmath> on the same inputs.
//
//   build/orb_bench                      all measurements
//   build/orb_bench --benchmark_filter=Project
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "sky/projection.h"
#include "sky/rotation.h"
#include "sky/sky_globals.h"
#include "sky/trig.h"

namespace {

constexpr int N = 1024;  // inputs per batch; every batch is walked once per iteration
constexpr double UNIT_TO_RAD = PI / 32768.0;

uint32_t lcg(uint32_t& s) { return s = s * 1664525u + 1013904223u; }

// ---- The fixed-point functions -------------------------------------------------------------

void BM_fx_sin(benchmark::State& state) {
  std::array<bangle_t, N> in{};
  uint32_t s = 1;
  for (auto& a : in) a = lo16(static_cast<int32_t>(lcg(s) >> 16));
  for (auto _ : state)
    for (bangle_t a : in) benchmark::DoNotOptimize(fx_sin(a));
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_fx_sin);

void BM_fx_atan2(benchmark::State& state) {
  std::array<int32_t, 2 * N> in{};
  uint32_t s = 2;
  for (auto& v : in) v = static_cast<int32_t>(lcg(s) >> 16) - 32768;
  for (auto _ : state)
    for (int i = 0; i < N; ++i) benchmark::DoNotOptimize(fx_atan2(in[2 * i], in[2 * i + 1]));
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_fx_atan2);

void BM_fx_asin(benchmark::State& state) {
  std::array<int16_t, N> in{};
  uint32_t s = 3;
  for (auto& v : in) v = lo16(static_cast<int32_t>(lcg(s) >> 17) - 16384);
  for (auto _ : state)
    for (int16_t v : in) benchmark::DoNotOptimize(fx_asin(v));
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_fx_asin);

void BM_fx_isqrt(benchmark::State& state) {
  std::array<uint32_t, N> in{};
  uint32_t s = 4;
  for (auto& v : in) v = lcg(s) >> 2;
  for (auto _ : state)
    for (uint32_t v : in) benchmark::DoNotOptimize(fx_isqrt(v));
  state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_fx_isqrt);

// ---- The projection ------------------------------------------------------------------------

// View turns of a typical frame: the ecliptic turn, and a chart centre or an observer.
struct View {
  bangle_t ecliptic, hour, pole, azimuth;
  int16_t flags;
};
constexpr View CHART{-4277, -14568, -20023, 0, 0};
constexpr View PLANISPHERE{-4277, 18431, -6369, -32756, PROJ_PLANISPHERE};

struct Point {
  bangle_t lon, lat;
};

enum class Branch { near, far, whole_sky };

// N points of the view: not culled and taking the near branch (Z >= 15000) or the far branch,
// or spread evenly over the whole sky as a sky pass meets them, culled ones included.
std::array<Point, N> points_for(const View& v, Branch branch) {
  std::array<Point, N> pts{};
  set_view_rotation(v.ecliptic, v.hour, v.pole, v.azimuth);
  uint32_t s = 11 + static_cast<uint32_t>(branch);
  for (int i = 0; i < N;) {
    const bangle_t lon = lo16(static_cast<int32_t>(lcg(s) >> 16));
    const double sin_lat = (static_cast<int32_t>(lcg(s) >> 16) - 32768) / 32768.0;  // even in area
    const Point p{lon, lo16(static_cast<int32_t>(std::asin(sin_lat) / UNIT_TO_RAD))};
    if (branch == Branch::whole_sky) {
      pts[i++] = p;
      continue;
    }
    int16_t y = 0;
    project_to_screen(p.lon, p.lat, v.flags, &y);
    if (y == OFF_CHART_Y) continue;
    const int16_t z = view_vector.z;
    if ((z >= 15000) == (branch == Branch::near)) pts[i++] = p;
  }
  return pts;
}

void BM_Project(benchmark::State& state, const View v, Branch branch) {
  const auto pts = points_for(v, branch);
  set_view_rotation(v.ecliptic, v.hour, v.pole, v.azimuth);
  for (auto _ : state)
    for (const Point& p : pts) {
      int16_t y;
      benchmark::DoNotOptimize(project_to_screen(p.lon, p.lat, v.flags, &y));
      benchmark::DoNotOptimize(y);
    }
  state.SetItemsProcessed(state.iterations() * N);
}

// The same projection in double precision: the direction vector, the four turns, the same
// culling, the azimuthal equidistant mapping and the same scales.
struct DoubleTurn {
  double s, c;
};
struct DoubleView {
  DoubleTurn ecliptic, hour, pole, azimuth;
  bool planisphere;
};

inline void turn(const DoubleTurn& t, double& a, double& b) {
  const double na = t.c * a + t.s * b, nb = t.c * b - t.s * a;
  a = na;
  b = nb;
}

inline int project_double(const DoubleView& v, double lon, double lat, int* y_out) {
  const double k = std::cos(lat);
  double x = std::cos(lon) * k, y = std::sin(lon) * k, z = std::sin(lat);
  turn(v.ecliptic, y, z);
  turn(v.hour, x, y);
  turn(v.pole, z, x);
  if (v.planisphere) turn(v.azimuth, y, z);
  const bool culled = v.planisphere ? (x < -0.30518 || z < -0.67139) : z < 0.30518;
  if (culled) {
    *y_out = -1000;
    return 0;
  }
  const double rho = std::sqrt(x * x + y * y);
  const double theta = std::atan2(rho, z);  // angle from +Z, radians
  const double f = rho > 0 ? theta / rho : 0.0;
  const double u = y * f, w = -x * f;
  const double scale = (v.planisphere ? 45.0 : 28.0) * UNIT_TO_RAD;
  if (v.planisphere) {
    *y_out = theta > 2.8762 ? -1000 : static_cast<int>(w / scale) + 384;
    return static_cast<int>(u / scale) + 320;
  }
  *y_out = theta > 2.8762 ? -1000 : static_cast<int>(w / scale) + 200;
  return static_cast<int>(u / scale) + 320;
}

void BM_ProjectDouble(benchmark::State& state, const View v, Branch branch) {
  const auto pts = points_for(v, branch);
  auto pair = [](bangle_t a) {
    return DoubleTurn{std::sin(a * UNIT_TO_RAD), std::cos(a * UNIT_TO_RAD)};
  };
  const DoubleView dv{pair(v.ecliptic), pair(v.hour), pair(v.pole), pair(v.azimuth),
                      (v.flags & PROJ_PLANISPHERE) != 0};
  std::array<double, 2 * N> rad{};
  for (int i = 0; i < N; ++i) {
    rad[2 * i] = pts[i].lon * UNIT_TO_RAD;
    rad[2 * i + 1] = pts[i].lat * UNIT_TO_RAD;
  }
  for (auto _ : state)
    for (int i = 0; i < N; ++i) {
      int y;
      benchmark::DoNotOptimize(project_double(dv, rad[2 * i], rad[2 * i + 1], &y));
      benchmark::DoNotOptimize(y);
    }
  state.SetItemsProcessed(state.iterations() * N);
}

BENCHMARK_CAPTURE(BM_Project, chart_near, CHART, Branch::near);
BENCHMARK_CAPTURE(BM_ProjectDouble, chart_near, CHART, Branch::near);
BENCHMARK_CAPTURE(BM_Project, chart_far, CHART, Branch::far);
BENCHMARK_CAPTURE(BM_ProjectDouble, chart_far, CHART, Branch::far);
BENCHMARK_CAPTURE(BM_Project, chart_whole_sky, CHART, Branch::whole_sky);
BENCHMARK_CAPTURE(BM_ProjectDouble, chart_whole_sky, CHART, Branch::whole_sky);
BENCHMARK_CAPTURE(BM_Project, planisphere_near, PLANISPHERE, Branch::near);
BENCHMARK_CAPTURE(BM_ProjectDouble, planisphere_near, PLANISPHERE, Branch::near);
BENCHMARK_CAPTURE(BM_Project, planisphere_far, PLANISPHERE, Branch::far);
BENCHMARK_CAPTURE(BM_ProjectDouble, planisphere_far, PLANISPHERE, Branch::far);
BENCHMARK_CAPTURE(BM_Project, planisphere_whole_sky, PLANISPHERE, Branch::whole_sky);
BENCHMARK_CAPTURE(BM_ProjectDouble, planisphere_whole_sky, PLANISPHERE, Branch::whole_sky);

}  // namespace
