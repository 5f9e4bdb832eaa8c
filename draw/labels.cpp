// The names on the chart (see draw/labels.h).
#include "draw/labels.h"

#include <cstring>

#include "data/constellation_lines.h"
#include "data/constellation_names.h"
#include "data/display_flags.h"
#include "data/sky_tables.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "draw/bodies.h"
#include "draw/dot.h"
#include "draw/stars.h"
#include "platform/font_rom.h"
#include "sky/body_names.h"
#include "sky/sky_globals.h"

PlacedLabel placed_labels[LABELS_MAX];
int32_t placed_label_count;

namespace {

constexpr int16_t STAR_GAP = 4;  // pixels between a star's place and its name

// The keep-free boxes of this picture and the screen's usable part.
const LabelBox* keep_boxes;
int32_t keep_count;
int16_t usable_bottom;  // the last row a name may use

// The named stars drawn in this picture, brightest first (insertion sort; a few hundred).
int16_t named_stars[STAR_COUNT];
int32_t named_count;

bool overlaps(const LabelBox& a, const LabelBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool free_place(const LabelBox& box) {
  if (box.left < 0 || box.top < 0 || box.right > SCREEN_LAST_X || box.bottom > usable_bottom)
    return false;
  for (int32_t i = 0; i < keep_count; ++i)
    if (overlaps(box, keep_boxes[i])) return false;
  for (int32_t i = 0; i < placed_label_count; ++i)
    if (overlaps(box, placed_labels[i].box)) return false;
  return true;
}

LabelBox box_at(int32_t x, int32_t y, int32_t chars) {
  return LabelBox{static_cast<int16_t>(x), static_cast<int16_t>(y),
                  static_cast<int16_t>(x + chars * LABEL_GLYPH_W - 1),
                  static_cast<int16_t>(y + LABEL_GLYPH_H - 1)};
}

int32_t text_chars(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

void place(const LabelBox& box, LabelKind kind, int32_t index, const LabelBox& figure,
           const char* text, int16_t colour) {
  placed_labels[placed_label_count++] = PlacedLabel{box, kind, static_cast<int16_t>(index), figure};
  draw_text16(text, box.left, box.top, colour);
}

void label_star(int32_t star) {
  if (placed_label_count >= LABELS_MAX) return;
  const char* name = STAR_NAMES[star].proper;
  const int32_t n = text_chars(name);
  const int32_t x = star_x[star], y = star_y[star];
  const int32_t w = n * LABEL_GLYPH_W, h = LABEL_GLYPH_H;
  const LabelBox candidates[] = {
      box_at(x + STAR_GAP + 1, y - h / 2, n),  // right of the dot
      box_at(x - STAR_GAP - w, y - h / 2, n),  // left of it
      box_at(x - w / 2, y - STAR_GAP - h, n),  // above
      box_at(x - w / 2, y + STAR_GAP + 1, n),  // below
  };
  for (const LabelBox& box : candidates) {
    if (!free_place(box)) continue;
    place(box, LABEL_STAR, star, LabelBox{}, name, LABEL_STAR_COLOUR);
    return;
  }
}

// Whether the picture just drawn shows star 0..SUN_STAR - 1 (draw_stars's star_dot).
bool drawn(int32_t star) { return star < star_cache_count && star_dot[star] != STAR_NOT_DRAWN; }

// The stars draw_stars drew that carry an IAU name, brightest first; the Sun is not named.
void collect_named_stars() {
  named_count = 0;
  for (int16_t star = 0; star < SUN_STAR; ++star) {
    if (STAR_NAMES[star].proper[0] == 0 || STAR_NAMES[star].v_centi > LABEL_STAR_V_CENTI_MAX)
      continue;
    if (!drawn(star)) continue;
    int32_t at = named_count++;
    while (at > 0 && STAR_NAMES[named_stars[at - 1]].v_centi > STAR_NAMES[star].v_centi) {
      named_stars[at] = named_stars[at - 1];
      --at;
    }
    named_stars[at] = star;
  }
}

// The Moon and the planets the picture draws (the modern sky's), by their English names,
// beside their dots or the Moon's disc.
void label_bodies(int16_t shade_half, int16_t flags) {
  for (int32_t b = 0; b < BODY_COUNT && placed_label_count < LABELS_MAX; ++b) {
    if (body_dot_size(b, shade_half, flags) == BODY_NOT_DRAWN) continue;
    const char* name = BODY_NAMES[b];
    const int32_t n = text_chars(name);
    const int32_t gap = b == BODY_MOON ? MOON_DISC_RADIUS + 1 : STAR_GAP;
    const int32_t x = body_x[b], y = body_y[b];
    const int32_t w = n * LABEL_GLYPH_W, h = LABEL_GLYPH_H;
    const LabelBox candidates[] = {
        box_at(x + gap + 1, y - h / 2, n),
        box_at(x - gap - w, y - h / 2, n),
        box_at(x - w / 2, y - gap - h, n),
        box_at(x - w / 2, y + gap + 1, n),
    };
    for (const LabelBox& box : candidates) {
      if (!free_place(box)) continue;
      place(box, LABEL_BODY, b, LabelBox{}, name, LABEL_BODY_COLOUR);
      break;
    }
  }
}

void label_figure(int32_t f) {
  if (placed_label_count >= LABELS_MAX) return;
  const ConstellationFigure& figure = CONSTELLATION_FIGURES[f];
  LabelBox box{SCREEN_LAST_X, SCREEN_LAST_Y, 0, 0};
  int32_t stars = 0;
  for (int32_t i = figure.first_word; i < figure.end_word; ++i) {
    const int16_t v = CONSTELLATION_LINES[i];
    if (v < 0 || v >= SUN_STAR || !drawn(v)) continue;
    ++stars;
    if (star_x[v] < box.left) box.left = star_x[v];
    if (star_x[v] > box.right) box.right = star_x[v];
    if (star_y[v] < box.top) box.top = star_y[v];
    if (star_y[v] > box.bottom) box.bottom = star_y[v];
  }
  constexpr int32_t FIGURE_STARS_MIN = 2;  // a figure is seen by at least two of its stars
  if (stars < FIGURE_STARS_MIN) return;
  const char* name = CONSTELLATIONS[figure.constellation].ank_name;
  const int32_t n = text_chars(name);
  const int32_t cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  const int32_t half_w = n * LABEL_GLYPH_W / 2, half_h = LABEL_GLYPH_H / 2;
  // The middle of the box, then shifted up and down, left and right by a name's height, as
  // far as the name's middle stays inside the box.
  const int32_t shifts[][2] = {{0, 0},
                               {0, -LABEL_GLYPH_H},
                               {0, LABEL_GLYPH_H},
                               {-LABEL_GLYPH_H, 0},
                               {LABEL_GLYPH_H, 0},
                               {0, -2 * LABEL_GLYPH_H},
                               {0, 2 * LABEL_GLYPH_H}};
  for (const auto& s : shifts) {
    const int32_t mx = cx + s[0], my = cy + s[1];
    if (mx < box.left || mx > box.right || my < box.top || my > box.bottom) continue;
    const LabelBox at = box_at(mx - half_w, my - half_h, n);
    if (!free_place(at)) continue;
    place(at, LABEL_CONSTELLATION, f, box, name, LABEL_CONSTELLATION_COLOUR);
    return;
  }
}

}  // namespace

void draw_labels(int16_t shade_half, int16_t flags, const LabelBox* keep_free,
                 int32_t keep_free_count) {
  placed_label_count = 0;
  keep_boxes = keep_free;
  keep_count = keep_free_count;
  usable_bottom = is_planisphere(flags) ? STAR_Y_LIMIT_PLANISPHERE : SCREEN_LAST_Y;
  collect_named_stars();
  int32_t next = 0;
  for (; next < named_count && STAR_NAMES[named_stars[next]].v_centi < LABEL_FIRST_RANK_V_CENTI;
       ++next)
    label_star(named_stars[next]);
  label_bodies(shade_half, flags);
  for (int32_t f = 0; f < CONSTELLATION_FIGURE_COUNT; ++f) label_figure(f);
  for (; next < named_count; ++next) label_star(named_stars[next]);
}

void draw_text16(const char* text, int16_t x, int16_t y, int16_t colour) {
  for (int32_t i = 0; text[i] != 0; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int32_t cx = x + i * LABEL_GLYPH_W;
    if (cx > SCREEN_LAST_X) return;
    if (c < FONT_ASCII_FIRST || c > FONT_ASCII_LAST) continue;
    for (int32_t r = 0; r < FONT_ANK_ROWS; ++r)
      plot_row(static_cast<int16_t>(cx), static_cast<int16_t>(y + r), FONT_ANK[c][r], colour);
  }
}
