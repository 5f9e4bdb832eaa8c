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
  const uint8_t* a = FONT_ANK[uint8_t{'A'}];
  const uint8_t* kanji = font_kanji_glyph(0x3021);
  for (int r = 0; r < CELL_H; ++r)
    for (int c = 0; c < CELL_W; ++c) {
      int y = 2 * CELL_H + r;
      EXPECT_EQ(at(rgb, CELL_W + c, y), a[r] & 0x80 >> c ? 0xFF0000u : 0x0000FFu)
          << "A " << c << "," << r;
      for (int half = 0; half < 2; ++half)
        EXPECT_EQ(at(rgb, (2 + half) * CELL_W + c, y),
                  kanji[2 * r + half] & 0x80 >> c ? 0x00FF00u : 0x0000FFu)
            << "kanji " << half << " " << c << "," << r;
      EXPECT_EQ(at(rgb, 4 * CELL_W + c, y),
                FONT_ANK[uint8_t{'B'}][r] & 0x80 >> c ? 0x000000u : 0x0000FFu);
    }
  int green = 0;
  for (int r = 0; r < CELL_H; ++r)
    for (int c = 0; c < 2 * CELL_W; ++c)
      green += at(rgb, 2 * CELL_W + c, 2 * CELL_H + r) == 0x00FF00u;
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

// ---- The composition against a plain reference --------------------------------------------

uint32_t lcg(uint32_t& s) { return s = s * 1664525u + 1013904223u; }

// The picture pixel by pixel, as the hardware shows it: the colour number from the four plane
// bits, its palette entry as 4-bit levels times 17, then every shown text cell's glyph pixels
// (inverted when reversed) in the all-or-nothing colour of its attribute.
std::vector<uint8_t> reference_compose() {
  std::vector<uint8_t> rgb(SCREEN_RGB_BYTES);
  const int page = graphics.display_page;
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) {
      const int colour = test_pixel(page, x, y);
      const uint16_t grb = graphics.palette[colour];
      uint8_t* p = &rgb[(y * SCREEN_W + x) * RGB_BYTES];
      p[0] = static_cast<uint8_t>((grb >> 4 & 0xF) * 17);
      p[1] = static_cast<uint8_t>((grb >> 8 & 0xF) * 17);
      p[2] = static_cast<uint8_t>((grb & 0xF) * 17);
    }
  for (int cell = 0; cell < TEXT_CELLS; ++cell) {
    const uint8_t attr = text_memory.attr[cell];
    const uint16_t code = text_memory.code[cell];
    const bool reverse = attr & ATTR_REVERSE;
    if (!(attr & ATTR_SHOWN) || (code == TEXT_BLANK && !reverse)) continue;
    for (int r = 0; r < CELL_H; ++r) {
      uint8_t bits = 0;
      if (code >> 8 == 0) {
        bits = FONT_ANK[code][r];
      } else {
        const uint16_t jis = static_cast<uint16_t>(((code & 0x7F) + 0x20) << 8 | code >> 8);
        if (const uint8_t* glyph = font_kanji_glyph(jis))
          bits = glyph[2 * r + (code & 0x80 ? 1 : 0)];
      }
      if (reverse) bits = static_cast<uint8_t>(~bits);
      for (int c = 0; c < CELL_W; ++c) {
        if (!(bits & 0x80 >> c)) continue;
        const int x = cell % TEXT_COLUMNS * CELL_W + c, y = cell / TEXT_COLUMNS * CELL_H + r;
        uint8_t* p = &rgb[(y * SCREEN_W + x) * RGB_BYTES];
        p[0] = attr & ATTR_RED ? 255 : 0;
        p[1] = attr & ATTR_GREEN ? 255 : 0;
        p[2] = attr & ATTR_BLUE ? 255 : 0;
      }
    }
  }
  return rgb;
}

// Random pages (sparse, dense and solid), palettes, page registers and text cells of every
// kind: ASCII, katakana, codes without a glyph, kanji halves with and without a glyph,
// shown, secret and reversed, in every colour.
TEST(Compose, MatchesThePlainReferenceOnRandomScreens) {
  uint32_t s = 12;
  for (int round = 0; round < 24; ++round) {
    test_host_reset();
    const int density = round % 4;  // 0 sparse, 1 half, 2 dense, 3 solid
    for (auto& page : graphics.plane)
      for (auto& plane : page)
        for (uint8_t& b : plane) {
          const uint8_t r = static_cast<uint8_t>(lcg(s) >> 24);
          b = density == 0 ? (r < 8 ? r : 0) : density == 1 ? r : density == 2 ? (r | 0x5A) : 0xFF;
        }
    for (uint16_t& entry : graphics.palette) entry = static_cast<uint16_t>(lcg(s) >> 20);
    graphics.display_page = static_cast<uint8_t>(round & 1);
    for (int cell = 0; cell < TEXT_CELLS; ++cell) {
      const uint32_t r = lcg(s);
      switch (r >> 29) {
        case 0:
        case 1: text_memory.code[cell] = TEXT_BLANK; break;
        case 2: text_memory.code[cell] = static_cast<uint16_t>(0x21 + (r >> 8) % 0x5E); break;
        case 3: text_memory.code[cell] = static_cast<uint16_t>(0xA1 + (r >> 8) % 0x3F); break;
        case 4: text_memory.code[cell] = static_cast<uint16_t>((r >> 8) & 0xFF); break;
        default: text_memory.code[cell] = static_cast<uint16_t>(r >> 8); break;  // kanji halves
      }
      text_memory.attr[cell] = static_cast<uint8_t>(lcg(s) >> 24);
    }
    const std::vector<uint8_t> want = reference_compose(), got = compose();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
      ASSERT_EQ(got[i], want[i]) << "round " << round << ", pixel " << i / RGB_BYTES % SCREEN_W
                                 << "," << i / RGB_BYTES / SCREEN_W << " byte " << i % RGB_BYTES;
  }
}

}  // namespace
