// The display flags: the bits of the state record's display_flags (control/state/program_state.h)
// that choose the display mode and the layers shown.
//
// Read by the program control, which sets them from the command line and the Mode menu, by
// the panels, which show them, and by the sky drawing, which draws by them.
#pragma once

#include <cstdint>

// ---- Display flags (display_flags) ----
constexpr int32_t FLAG_MODE = 0x003;            // display mode 0..3 (MODE_* below)
constexpr int32_t FLAG_GRID = 0x010;            // coordinate grid (経緯線) shown
constexpr int32_t FLAG_CONSTELLATIONS = 0x040;  // constellation lines (星座) shown
constexpr int32_t FLAG_TRACE = 0x100;    // trace (ﾄﾚｰｽ): running frames drawn over the last
constexpr int32_t FLAG_RUNNING = 0x200;  // time stepping started from the step buttons
// The bits the command line and the Mode menu can set: mode, grid, constellations, trace.
constexpr int32_t FLAG_PERSISTENT_MASK = 0x153;
// display_flags AND this clears FLAG_RUNNING (every click handled in the input wait does).
constexpr int32_t FLAG_CLEAR_RUNNING = 0x1FF;

// ---- Display modes (display_flags & FLAG_MODE) ----
constexpr int32_t MODE_CHART_1 = 0;        // 星図１: star chart, equinox of date
constexpr int32_t MODE_CHART_2 = 1;        // 星図２: star chart, equinox of 2000
constexpr int32_t MODE_PLANISPHERE_1 = 2;  // 早見盤１: planisphere with the twilight sky shade
constexpr int32_t MODE_PLANISPHERE_2 = 3;  // 早見盤２: planisphere
constexpr int32_t MODE_FAMILY_PLANISPHERE = 2;  // mode bit set in both planisphere modes

// True in the planisphere modes, whose view is given by latitude, view_azimuth and the time;
// false in the star-chart modes, whose view is given by chart_ra and chart_dec.
constexpr bool is_planisphere(int32_t flags) { return (flags & MODE_FAMILY_PLANISPHERE) != 0; }
