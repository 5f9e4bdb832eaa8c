// The graphic text routine: glyphs, widths and every pen rule.
#include "platform/ctool_text.h"
#include "platform/font_rom.h"
#include "platform/glio.h"
#include "platform/machine.h"
#include "tests/platform/machine_test_host.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class CtoolText : public ::testing::Test {
 protected:
  void SetUp() override {
    test_host_reset();
    glio_line(0, 0, 639, 399, 1, GLIO_SHAPE_FILLED, GLIO_SWITCH_PLAIN);  // a background to keep
  }
  // True when the pixels of the w-wide glyph rows at (x, y) are colour 7 where set and the
  // background elsewhere.
  static bool glyph_at(int x, int y, const uint8_t* rows, int bytes_per_row) {
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 8 * bytes_per_row; ++c) {
        bool set = rows[r * bytes_per_row + c / 8] & (0x80 >> c % 8);
        if (test_pixel(0, x + c, y + r) != (set ? 7 : 1)) return false;
      }
    return true;
  }
  static int pen_x() { return glio_state.pen_x; }
  static int pen_y() { return glio_state.pen_y; }
};

TEST_F(CtoolText, CharactersAndKanjiWithTheirWidths) {
  ctool_text(100, 40, "A\xB1\x82\xA0\x42");  // A, half-width katakana a, hiragana a, B
  EXPECT_TRUE(glyph_at(100, 40, FONT_ANK[uint8_t{'A'}], 1));
  EXPECT_TRUE(glyph_at(108, 40, FONT_ANK[0xB1], 1));
  EXPECT_TRUE(glyph_at(116, 40, font_kanji_glyph(0x2422), 2)) << "82A0h is JIS 2422h";
  EXPECT_TRUE(glyph_at(132, 40, FONT_ANK[uint8_t{'B'}], 1));
  EXPECT_EQ(pen_x(), 140);
  EXPECT_EQ(pen_y(), 40);
  EXPECT_EQ(test_count(0, 0), 0) << "nothing but colour 7 is drawn";
}

TEST_F(CtoolText, ShiftJisToJis) {
  const struct {
    uint8_t lead, trail;
    uint16_t jis;
  } cases[] = {
      {0x81, 0x40, 0x2121}, {0x81, 0x7E, 0x215F}, {0x81, 0x80, 0x2160}, {0x81, 0x9E, 0x217E},
      {0x81, 0x9F, 0x2221}, {0x88, 0x9F, 0x3021}, {0x9F, 0xFC, 0x5E7E}, {0xE0, 0x40, 0x5F21},
      {0xEA, 0xA4, 0x7426}, {0x82, 0xA0, 0x2422},
  };
  for (const auto& k : cases)
    EXPECT_EQ(font_sjis_to_jis(k.lead, k.trail), k.jis) << std::hex << k.lead << k.trail;
}

TEST_F(CtoolText, NegativeCoordinatesKeepThePen) {
  ctool_text(10, 20, "A");
  ctool_text(-1, 300, "B");
  EXPECT_TRUE(glyph_at(18, 20, FONT_ANK[uint8_t{'B'}], 1));
  ctool_text(50, -1, "C");
  EXPECT_TRUE(glyph_at(26, 20, FONT_ANK[uint8_t{'C'}], 1));
  EXPECT_EQ(pen_x(), 34);
}

TEST_F(CtoolText, WrapBeyond632Or624AndControlBytes) {
  struct c {
    int16_t x, y;
    const char* text;
    int16_t glyph_x, glyph_y, pen_x, pen_y;
  } cases[] = {
      {632, 0, "A", 632, 0, 640, 0},         // fits exactly
      {633, 0, "A", 0, 20, 8, 20},           // wraps first
      {624, 0, "\x88\x9F", 624, 0, 640, 0},  // a kanji fits at 624
      {625, 0, "\x88\x9F", 0, 20, 16, 20},   // and wraps at 625
      {300, 10, "\nA", 0, 30, 8, 30},        // newline
      {10, 0, "\tA", 64, 0, 72, 0},          // tab to the next multiple of 64
      {64, 0, "\tA", 128, 0, 136, 0},
      {5, 0, "\x01\x1B\x7F\x41", 13, 0, 21, 0},  // bytes below 20h skipped; 7Fh is a character
  };
  for (const c& k : cases) {
    SetUp();
    ctool_text(k.x, k.y, k.text);
    const char* last = k.text + std::strlen(k.text) - 1;
    bool kanji = static_cast<uint8_t>(k.text[0]) == 0x88;
    const uint8_t* rows = kanji ? font_kanji_glyph(0x3021) : FONT_ANK[static_cast<uint8_t>(*last)];
    EXPECT_TRUE(glyph_at(k.glyph_x, k.glyph_y, rows, kanji ? 2 : 1))
        << "text at " << k.x << "," << k.y;
    EXPECT_EQ(pen_x(), k.pen_x) << k.x;
    EXPECT_EQ(pen_y(), k.pen_y) << k.x;
  }
}

TEST_F(CtoolText, TextAtTheEdgesStaysInsideThePage) {
  ctool_text(632, 392, "\x88\x9F\x88\x9F");  // wraps to y 412: below the screen
  ctool_text(0, 399, "WW\n");
  ctool_text(0, 32767, "M");  // the pen's y wraps past 32767 at the next line
  ctool_text(-1, -1, "\nM");
  EXPECT_EQ(pen_y(), static_cast<int16_t>(32767 + 20));
  ctool_text(20, 0, "\x82");  // a lead byte at the end of the text ends it
  EXPECT_EQ(pen_x(), 20);
}

bool inked(const uint8_t* glyph) {
  for (int i = 0; i < FONT_KANJI_BYTES; ++i)
    if (glyph[i]) return true;
  return false;
}

// The kanji font holds the carried rows and blanks the rest; its Unicode table has every row.
// 腕 (JIS 4F53h) ends the first-level kanji, 弌 (5021h) begins the second, 熙 (7426h) ends it.
TEST(FontRom, CarriedRowsHaveTheirGlyphsAndTheRestIsBlank) {
  const bool every_row = FONT_JIS_CARRIED_ROW_LAST == FONT_JIS_LAST;
  EXPECT_TRUE(every_row || FONT_JIS_CARRIED_ROW_LAST == FONT_JIS_PAGE_ROW_LAST);
  EXPECT_TRUE(inked(font_kanji_glyph(0x3021)));
  EXPECT_TRUE(inked(font_kanji_glyph(0x4F53)));
  EXPECT_EQ(inked(font_kanji_glyph(0x5021)), every_row);
  EXPECT_EQ(inked(font_kanji_glyph(0x7426)), every_row);
  EXPECT_FALSE(inked(font_kanji_glyph(0x7E7E))) << "no character";
  EXPECT_EQ(font_kanji_glyph(0x7F21), nullptr);
  EXPECT_EQ(font_kanji_unicode(0x4F53), 0x8155u);
  EXPECT_EQ(font_kanji_unicode(0x5021), 0x5F0Cu);
  EXPECT_EQ(font_kanji_unicode(0x7426), 0x7199u);
}

}  // namespace
