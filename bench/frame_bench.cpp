// The whole frame cycle of a continuous run, phase by phase, on the real catalog: the sky pass,
// the graticule pass, the composition of the picture into the drawing page and the text screen
// (grid and constellation lines on), and the composition of the shown page and the text screen
// into the RGB picture a person sees; then the four together; and the composition with the
// names on the chart (--labels).
//
//   taskset -c 2 build/orb_bench --benchmark_filter=Frame --benchmark_repetitions=5
//
// The goal is a whole cycle under 0.5 ms on one core (2000 frames a second headless), in the
// original sky and in the modern one.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/glio.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/ports.h"
#include "platform/program.h"
#include "sky/graticule_pass.h"
#include "sky/modern_sky.h"
#include "sky/sky_globals.h"
#include "sky/sky_pass.h"
#include "sky/time_scales.h"
#include "ui/screen_composition.h"

namespace {

constexpr int16_t DARK_SKY = 0;
constexpr int16_t CLEAR_PAGE = 1;

// A frame's display flags, with the state record below: 21:30 on 10 May 1993 in star chart 1
// centred on R.A. 18200, Dec. -3640, or in planisphere 1 at latitude 35 looking south; grid
// and constellation lines on. The sky pass gets the record's view as the main loop hands it
// over.
// The modern sky's frames are the same with its pass.
// With labels, the names on the chart are drawn too (--labels).
struct Frame {
  int32_t flags;
  ProgramSky sky;
  bool labels;
};
const Frame CHART{FLAG_GRID | FLAG_CONSTELLATIONS | MODE_CHART_1, SKY_ORIGINAL, false};
const Frame PLANISPHERE{FLAG_GRID | FLAG_CONSTELLATIONS | MODE_PLANISPHERE_1, SKY_ORIGINAL, false};
const Frame MODERN_CHART{CHART.flags, SKY_MODERN, false};
const Frame MODERN_PLANISPHERE{PLANISPHERE.flags, SKY_MODERN, false};
const Frame CHART_LABELS{CHART.flags, SKY_ORIGINAL, true};
const Frame PLANISPHERE_LABELS{PLANISPHERE.flags, SKY_ORIGINAL, true};

void pass_of(const Frame& f, const SkyView& v) {
  if (f.sky == SKY_MODERN) {
    modern_sky_pass(instant_at_epoch(v.year), v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  } else {
    sky_pass(v.year, v.tilt, v.hour, v.pole, v.azimuth, v.mode);
  }
}

uint8_t rgb[SCREEN_RGB_BYTES];

// The machine after start-up, the state record of the frame, and one frame composed so that
// every phase meets a full page and a full text screen.
void set_up(const Frame& f) {
  machine_reset();
  glio_screen(3, 0, 0, 1);
  for (int16_t i = 0; i < PALETTE_TABLE_ENTRIES; ++i) glio_palette(i, PALETTE_TABLE[i]);
  program_state = ProgramState{1993, 187050, 5, 18200, -3640, 32760, 6370, f.flags, NO_PENDING, 1};
  port_out(PORT_DRAWING_PAGE, 1);
  port_out(PORT_DISPLAY_PAGE, 1);
  const SkyView v = sky_view(program_state);
  pass_of(f, v);
  graticule_pass(v.mode);
  compose_screen(DARK_SKY, CLEAR_PAGE);
}

enum Phase { SKY_PASS = 1, GRATICULE_PASS = 2, COMPOSE_SCREEN = 4, COMPOSE_RGB = 8, WHOLE = 15 };

void BM_Frame(benchmark::State& state, const Frame f, int phases) {
  program_set_labels(f.labels);
  set_up(f);
  const SkyView v = sky_view(program_state);
  for (auto _ : state) {
    if (phases & SKY_PASS) pass_of(f, v);
    if (phases & GRATICULE_PASS) graticule_pass(v.mode);
    if (phases & COMPOSE_SCREEN) compose_screen(DARK_SKY, CLEAR_PAGE);
    if (phases & COMPOSE_RGB) machine_compose_rgb(rgb);
    benchmark::DoNotOptimize(rgb[0]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());  // frames
  program_set_labels(false);
}

BENCHMARK_CAPTURE(BM_Frame, chart_sky_pass, CHART, SKY_PASS);
BENCHMARK_CAPTURE(BM_Frame, chart_graticule_pass, CHART, GRATICULE_PASS);
BENCHMARK_CAPTURE(BM_Frame, chart_compose_screen, CHART, COMPOSE_SCREEN);
BENCHMARK_CAPTURE(BM_Frame, chart_compose_rgb, CHART, COMPOSE_RGB);
BENCHMARK_CAPTURE(BM_Frame, chart_whole_cycle, CHART, WHOLE);
BENCHMARK_CAPTURE(BM_Frame, planisphere_sky_pass, PLANISPHERE, SKY_PASS);
BENCHMARK_CAPTURE(BM_Frame, planisphere_graticule_pass, PLANISPHERE, GRATICULE_PASS);
BENCHMARK_CAPTURE(BM_Frame, planisphere_compose_screen, PLANISPHERE, COMPOSE_SCREEN);
BENCHMARK_CAPTURE(BM_Frame, planisphere_compose_rgb, PLANISPHERE, COMPOSE_RGB);
BENCHMARK_CAPTURE(BM_Frame, planisphere_whole_cycle, PLANISPHERE, WHOLE);
BENCHMARK_CAPTURE(BM_Frame, chart_compose_screen_labels, CHART_LABELS, COMPOSE_SCREEN);
BENCHMARK_CAPTURE(BM_Frame, planisphere_compose_screen_labels, PLANISPHERE_LABELS, COMPOSE_SCREEN);
BENCHMARK_CAPTURE(BM_Frame, modern_chart_sky_pass, MODERN_CHART, SKY_PASS);
BENCHMARK_CAPTURE(BM_Frame, modern_chart_whole_cycle, MODERN_CHART, WHOLE);
BENCHMARK_CAPTURE(BM_Frame, modern_planisphere_sky_pass, MODERN_PLANISPHERE, SKY_PASS);
BENCHMARK_CAPTURE(BM_Frame, modern_planisphere_whole_cycle, MODERN_PLANISPHERE, WHOLE);

}  // namespace
