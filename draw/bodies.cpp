// draw_bodies: the Moon and the planets of the modern sky (see draw/bodies.h).
#include "draw/bodies.h"

#include <cmath>

#include "data/display_flags.h"
#include "data/screen_layout.h"
#include "data/sky_tables.h"
#include "data/star_catalog.h"
#include "draw/dot.h"
#include "draw/sky_bounds.h"
#include "platform/glio.h"
#include "sky/body_places.h"
#include "sky/sky_globals.h"

namespace {

constexpr int16_t PLANET_COLOUR = PALETTE_PINK;  // no star has it: planets stand out
constexpr int16_t MOON_LIT_COLOUR = PALETTE_WHITE;
constexpr int16_t MOON_DARK_COLOUR = PALETTE_GREY_VIOLET;
// A pixel belongs to the disc when its squared distance from the centre is at most this
// (radius + 1/2, squared and rounded down).
constexpr int32_t MOON_DISC_SQUARED = 30;
// The magnitude class of a magnitude, as the catalog counts it (data/catalog_format.h):
// class k holds magnitudes k/2 - 1.5 up to k/2 - 1.0.
constexpr double CLASS_OFFSET = 1.5, CLASSES_PER_MAGNITUDE = 2.0;
constexpr int32_t BRIGHTEST_CLASS = 0, FAINTEST_CLASS = 14;

int32_t magnitude_class(double v) {
  const double k = std::floor((v + CLASS_OFFSET) * CLASSES_PER_MAGNITUDE);
  if (!(k > BRIGHTEST_CLASS)) return BRIGHTEST_CLASS;
  return k > FAINTEST_CLASS ? FAINTEST_CLASS : static_cast<int32_t>(k);
}

bool moon_drawn(int16_t x, int16_t y) { return x < HIDDEN_X_LIMIT && disc_drawn(x, y); }

void draw_moon(int16_t cx, int16_t cy, int16_t flags) {
  const BodyPlace& m = body_places[BODY_MOON];
  const double lx = moon_limb_dx, ly = moon_limb_dy;
  const double n = std::hypot(lx, ly);
  const double si = std::sin(m.phase_angle), ci = std::cos(m.phase_angle);
  const int16_t y_end = is_planisphere(flags) ? HORIZON_BAR_TOP : SCREEN_H;
  const double r = std::sqrt(static_cast<double>(MOON_DISC_SQUARED));
  for (int16_t dy = -MOON_DISC_RADIUS; dy <= MOON_DISC_RADIUS; dy++)
    for (int16_t dx = -MOON_DISC_RADIUS; dx <= MOON_DISC_RADIUS; dx++) {
      if (dx * dx + dy * dy > MOON_DISC_SQUARED) continue;
      const int16_t x = static_cast<int16_t>(cx + dx), y = static_cast<int16_t>(cy + dy);
      if (x < 0 || x > SCREEN_LAST_X || y < 0 || y >= y_end) continue;
      bool lit = m.illuminated >= 0.5;
      if (n > 0) {
        // The disc as a sphere seen from the front, the Sun at the phase angle behind the
        // viewer toward the bright limb: lit where the surface faces the Sun.
        const double u = (dx * lx + dy * ly) / (n * r), v = (dy * lx - dx * ly) / (n * r);
        const double w2 = 1.0 - u * u - v * v;
        const double w = w2 > 0 ? std::sqrt(w2) : 0.0;
        lit = u * si + w * ci > 0;
      }
      glio_pset(x, y, lit ? MOON_LIT_COLOUR : MOON_DARK_COLOUR);
    }
}

}  // namespace

int16_t body_dot_size(int32_t body, int16_t shade_half, int16_t flags) {
  const int16_t x = body_x[body], y = body_y[body];
  if (body == BODY_MOON) return moon_drawn(x, y) ? MOON_DISC_RADIUS : BODY_NOT_DRAWN;
  const bool planisphere = is_planisphere(flags);
  const int16_t y_limit = planisphere ? STAR_Y_LIMIT_PLANISPHERE : STAR_Y_LIMIT_CHART;
  if (x >= HIDDEN_X_LIMIT) return BODY_NOT_DRAWN;
  if (x <= PANEL_RIGHT && y <= STATUS_ROWS_BOTTOM) return BODY_NOT_DRAWN;
  if (x <= 0 || x >= SCREEN_LAST_X || y <= 0 || y >= y_limit) return BODY_NOT_DRAWN;
  const int16_t d =
      static_cast<int16_t>(DOT_SIZE[magnitude_class(body_places[body].magnitude)] - shade_half);
  return d < 0 || d >= DOT_SIZES ? BODY_NOT_DRAWN : d;
}

void draw_bodies(int16_t shade_half, int16_t flags) {
  for (int32_t b = BODY_MERCURY; b < BODY_COUNT; b++) {
    const int16_t d = body_dot_size(b, shade_half, flags);
    if (d != BODY_NOT_DRAWN) plot_dot(body_x[b], body_y[b], PLANET_COLOUR, d);
  }
  if (body_dot_size(BODY_MOON, shade_half, flags) != BODY_NOT_DRAWN)
    draw_moon(body_x[BODY_MOON], body_y[BODY_MOON], flags);
}
