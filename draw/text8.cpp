// draw_text8: BIOS 8 x 8 patterns into the graphics plane, pixel by pixel.
#include "draw/text8.h"

#include "draw/dot.h"
#include "platform/bios_font.h"
#include "platform/graphics_memory.h"
#include "sky/angle.h"

constexpr int32_t PATTERN_ROWS_AT =
    BIOS_FONT_BUFFER_BYTES - BIOS_FONT_ROWS;  // after the size bytes

void draw_text8(const char* text, int16_t x, int16_t y, int16_t colour) {
  for (int32_t i = 0; i < TEXT8_MAX_CHARS && text[i] != 0; ++i) {
    uint8_t pattern[BIOS_FONT_BUFFER_BYTES];
    // The BIOS takes the character code as a word: the byte sign-extended, as the original
    // passed it.
    bios_font_read(static_cast<uint16_t>(static_cast<int8_t>(text[i])), pattern);
    for (int32_t r = 0; r < BIOS_FONT_ROWS; ++r) {
      uint8_t bits = pattern[PATTERN_ROWS_AT + r];
      for (int32_t c = 0; c < PIXELS_PER_BYTE; ++c)
        if (bits & (LEFTMOST_PIXEL >> c))
          plot_dot(lo16(x + TEXT8_ADVANCE * i + c), lo16(y + r), colour, DOT_PIXEL);
    }
  }
}
