// The GLIO graphics driver: screen set-up, palette, clear, points, lines, boxes and circles
// on the drawing page, clipped to the screen.
#include "platform/glio.h"

#include "platform/graphics_memory.h"
#include "platform/machine.h"
#include "platform/machine_io.h"

#include <cstring>

constexpr int DIGITAL_COLOURS = 8;              // palette indexes glio_palette accepts: 0..7
constexpr uint8_t COLOUR_MASK = 0x0F;           // a colour number has one bit a plane
constexpr int STYLE_BITS = 16;                  // a line style repeats every 16 pixels
constexpr uint16_t STYLE_FIRST_BIT = 0x8000;    // the style bit of a line's first pixel
constexpr uint16_t BOX_INTERIOR_MASK = 0x00FF;  // a filled box's interior colour: low byte of style

static uint8_t colour_number(int16_t colour) { return static_cast<uint8_t>(colour & COLOUR_MASK); }

static void clear_page(int page) {
  std::memset(graphics.plane[page], 0, sizeof graphics.plane[page]);
}

int16_t glio_open() {
  for (int page = 0; page < GVRAM_PAGES; ++page) clear_page(page);
  graphics.display_page = 0;
  graphics.drawing_page = 0;
  glio_state.open = true;
  host_show_page();
  return 0;
}

void glio_screen(int16_t mode, int16_t, int16_t, int16_t) { glio_state.screen_mode = mode; }

void glio_color(int16_t background, int16_t, int16_t foreground, int16_t palette_mode) {
  glio_state.background = background;
  glio_state.foreground = foreground;
  glio_state.palette_mode = palette_mode;
}

void glio_palette(int16_t index, int16_t colour) {
  uint16_t grb = static_cast<uint16_t>(colour);
  if (index < 0 || index >= DIGITAL_COLOURS || grb >= PALETTE_COLOUR_LIMIT) return;
  graphics.palette[index] = grb;
  graphics.palette[index + DIGITAL_COLOURS] = grb;
}

void glio_cls() { clear_page(graphics.drawing_page); }

void glio_pset(int16_t x, int16_t y, int16_t colour) {
  gvram_put_pixel(x, y, colour_number(colour));
}

// ---- Lines ----------------------------------------------------------------------------
//
// Pixel i = 0..n of a line whose longer axis spans n pixels lies at
//   major = major1 + major_step * i
//   minor = minor1 + minor_step * k(i),  k(i) = floor((2 i a + n) / 2n),  a = minor span,
// the pixel nearest the exact line with a tie going away from the first end. k is
// non-decreasing in i, so the pixels inside the screen are one run of i, found by bisection;
// only that run is walked, and i keeps counting from the first end, which fixes the style's
// phase whatever is clipped.

struct LineAxes {
  int32_t major1, minor1;          // first end on the two axes
  int32_t major_step, minor_step;  // +1 or -1
  int32_t n, a;                    // spans along the major and minor axes, n >= a >= 0
  int32_t major_max, minor_max;    // last screen pixel on each axis
  bool x_major;
};

static int32_t minor_offset(const LineAxes& l, int32_t i) {
  if (l.n == 0) return 0;
  return static_cast<int32_t>((2 * int64_t(i) * l.a + l.n) / (2 * int64_t(l.n)));
}

// Range [*lo, *hi] of i whose offset c1 + step * i lies in 0..max; empty when *lo > *hi.
static void axis_range(int32_t c1, int32_t step, int32_t max, int32_t* lo, int32_t* hi) {
  if (step > 0) {
    *lo = -c1;
    *hi = max - c1;
  } else {
    *lo = c1 - max;
    *hi = c1;
  }
}

// First i in [lo, hi] with minor_offset(i) >= k, or hi + 1 when there is none.
static int32_t first_at_least(const LineAxes& l, int32_t lo, int32_t hi, int32_t k) {
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    if (minor_offset(l, mid) >= k)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return lo;
}

static void draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour, bool styled,
                      uint16_t style) {
  int32_t dx = x2 - x1, dy = y2 - y1;
  int32_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  int32_t x_step = dx < 0 ? -1 : 1, y_step = dy < 0 ? -1 : 1;
  const LineAxes l =
      adx >= ady ? LineAxes{x1, y1, x_step, y_step, adx, ady, SCREEN_W - 1, SCREEN_H - 1, true}
                 : LineAxes{y1, x1, y_step, x_step, ady, adx, SCREEN_H - 1, SCREEN_W - 1, false};
  int32_t lo = 0, hi = l.n, a_lo, a_hi;
  axis_range(l.major1, l.major_step, l.major_max, &a_lo, &a_hi);
  if (a_lo > lo) lo = a_lo;
  if (a_hi < hi) hi = a_hi;
  if (lo > hi) return;
  int32_t k_lo, k_hi;
  axis_range(l.minor1, l.minor_step, l.minor_max, &k_lo, &k_hi);
  int32_t first = first_at_least(l, lo, hi, k_lo);
  int32_t last = first_at_least(l, lo, hi, k_hi + 1) - 1;
  for (int32_t i = first; i <= last; ++i) {
    if (styled && !(style & (STYLE_FIRST_BIT >> (i % STYLE_BITS)))) continue;
    int32_t major = l.major1 + l.major_step * i;
    int32_t minor = l.minor1 + l.minor_step * minor_offset(l, i);
    if (l.x_major)
      gvram_put_pixel(major, minor, colour);
    else
      gvram_put_pixel(minor, major, colour);
  }
}

// The rectangle with corners (x1, y1), (x2, y2): all of it in colour, or with interior its
// outline in colour and the rest in interior_colour.
static void draw_filled_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour,
                            bool with_interior, uint8_t interior_colour) {
  int32_t left = x1 < x2 ? x1 : x2, right = x1 < x2 ? x2 : x1;
  int32_t top = y1 < y2 ? y1 : y2, bottom = y1 < y2 ? y2 : y1;
  int32_t row_first = top < 0 ? 0 : top, row_last = bottom >= SCREEN_H ? SCREEN_H - 1 : bottom;
  for (int32_t y = row_first; y <= row_last; ++y) {
    if (!with_interior || y == top || y == bottom || right - left < 2) {
      gvram_fill_span(y, left, right, colour);
      continue;
    }
    gvram_put_pixel(left, y, colour);
    gvram_fill_span(y, left + 1, right - 1, interior_colour);
    gvram_put_pixel(right, y, colour);
  }
}

void glio_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t shape,
               int16_t line_switch, uint16_t style) {
  uint8_t c = colour_number(colour);
  bool styled = line_switch == GLIO_SWITCH_STYLE;
  switch (shape) {
    case GLIO_SHAPE_LINE: draw_line(x1, y1, x2, y2, c, styled, style); break;
    case GLIO_SHAPE_BOX:
      draw_line(x1, y1, x2, y1, c, styled, style);
      draw_line(x2, y1, x2, y2, c, styled, style);
      draw_line(x2, y2, x1, y2, c, styled, style);
      draw_line(x1, y2, x1, y1, c, styled, style);
      break;
    case GLIO_SHAPE_FILLED:
      draw_filled_box(x1, y1, x2, y2, c, styled,
                      static_cast<uint8_t>(style & BOX_INTERIOR_MASK & COLOUR_MASK));
      break;
    default: break;  // no other shape
  }
}

// ---- Circles --------------------------------------------------------------------------

// Largest w with w * w <= v.
static int64_t isqrt(uint64_t v) {
  uint64_t r = 0, bit = uint64_t(1) << 62;
  while (bit > v) bit >>= 2;
  while (bit) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<int64_t>(r);
}

struct Ellipse {
  int64_t rx, ry;  // radii, both above 0
  int64_t bound;   // rx² ry² + rx ry (rx + ry) / 2
};

// Half-width of row dy of the ellipse's pixel set, or -1 when the row has none.
static int64_t half_width(const Ellipse& e, int64_t dy) {
  if (dy < -e.ry || dy > e.ry) return -1;
  int64_t rest = e.bound - dy * dy * e.rx * e.rx;
  if (rest < 0) return -1;
  return isqrt(static_cast<uint64_t>(rest / (e.ry * e.ry)));
}

void glio_circle(int16_t x, int16_t y, int16_t rx, int16_t ry, int16_t colour, int16_t mode,
                 int16_t, int16_t, int16_t, int16_t, int16_t fill_colour) {
  uint8_t outline = colour_number(colour), fill = colour_number(fill_colour);
  bool filled = mode & GLIO_CIRCLE_FILL;
  int32_t arx = rx < 0 ? -int32_t(rx) : rx, ary = ry < 0 ? -int32_t(ry) : ry;
  if (arx == 0 || ary == 0) {  // a flat ellipse is all outline: a line or a point
    draw_line(x - arx, y - ary, x + arx, y + ary, outline, false, 0);
    return;
  }
  Ellipse e = {arx, ary, int64_t(arx) * arx * ary * ary + int64_t(arx) * ary * (arx + ary) / 2};
  int32_t dy_first = -ary, dy_last = ary;
  if (y + dy_first < 0) dy_first = -y;
  if (y + dy_last >= SCREEN_H) dy_last = SCREEN_H - 1 - y;
  for (int32_t dy = dy_first; dy <= dy_last; ++dy) {
    int64_t w = half_width(e, dy);
    if (w < 0) continue;
    // Pixels with |dx| <= inner have all four neighbours in the set; the rest are outline.
    int64_t inner = w - 1, up = half_width(e, dy - 1), down = half_width(e, dy + 1);
    if (up < inner) inner = up;
    if (down < inner) inner = down;
    int32_t row = y + dy;
    int32_t left = static_cast<int32_t>(x - w), right = static_cast<int32_t>(x + w);
    if (inner < 0) {
      gvram_fill_span(row, left, right, outline);
      continue;
    }
    int32_t in_left = static_cast<int32_t>(x - inner), in_right = static_cast<int32_t>(x + inner);
    gvram_fill_span(row, left, in_left - 1, outline);
    gvram_fill_span(row, in_right + 1, right, outline);
    if (filled) gvram_fill_span(row, in_left, in_right, fill);
  }
}

void glio_close() {
  for (int i = 0; i < PALETTE_ENTRIES; ++i) graphics.palette[i] = 0;
  for (int page = 0; page < GVRAM_PAGES; ++page) clear_page(page);
  graphics.display_page = 0;
  graphics.drawing_page = 0;
  glio_state.open = false;
  host_show_page();
  palette_standard();
}
