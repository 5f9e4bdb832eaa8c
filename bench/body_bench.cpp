// The bodies' own computation of one frame of the modern sky (sky/body_places.h): the Earth,
// the true Sun, the Moon (twice, for its light time) and the five planets (three times each,
// for theirs), from the precession frame of the date.
//
//   build/orb_bench --benchmark_filter=Body
//
// As a star chart gives it (the Moon from the Earth's centre) and as a planisphere does (the
// Moon seen from the observer's place). The date is 10 May 1993, 21:30 TT.
#include <benchmark/benchmark.h>

#include "sky/body_places.h"
#include "sky/modern_sky.h"

namespace {

constexpr double TT_DAYS = -2426.60417;  // 1993-05-10 21:30 TT from J2000.0
constexpr double EPOCH = 2000.0 + TT_DAYS / 365.25;

void BM_BodyPlaces(benchmark::State& state, bool topocentric) {
  PrecessionFrame date;
  precession_frame(PRECESSION_TABLE, EPOCH, &date);
  const BodyObserver observer{0.6109, 2.5};  // 35 degrees north, a sidereal angle of 9.5h
  for (auto _ : state) {
    compute_body_places(TT_DAYS, date, topocentric ? &observer : nullptr);
    benchmark::DoNotOptimize(body_places[BODY_SATURN].of_date[0]);
    benchmark::ClobberMemory();
  }
}

// The precession frame of the date that the pass makes for them (and for the stars).
void BM_BodyPrecessionFrame(benchmark::State& state) {
  PrecessionFrame date;
  for (auto _ : state) {
    precession_frame(PRECESSION_TABLE, EPOCH, &date);
    benchmark::DoNotOptimize(date.m[0][0]);
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_BodyPlaces, geocentric, false);
BENCHMARK_CAPTURE(BM_BodyPlaces, topocentric_moon, true);
BENCHMARK(BM_BodyPrecessionFrame);
