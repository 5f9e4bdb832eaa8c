// The machine's character fonts, converted from GNU Unifont's Japanese variant when the
// program is built (tools/font_convert.cpp writes the tables; platform/CMakeLists.txt runs it).
//
// Read by the text screen's composition and by the graphic text routine (platform/ctool_text.h).
#pragma once

#include <cstdint>

constexpr int FONT_ANK_CODES = 256;     // one-cell codes 00h..FFh
constexpr int FONT_ANK_ROWS = 16;       // 8 x 16: one byte a row, bit 7 the leftmost pixel
constexpr int FONT_ASCII_FIRST = 0x20;  // the one-cell codes that have a glyph: ASCII 20h..7Eh
constexpr int FONT_ASCII_LAST = 0x7E;   // as U+0020..U+007E,
constexpr int FONT_KANA_FIRST = 0xA1;   // and half-width katakana A1h..DFh
constexpr int FONT_KANA_LAST = 0xDF;    // as U+FF61..U+FF9F
constexpr int FONT_KANA_UNICODE_FIRST = 0xFF61;  // the Unicode character of code A1h
constexpr int FONT_JIS_FIRST = 0x21;             // JIS X 0208 rows and cells run 21h..7Eh
constexpr int FONT_JIS_LAST = 0x7E;
constexpr int FONT_JIS_SPAN = FONT_JIS_LAST - FONT_JIS_FIRST + 1;  // 94
constexpr int FONT_JIS_CODES = FONT_JIS_SPAN * FONT_JIS_SPAN;      // 8836 codes 2121h..7E7Eh
// The JIS rows whose glyphs a build carries. The page (the web build, whose toolchain file
// defines ORB_FONT_PAGE) carries rows 21h..4Fh only, the symbols, the kana and the first-level
// kanji, and shows the codes beyond blank: the second-level kanji would add 108 KB to the
// page's download, and the program's texts use none of them (tests/ui/shift_jis_texts_test.cpp
// holds them to these rows). The other builds carry every row.
constexpr int FONT_JIS_PAGE_ROW_LAST = 0x4F;
#ifdef ORB_FONT_PAGE
constexpr int FONT_JIS_CARRIED_ROW_LAST = FONT_JIS_PAGE_ROW_LAST;
#else
constexpr int FONT_JIS_CARRIED_ROW_LAST = FONT_JIS_LAST;
#endif
// The codes of the carried rows, 2121h up to the last cell of FONT_JIS_CARRIED_ROW_LAST.
constexpr int FONT_KANJI_CODES = (FONT_JIS_CARRIED_ROW_LAST - FONT_JIS_FIRST + 1) * FONT_JIS_SPAN;
constexpr int FONT_KANJI_ROWS = 16;  // 16 x 16: two bytes a row, left byte first
constexpr int FONT_KANJI_BYTES = 2 * FONT_KANJI_ROWS;

// The index of JIS code (j1 << 8 | j2) in the kanji tables, 94 * (j1 - 21h) + (j2 - 21h), or
// -1 for a code outside 2121h..7E7Eh (a row or cell outside 21h..7Eh).
constexpr int font_jis_index(uint16_t jis) {
  int j1 = jis >> 8, j2 = jis & 0xFF;
  if (j1 < FONT_JIS_FIRST || j1 > FONT_JIS_LAST || j2 < FONT_JIS_FIRST || j2 > FONT_JIS_LAST)
    return -1;
  return (j1 - FONT_JIS_FIRST) * FONT_JIS_SPAN + (j2 - FONT_JIS_FIRST);
}

// 8 x 16 glyphs: ASCII 20h..7Eh and half-width katakana A1h..DFh; every other code blank.
extern const uint8_t FONT_ANK[FONT_ANK_CODES][FONT_ANK_ROWS];
// 16 x 16 glyphs of the carried JIS X 0208 rows by font_jis_index; codes without a character
// blank. Glyphs that Unifont draws 8 wide are stretched to 16.
extern const uint8_t FONT_KANJI[FONT_KANJI_CODES][FONT_KANJI_BYTES];
// The Unicode character of each JIS X 0208 code by font_jis_index; 0 for codes without one.
extern const uint16_t FONT_KANJI_UNICODE[FONT_JIS_CODES];

// The glyph of JIS code (j1 << 8 | j2): blank beyond the carried rows, null for a code outside
// 2121h..7E7Eh.
const uint8_t* font_kanji_glyph(uint16_t jis);

// The Unicode character of JIS code (j1 << 8 | j2); 0 for a code outside 2121h..7E7Eh or one
// without a character.
uint16_t font_kanji_unicode(uint16_t jis);

// The JIS code of the Shift-JIS pair (lead, trail); the result is outside 2121h..7E7Eh when
// the pair is not a JIS X 0208 code.
uint16_t font_sjis_to_jis(uint8_t lead, uint8_t trail);
