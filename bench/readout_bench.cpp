// The pointer read-out the window host makes at every picture it presents: the place under the
// pointer (the inverse of the projection) and the nearest drawn star, on the real catalog,
// over the empty sky and on a star, in star chart 1 and planisphere 1; and the text of it.
//
//   build/orb_bench --benchmark_filter=Readout
#include <benchmark/benchmark.h>

#include "control/main_loop.h"
#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "platform/host/text/readout_text.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"

namespace {

constexpr int BETELGEUSE = 386;

// The state record of 21:30 on 10 May 1993 in the mode given, the sky computed.
void set_up(int32_t flags) {
  machine_reset();
  program_state = ProgramState{1993, 187050, 5, 16380, 0, 32760, 6370, flags, NO_PENDING, 1};
  quit_state = QUIT_RUNNING;
  const SkyView v = sky_view(program_state);
  sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
}

void BM_Readout(benchmark::State& state, int32_t flags, bool on_star) {
  set_up(flags);
  const int x = on_star ? star_x[BETELGEUSE] : 500, y = on_star ? star_y[BETELGEUSE] : 300;
  PointerReadout r;
  char text[READOUT_TEXT_MAX];
  for (auto _ : state) {
    program_pointer_readout(x, y, &r);
    readout_text(r, " - ", text, sizeof text);
    benchmark::DoNotOptimize(text);
  }
}

BENCHMARK_CAPTURE(BM_Readout, chart_sky, MODE_CHART_1, false);
BENCHMARK_CAPTURE(BM_Readout, chart_star, MODE_CHART_1, true);
BENCHMARK_CAPTURE(BM_Readout, planisphere_sky, MODE_PLANISPHERE_1, false);

}  // namespace
