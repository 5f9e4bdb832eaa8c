// The graphic text routine: Shift-JIS text into the graphics plane with the pen rules of
// C-TOOL/98, each character drawn as the GLIO character call does.
#include "platform/ctool_text.h"

#include "platform/font_rom.h"
#include "platform/graphics_memory.h"
#include "platform/machine.h"

constexpr int16_t ANK_WIDTH = 8;     // pixels a one-cell character advances the pen
constexpr int16_t KANJI_WIDTH = 16;  // pixels a kanji advances the pen
constexpr int16_t GLYPH_HEIGHT = 16;

static bool is_lead_byte(uint8_t b) { return (b >= 0x80 && b <= 0x9F) || b >= 0xE0; }
static bool is_one_cell(uint8_t b) { return (b >= 0x20 && b <= 0x7F) || (b >= 0xA0 && b <= 0xDF); }

// The pen to x 0 of the next text line, 20 pixels down (y wraps as a 16-bit word).
static void pen_new_line() {
  glio_state.pen_x = 0;
  glio_state.pen_y = static_cast<int16_t>(glio_state.pen_y + CTOOL_LINE_STEP);
}

// The set bits of a glyph of bytes_per_row bytes a row in colour 7 at the pen; the rest stays.
static void draw_glyph(const uint8_t* rows, int bytes_per_row) {
  for (int r = 0; r < GLYPH_HEIGHT; ++r)
    for (int b = 0; b < bytes_per_row; ++b) {
      uint8_t bits = rows[r * bytes_per_row + b];
      for (int c = 0; c < PIXELS_PER_BYTE; ++c)
        if (bits & (LEFTMOST_PIXEL >> c))
          gvram_put_pixel(glio_state.pen_x + b * PIXELS_PER_BYTE + c, glio_state.pen_y + r,
                          CTOOL_TEXT_COLOUR);
    }
}

void ctool_text(int16_t x, int16_t y, const char* text) {
  if (x >= 0 && y >= 0) {
    glio_state.pen_x = x;
    glio_state.pen_y = y;
  }
  for (const uint8_t* p = reinterpret_cast<const uint8_t*>(text); *p; ++p) {
    uint8_t b = *p;
    if (b == '\n') {
      pen_new_line();
    } else if (b == '\t') {
      glio_state.pen_x = static_cast<int16_t>((glio_state.pen_x / CTOOL_TAB + 1) * CTOOL_TAB);
    } else if (is_one_cell(b)) {
      if (glio_state.pen_x > CTOOL_WRAP_X) pen_new_line();
      draw_glyph(FONT_ANK[b], 1);
      glio_state.pen_x = static_cast<int16_t>(glio_state.pen_x + ANK_WIDTH);
    } else if (is_lead_byte(b)) {
      if (!p[1]) break;  // a lead byte without its second byte ends the text
      ++p;
      if (glio_state.pen_x > CTOOL_WRAP_X_KANJI) pen_new_line();
      const uint8_t* glyph = font_kanji_glyph(font_sjis_to_jis(b, *p));
      if (glyph) draw_glyph(glyph, 2);
      glio_state.pen_x = static_cast<int16_t>(glio_state.pen_x + KANJI_WIDTH);
    }
    // other bytes below 20h are skipped
  }
}
