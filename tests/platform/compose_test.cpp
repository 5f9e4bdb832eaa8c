// What a person sees: shown page, palette, text screen in that order.
#include "platform/console.h"
#include "platform/font_rom.h"
#include "platform/glio.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/ports.h"
#include "tests/platform/machine_test_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> compose() {
  std::vector<uint8_t> rgb(SCREEN_RGB_BYTES);
  machine_compose_rgb(rgb.data());
  return rgb;
}

uint32_t at(const std::vector<uint8_t>& rgb, int x, int y) {
  const uint8_t* p = &rgb[(y * SCREEN_W + x) * RGB_BYTES];
  return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
}

TEST(Compose, ShownPageThroughThePalette) {
  test_host_reset();
  glio_palette(3, 0x8F3);  // green 8, red F, blue 3
  glio_pset(5, 6, 3);
  glio_pset(7, 6, 11);  // entry 11 = entry 3 in the eight-colour mode
  port_out(PORT_DRAWING_PAGE, 1);
  glio_pset(5, 6, 7);
  std::vector<uint8_t> rgb = compose();
  EXPECT_EQ(at(rgb, 5, 6), 0xFF8833u);
  EXPECT_EQ(at(rgb, 7, 6), 0xFF8833u);
  EXPECT_EQ(at(rgb, 6, 6), 0x000000u);
  port_out(PORT_DISPLAY_PAGE, 1);
  rgb = compose();
  EXPECT_EQ(at(rgb, 5, 6), 0xFFFFFFu);
  EXPECT_EQ(at(rgb, 7, 6), 0x000000u);
}

TEST(Compose, TextPixelsInTheirColourOverTheGraphics) {
  test_host_reset();
  glio_line(0, 0, 639, 399, 1, GLIO_SHAPE_FILLED, GLIO_SWITCH_PLAIN);  // standard blue
  console_printf("\x1b[03;02H\x1b[31mA\x1b[32m\x88\x9F\x1b[30mB");
  std::vector<uint8_t> rgb = compose();
  const uint8_t* a = FONT_ANK['A'];
  const uint8_t* kanji = font_kanji_glyph(0x3021);
  for (int r = 0; r < CELL_H; ++r)
    for (int c = 0; c < CELL_W; ++c) {
      int y = 2 * CELL_H + r;
      EXPECT_EQ(at(rgb, CELL_W + c, y), a[r] & 0x80 >> c ? 0xFF0000u : 0x0000FFu) << "A " << c << "," << r;
      for (int half = 0; half < 2; ++half)
        EXPECT_EQ(at(rgb, (2 + half) * CELL_W + c, y), kanji[2 * r + half] & 0x80 >> c ? 0x00FF00u : 0x0000FFu)
            << "kanji " << half << " " << c << "," << r;
      EXPECT_EQ(at(rgb, 4 * CELL_W + c, y), FONT_ANK['B'][r] & 0x80 >> c ? 0x000000u : 0x0000FFu);
    }
  int green = 0;
  for (int r = 0; r < CELL_H; ++r)
    for (int c = 0; c < 2 * CELL_W; ++c) green += at(rgb, 2 * CELL_W + c, 2 * CELL_H + r) == 0x00FF00u;
  EXPECT_GT(green, 30) << "the kanji is drawn, in green";
  // A character hidden by its attribute shows the graphics only.
  text_memory.attr[2 * TEXT_COLUMNS + 1] &= static_cast<uint8_t>(~ATTR_SHOWN);
  rgb = compose();
  for (int r = 0; r < CELL_H; ++r)
    for (int c = 0; c < CELL_W; ++c) EXPECT_EQ(at(rgb, CELL_W + c, 2 * CELL_H + r), 0x0000FFu);
}

TEST(Compose, KanjiHalvesShowTheirGlyphHalves) {
  test_host_reset();
  console_printf("\x82\xA0");  // あ in white on black
  std::vector<uint8_t> rgb = compose();
  const uint8_t* glyph = font_kanji_glyph(0x2422);
  int set = 0;
  for (int r = 0; r < CELL_H; ++r)
    for (int c = 0; c < 16; ++c) {
      bool on = glyph[2 * r + c / 8] & 0x80 >> c % 8;
      set += on;
      EXPECT_EQ(at(rgb, c, r), on ? 0xFFFFFFu : 0u) << c << "," << r;
    }
  EXPECT_GT(set, 20) << "the font has a glyph for it";
}

}  // namespace
