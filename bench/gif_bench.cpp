// The cost of making one frame of an animated GIF, page by page, on the pages of the README's
// three animations (docs/*.gif, read back with giflib and encoded again as they were shown):
// the median, the 90th percentile and the worst page in processor time, and the bytes a frame.
//
//   taskset -c 2 build/orb_bench --benchmark_filter=Gif
//
// The goal is a median under 4 ms a page on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/host/files/gif_file.h"
#include "tests/platform/host/gif_frames.h"

namespace {

const std::string DOCS = ORB_DOCS_DIR;

// The thread's processor time in milliseconds: a page's cost without the time other processes
// of a busy machine take.
double cpu_ms() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_GifPages(benchmark::State& state, const char* name) {
  GifFrames g = read_gif_frames(DOCS + "/" + name);
  if (!g.error.empty() || g.pictures.empty()) {
    state.SkipWithError(g.error.empty() ? "no frames" : g.error.c_str());
    return;
  }
  std::vector<double> ms;
  double bytes = 0;
  for (auto _ : state) {
    gif_begin();
    for (const std::vector<uint8_t>& page : g.pictures) {
      double start = cpu_ms();
      GifBytes b = gif_frame(page.data(), 4);
      ms.push_back(cpu_ms() - start);
      bytes += static_cast<double>(b.size);
    }
    gif_end();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["pages"] = static_cast<double>(g.pictures.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["worst_ms"] = ms.back();
  state.counters["bytes_a_frame"] = bytes / static_cast<double>(ms.size());
  state.SetItemsProcessed(static_cast<int64_t>(ms.size()));  // pages
}

// The same pages with both forms of every frame encoded: how often the form judged by its
// runs was the larger one.
void BM_GifJudgement(benchmark::State& state, const char* name) {
  GifFrames g = read_gif_frames(DOCS + "/" + name);
  if (!g.error.empty() || g.pictures.empty()) {
    state.SkipWithError(g.error.empty() ? "no frames" : g.error.c_str());
    return;
  }
  gif_compare_always = true;
  for (auto _ : state) {
    gif_begin();
    for (const std::vector<uint8_t>& page : g.pictures) gif_frame(page.data(), 4);
    gif_end();
  }
  gif_compare_always = false;
  state.counters["compared"] = static_cast<double>(gif_choices.compared);
  state.counters["misjudged"] = static_cast<double>(gif_choices.misjudged);
}

BENCHMARK_CAPTURE(BM_GifPages, pole_precession, "pole_precession.gif")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_GifPages, big_dipper, "big_dipper.gif")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_GifPages, night, "night.gif")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_GifJudgement, pole_precession, "pole_precession.gif")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GifJudgement, big_dipper, "big_dipper.gif")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GifJudgement, night, "night.gif")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
