// draw_stars: the catalog's stars from the star position cache, the Sun, the horizon bar.
#include "draw/stars.h"

#include "data/display_flags.h"
#include "data/screen_layout.h"
#include "data/sky_tables.h"
#include "data/star_catalog.h"
#include "draw/bodies.h"
#include "draw/dot.h"
#include "draw/text8.h"
#include "platform/glio.h"
#include "sky/projection.h"
#include "sky/sky_globals.h"

static_assert(CATALOG_RECORDS - ZONE_COUNT <= STAR_CACHE_ENTRIES, "a star without a cache entry");

// The status panel's box, which the stars leave free: x 0..124, y 0..144 (data/screen_layout.h).
constexpr int16_t PANEL_STAR_X = PANEL_RIGHT;
constexpr int16_t PANEL_STAR_Y = STATUS_ROWS_BOTTOM;

// Colours (palette entries, data/sky_tables.h).
constexpr int16_t DIMMED_FAINT_COLOUR = PALETTE_GREY_VIOLET;
constexpr int16_t SUN_DISC_COLOUR = PALETTE_WHITE;
constexpr int16_t HORIZON_BAR_COLOUR = PALETTE_DARK_BLUE;
constexpr int16_t COMPASS_COLOUR = PALETTE_WHITE;

constexpr int32_t DIMMED_FAINT_CLASS = 11;  // dimmed stars of fainter classes turn grey-violet
constexpr int32_t DIMMED_CLASS_STEP = 2;    // dimmed stars are drawn as if this much fainter

// The horizon bar's labels: eight compass points, 45 degrees or 182 pixels apart at the
// planisphere's 45 binary-angle units a pixel. At azimuth 0 label k (COMPASS_LABELS[k mod 8])
// starts at x = 182 k - 1140, so that the ninth, "N" again, sits at 316, its middle on the
// screen's middle column; the view azimuth shifts them all by azimuth / 45.
constexpr int16_t COMPASS_STEP_PIXELS = 182;
constexpr int16_t COMPASS_FIRST_X = -1140;
constexpr int16_t PLANISPHERE_UNITS_PER_PIXEL = PLANISPHERE_SCALE;
constexpr int16_t COMPASS_LABELS_DRAWN = 16;  // two rounds of the eight points at the most
constexpr int16_t COMPASS_POINTS = 8;

static void draw_horizon_bar(int16_t azimuth) {
  glio_line(0, HORIZON_BAR_TOP, SCREEN_LAST_X, SCREEN_LAST_Y, HORIZON_BAR_COLOUR, GLIO_SHAPE_FILLED,
            GLIO_SWITCH_STYLE, HORIZON_BAR_COLOUR);
  int16_t shift = static_cast<int16_t>(azimuth / PLANISPHERE_UNITS_PER_PIXEL);  // cut toward zero
  for (int16_t k = 0; k < COMPASS_LABELS_DRAWN; ++k) {
    int16_t x = static_cast<int16_t>(COMPASS_STEP_PIXELS * k + COMPASS_FIRST_X - shift);
    if (x > COMPASS_LABEL_X_MAX) break;
    if (x >= 0) draw_text8(COMPASS_LABELS[k % COMPASS_POINTS], x, COMPASS_LABEL_Y, COMPASS_COLOUR);
  }
}

int16_t star_dot_size(int16_t header, int16_t x, int16_t y, int16_t shade_half, int16_t flags) {
  const bool planisphere = is_planisphere(flags);
  const bool dimmed = planisphere && !(flags & FLAG_CONSTELLATIONS);
  const int16_t y_limit = planisphere ? STAR_Y_LIMIT_PLANISPHERE : STAR_Y_LIMIT_CHART;
  const int32_t m = header_magnitude(header);
  const int16_t size = DOT_SIZE[dimmed ? m + DIMMED_CLASS_STEP : m];
  if (x >= HIDDEN_X_LIMIT) return STAR_NOT_DRAWN;
  if (x <= PANEL_STAR_X && y <= PANEL_STAR_Y) return STAR_NOT_DRAWN;
  if (x <= 0 || x >= SCREEN_LAST_X || y <= 0 || y >= y_limit) return STAR_NOT_DRAWN;
  const int16_t d = static_cast<int16_t>(size - shade_half);
  return d < 0 || d >= DOT_SIZES ? STAR_NOT_DRAWN : d;
}

bool sun_disc_drawn(int16_t x, int16_t y) { return disc_drawn(x, y); }

int16_t star_dot[SUN_STAR];

void draw_stars(int16_t shade_half, int16_t flags, int16_t azimuth) {
  const bool dimmed = is_planisphere(flags) && !(flags & FLAG_CONSTELLATIONS);
  int16_t x = HIDDEN_X, y = 0;
  int32_t n = 0;
  for (int32_t w = FIRST_STAR_WORD; STAR_CATALOG[w] != 0;
       w += catalog_record_length(STAR_CATALOG[w]), ++n) {
    const int16_t header = STAR_CATALOG[w];
    x = star_x[n];
    y = star_y[n];
    const int16_t d = star_dot_size(header, x, y, shade_half, flags);
    if (n < SUN_STAR) star_dot[n] = d;
    if (d == STAR_NOT_DRAWN) continue;
    const int32_t m = header_magnitude(header);
    const int16_t colour = dimmed && m > DIMMED_FAINT_CLASS ? DIMMED_FAINT_COLOUR
                                                            : CLASS_COLOUR[header_spectral(header)];
    plot_dot(x, y, colour, d);
  }
  // The last record walked is the Sun.
  if (sun_disc_drawn(x, y))
    glio_circle(x, y, SUN_DISC_RADIUS, SUN_DISC_RADIUS, SUN_DISC_COLOUR, GLIO_CIRCLE_FILL, 0, 0, 0,
                0, SUN_DISC_COLOUR);
  draw_bodies(shade_half, flags);  // the modern sky's Moon and planets; none in the original
  if (is_planisphere(flags)) draw_horizon_bar(azimuth);
}
