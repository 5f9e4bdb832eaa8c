// compose_screen: one complete picture, back to front.
#include "ui/screen_composition.h"

#include "control/state/program_state.h"
#include "data/screen_layout.h"
#include "data/sky_tables.h"
#include "draw/constellations.h"
#include "draw/grid.h"
#include "draw/labels.h"
#include "draw/stars.h"
#include "draw/text8.h"
#include "platform/console.h"
#include "platform/glio.h"
#include "sky/angle.h"
#include "ui/screen_texts.h"
#include "ui/status_panel.h"
#include "ui/ui_globals.h"

// The program and its version, in the title line and the first credit line.
#define PROGRAM_NAME "ORB.EXE v" ORB_VERSION

// The two credit lines of the first picture, 8 x 8 text from x 380: at most 32 characters
// each, so that they end inside the screen.
constexpr char CREDIT_PROGRAM[] = PROGRAM_NAME " star chart";
constexpr char CREDIT_LINE[] = "Stars: Yale Bright Star Catalog";
constexpr int32_t CREDIT_MAX_CHARS = 32;
static_assert(sizeof CREDIT_PROGRAM - 1 <= CREDIT_MAX_CHARS &&
                  sizeof CREDIT_LINE - 1 <= CREDIT_MAX_CHARS,
              "a credit line runs off the screen");
constexpr int16_t CREDIT_X = 380, CREDIT_Y = 360, CREDIT_LINE_STEP = 10;
constexpr int16_t CREDIT_COLOUR = PALETTE_PALE_BLUE_WHITE;

// Text colours of the console.
constexpr int16_t TITLE_TEXT_COLOUR = CONSOLE_CYAN;
constexpr int16_t ROW_TEXT_COLOUR = CONSOLE_WHITE;

// The sky shade turns into the background colour 0xGRB: blue = shade, and above shade 5 a
// green part of shade - 5.
constexpr int16_t SHADE_GREEN_FROM = 5;
constexpr int32_t PALETTE_GREEN_SHIFT = 8;
constexpr int16_t BACKGROUND_ENTRY = 0;

// The status panel's frame (data/screen_layout.h): a colour-1 box in a colour-7 outline, a
// rule under the title row and one over the strip of four step buttons, whose cells the short
// rules divide.
constexpr int16_t FRAME_COLOUR = PALETTE_WHITE;
constexpr int16_t PANEL_INTERIOR = PALETTE_DARK_BLUE;

// BUTTON_GLYPHS: three closed outlines of four points, drawn as listed (two small
// left-pointing triangles in the first cell, a wide one in the second) and mirrored about the
// panel's middle (x' = 126 - x) for the two right cells.
struct GlyphPoint {
  int16_t x, y;
};
constexpr int32_t GLYPHS = 3, GLYPH_POINTS = 4;
constexpr GlyphPoint BUTTON_GLYPHS[GLYPHS][GLYPH_POINTS] = {
    {{8, 136}, {15, 131}, {15, 141}, {8, 136}},
    {{17, 136}, {24, 131}, {24, 141}, {17, 136}},
    {{42, 136}, {54, 131}, {54, 141}, {42, 136}},
};
constexpr int16_t GLYPH_MIRROR_SUM = 126;

static void solid_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  glio_line(x1, y1, x2, y2, FRAME_COLOUR, GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
}

static void draw_panel_frame() {
  glio_line(0, 0, PANEL_RIGHT, PANEL_BOTTOM, FRAME_COLOUR, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE,
            PANEL_INTERIOR);
  solid_line(0, PANEL_STEP_RULE_Y, PANEL_RIGHT, PANEL_STEP_RULE_Y);
  solid_line(0, PANEL_TITLE_RULE_Y, PANEL_RIGHT, PANEL_TITLE_RULE_Y);
  for (int16_t x : STEP_CELL_RULE_X) solid_line(x, PANEL_STEP_RULE_Y, x, PANEL_BOTTOM);
}

// Each glyph as four solid lines: point 1 to itself (a dot), then 1 to 2, 2 to 3, 3 to 4.
static void draw_button_glyphs() {
  for (int mirrored = 0; mirrored < 2; ++mirrored)
    for (const auto& glyph : BUTTON_GLYPHS) {
      GlyphPoint from = glyph[0];
      if (mirrored) from.x = static_cast<int16_t>(GLYPH_MIRROR_SUM - from.x);
      solid_line(from.x, from.y, from.x, from.y);
      for (int32_t p = 1; p < GLYPH_POINTS; ++p) {
        GlyphPoint to = glyph[p];
        if (mirrored) to.x = static_cast<int16_t>(GLYPH_MIRROR_SUM - to.x);
        solid_line(from.x, from.y, to.x, to.y);
        from = to;
      }
    }
}

// The names on the chart, clear of the panel's box and of the first picture's credit.
static void draw_picture_labels(int16_t sky_shade) {
  const ProgramState& s = program_state;
  LabelBox keep_free[2] = {{0, 0, PANEL_RIGHT + 1, PANEL_BOTTOM + 1}, {}};
  int32_t keep = 1;
  if (credit_pending != 0)
    keep_free[keep++] = LabelBox{
        CREDIT_X, CREDIT_Y, static_cast<int16_t>(CREDIT_X + CREDIT_MAX_CHARS * TEXT8_ADVANCE - 1),
        static_cast<int16_t>(CREDIT_Y + 2 * CREDIT_LINE_STEP - 1)};
  draw_labels(static_cast<int16_t>(sky_shade / 2), lo16(s.display_flags), keep_free, keep);
}

void compose_screen(int16_t sky_shade, int16_t clear) {
  const ProgramState& s = program_state;
  if (clear == 1) {
    glio_cls();
    credit_shown = 0;
  }
  if (s.display_flags & FLAG_GRID) draw_grid();
  // A sky brighter than night leaves the constellation lines out, whatever the flag says.
  if ((s.display_flags & FLAG_CONSTELLATIONS) && sky_shade == 0) draw_constellations();
  draw_stars(static_cast<int16_t>(sky_shade / 2), lo16(s.display_flags), lo16(s.view_azimuth));
  if (labels_shown)
    draw_picture_labels(sky_shade);
  else
    placed_label_count = 0;

  int16_t green =
      sky_shade > SHADE_GREEN_FROM ? static_cast<int16_t>(sky_shade - SHADE_GREEN_FROM) : 0;
  glio_palette(BACKGROUND_ENTRY, static_cast<int16_t>((green << PALETTE_GREEN_SHIFT) + sky_shade));

  console_printf("\x1B[01;01H\x1B[3%dm%s %s", TITLE_TEXT_COLOUR, screen_text(TEXT_TITLE_MARK),
                 PROGRAM_NAME);
  bool chart = !is_planisphere(s.display_flags);
  draw_status_row(STATUS_ROW_YEAR, ROW_TEXT_COLOUR, s.year);
  draw_status_row(STATUS_ROW_DATE, ROW_TEXT_COLOUR, s.minute_of_year);
  draw_status_row(STATUS_ROW_TIME, ROW_TEXT_COLOUR, s.minute_of_year);
  draw_status_row(STATUS_ROW_STEP, ROW_TEXT_COLOUR, s.time_step);
  draw_status_row(STATUS_ROW_MODE, ROW_TEXT_COLOUR, s.display_flags);
  draw_status_row(STATUS_ROW_RA_AZIMUTH, ROW_TEXT_COLOUR, chart ? s.chart_ra : s.view_azimuth);
  draw_status_row(STATUS_ROW_DEC_LATITUDE, ROW_TEXT_COLOUR, chart ? s.chart_dec : s.latitude);

  draw_panel_frame();
  draw_button_glyphs();

  if (credit_pending != 0) {
    credit_pending = 0;
    credit_shown = 1;
    draw_text8(CREDIT_PROGRAM, CREDIT_X, CREDIT_Y, CREDIT_COLOUR);
    draw_text8(CREDIT_LINE, CREDIT_X, CREDIT_Y + CREDIT_LINE_STEP, CREDIT_COLOUR);
  }
}
