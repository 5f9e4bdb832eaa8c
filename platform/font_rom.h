// The machine's character fonts, converted from GNU Unifont's Japanese variant when the
// program is built (tools/font_convert.cpp writes the tables; tools/fonts.cmake runs it).
//
// Read by the text screen's composition and by the graphic text routine (platform/ctool_text.h).
#pragma once

#include <cstdint>

constexpr int FONT_ANK_CODES = 256;   // one-cell codes 00h..FFh
constexpr int FONT_ANK_ROWS = 16;     // 8 x 16: one byte a row, bit 7 the leftmost pixel
constexpr int FONT_JIS_FIRST = 0x21;  // JIS X 0208 rows and cells run 21h..7Eh
constexpr int FONT_JIS_LAST = 0x7E;
constexpr int FONT_JIS_SPAN = FONT_JIS_LAST - FONT_JIS_FIRST + 1;  // 94
constexpr int FONT_KANJI_ROWS = 16;   // 16 x 16: two bytes a row, left byte first
constexpr int FONT_KANJI_BYTES = 2 * FONT_KANJI_ROWS;

// 8 x 16 glyphs: ASCII 20h..7Eh and half-width katakana A1h..DFh; every other code blank.
extern const uint8_t FONT_ANK[FONT_ANK_CODES][FONT_ANK_ROWS];
// 16 x 16 glyphs of JIS X 0208, index 94 * (j1 - 21h) + (j2 - 21h); codes without a
// character blank. Glyphs that Unifont draws 8 wide are stretched to 16.
extern const uint8_t FONT_KANJI[FONT_JIS_SPAN * FONT_JIS_SPAN][FONT_KANJI_BYTES];
// The Unicode character of each JIS X 0208 code, same index; 0 for codes without a character.
extern const uint16_t FONT_KANJI_UNICODE[FONT_JIS_SPAN * FONT_JIS_SPAN];

// The glyph of JIS code (j1 << 8 | j2), or null for a code outside 2121h..7E7Eh.
const uint8_t* font_kanji_glyph(uint16_t jis);

// The JIS code of the Shift-JIS pair (lead, trail); the result is outside 2121h..7E7Eh when
// the pair is not a JIS X 0208 code.
uint16_t font_sjis_to_jis(uint8_t lead, uint8_t trail);
