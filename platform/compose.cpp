// What a person sees: the shown graphics page through the palette, then the text screen over
// it (the host adds the pointer), and the text screen as UTF-8 lines.
#include "platform/font_rom.h"
#include "platform/machine.h"
#include "platform/machine_io.h"

#include <cstring>

constexpr uint8_t NIBBLE_TO_BYTE = 0x11;   // a 4-bit colour level n shows as n * 17 (0..255)
constexpr uint8_t LEVEL_FULL = 0xFF;       // a text colour's components are all or nothing
constexpr uint16_t UNICODE_GETA = 0x3013;  // shown for a kanji code without a character

// A palette entry 0xGRB as its three bytes R, G, B.
static void palette_rgb(uint16_t grb, uint8_t out[RGB_BYTES]) {
  out[0] = static_cast<uint8_t>(((grb >> 4) & 0xF) * NIBBLE_TO_BYTE);
  out[1] = static_cast<uint8_t>(((grb >> 8) & 0xF) * NIBBLE_TO_BYTE);
  out[2] = static_cast<uint8_t>((grb & 0xF) * NIBBLE_TO_BYTE);
}

// The 16 rows of one half (0 left, 1 right) of the glyph of a cell's character word, one byte
// a row; false for a kanji code without a glyph (rows left as they are).
static bool cell_glyph(uint16_t code, uint8_t rows[CELL_H]) {
  if ((code >> 8) == 0) {
    std::memcpy(rows, FONT_ANK[code & 0xFF], CELL_H);
    return true;
  }
  const uint8_t* glyph = font_kanji_glyph(text_word_jis(code));
  if (!glyph) return false;
  int half = code & TEXT_KANJI_RIGHT ? 1 : 0;
  for (int r = 0; r < CELL_H; ++r) rows[r] = glyph[2 * r + half];
  return true;
}

// The graphics page is expanded two pixels at a time. A plane byte holds four pixel pairs,
// pair k (0..3 from the left) in bits 7 - 2k and 6 - 2k. PAIR_BITS[b] spreads them so that
// bits 4 and 0 of byte k (bits 8k + 4 and 8k) hold the left and right pixel of pair k; four
// planes ORed together, plane p shifted left by p, give in byte k the two colour numbers of
// the pair, the left one in the high nibble: a pair index 0..255.
constexpr int PAIRS_PER_BYTE = PIXELS_PER_BYTE / 2;
constexpr int PAIR_INDICES = PALETTE_ENTRIES * PALETTE_ENTRIES;  // (left << 4) | right
constexpr int PAIR_LEFT_SHIFT = 4;                               // the left pixel's nibble
constexpr int PAIR_RGB_BYTES = 2 * RGB_BYTES;                    // 6 bytes of a pair in the picture
constexpr int PAIR_STORE_BYTES = 8;                              // one 8-byte store a pair
constexpr int PAIR_INDEX_BITS = 8;                               // byte k of a spread word ...
constexpr uint32_t PAIR_INDEX_MASK = 0xFF;                       // ... is pair k's index

struct PairBits {
  uint32_t bits[1 << PIXELS_PER_BYTE];
};
static constexpr PairBits make_pair_bits() {
  PairBits t{};
  for (int b = 0; b < (1 << PIXELS_PER_BYTE); ++b)
    for (int k = 0; k < PAIRS_PER_BYTE; ++k) {
      uint32_t left = (b >> (PIXELS_PER_BYTE - 1 - 2 * k)) & 1u;
      uint32_t right = (b >> (PIXELS_PER_BYTE - 2 - 2 * k)) & 1u;
      t.bits[b] |= (left << PAIR_LEFT_SHIFT | right) << (PAIR_INDEX_BITS * k);
    }
  return t;
}
// For each plane byte 0..255, its four pairs spread as above.
static constexpr PairBits PAIR_BITS = make_pair_bits();

void machine_compose_rgb(uint8_t rgb[SCREEN_RGB_BYTES]) {
  uint8_t colours[PALETTE_ENTRIES][RGB_BYTES];
  for (int i = 0; i < PALETTE_ENTRIES; ++i) palette_rgb(graphics.palette[i], colours[i]);
  // Both pixels of every pair index, R G B R G B and two bytes of padding for the 8-byte store.
  alignas(8) uint8_t pair_rgb[PAIR_INDICES][PAIR_STORE_BYTES] = {};
  for (int i = 0; i < PAIR_INDICES; ++i) {
    std::memcpy(pair_rgb[i], colours[i >> PAIR_LEFT_SHIFT], RGB_BYTES);
    std::memcpy(pair_rgb[i] + RGB_BYTES, colours[i & (PALETTE_ENTRIES - 1)], RGB_BYTES);
  }
  const uint8_t(&page)[GVRAM_PLANES][GVRAM_PLANE_BYTES] = graphics.plane[graphics.display_page];
  // Each 8-byte store writes two bytes beyond its pair, which the next pair overwrites; the
  // last byte of the page stores only its own pixels.
  uint8_t* out = rgb;
  for (int offset = 0; offset < GVRAM_PLANE_BYTES; ++offset) {
    uint32_t pairs = PAIR_BITS.bits[page[0][offset]] | PAIR_BITS.bits[page[1][offset]] << 1 |
                     PAIR_BITS.bits[page[2][offset]] << 2 | PAIR_BITS.bits[page[3][offset]] << 3;
    if (offset == GVRAM_PLANE_BYTES - 1) {
      for (int k = 0; k < PAIRS_PER_BYTE; ++k, pairs >>= PAIR_INDEX_BITS, out += PAIR_RGB_BYTES)
        std::memcpy(out, pair_rgb[pairs & PAIR_INDEX_MASK], PAIR_RGB_BYTES);
      break;
    }
    for (int k = 0; k < PAIRS_PER_BYTE; ++k, pairs >>= PAIR_INDEX_BITS, out += PAIR_RGB_BYTES)
      std::memcpy(out, pair_rgb[pairs & PAIR_INDEX_MASK], PAIR_STORE_BYTES);
  }
  for (int cell = 0; cell < TEXT_CELLS; ++cell) {
    uint8_t attr = text_memory.attr[cell];
    uint16_t code = text_memory.code[cell];
    bool reverse = attr & ATTR_REVERSE;
    if (!(attr & ATTR_SHOWN) || (code == TEXT_BLANK && !reverse)) continue;
    uint8_t rows[CELL_H] = {};
    cell_glyph(code, rows);
    uint8_t ink[RGB_BYTES] = {attr & ATTR_RED ? LEVEL_FULL : uint8_t(0),
                              attr & ATTR_GREEN ? LEVEL_FULL : uint8_t(0),
                              attr & ATTR_BLUE ? LEVEL_FULL : uint8_t(0)};
    int x0 = cell % TEXT_COLUMNS * CELL_W, y0 = cell / TEXT_COLUMNS * CELL_H;
    for (int r = 0; r < CELL_H; ++r) {
      uint8_t bits = reverse ? static_cast<uint8_t>(~rows[r]) : rows[r];
      for (int c = 0; c < CELL_W; ++c)
        if (bits & (LEFTMOST_PIXEL >> c))
          std::memcpy(rgb + ((y0 + r) * SCREEN_W + x0 + c) * RGB_BYTES, ink, RGB_BYTES);
    }
  }
}

// Appends the UTF-8 form of u to line at *length (room for 3 more bytes is assumed).
static void put_utf8(char* line, int* length, uint16_t u) {
  if (u < 0x80) {
    line[(*length)++] = static_cast<char>(u);
  } else if (u < 0x800) {
    line[(*length)++] = static_cast<char>(0xC0 | u >> 6);
    line[(*length)++] = static_cast<char>(0x80 | (u & 0x3F));
  } else {
    line[(*length)++] = static_cast<char>(0xE0 | u >> 12);
    line[(*length)++] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
    line[(*length)++] = static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The character a cell shows, as Unicode; 0 for the right half of a kanji whose left half
// comes just before it (the pair is one character).
static uint16_t cell_unicode(int cell) {
  uint16_t code = text_memory.code[cell];
  if (!(text_memory.attr[cell] & ATTR_SHOWN)) return ' ';
  if ((code >> 8) == 0) {
    uint8_t b = static_cast<uint8_t>(code);
    if (b > FONT_ASCII_FIRST && b <= FONT_ASCII_LAST) return b;
    if (b >= FONT_KANA_FIRST && b <= FONT_KANA_LAST)
      return static_cast<uint16_t>(FONT_KANA_UNICODE_FIRST + b - FONT_KANA_FIRST);
    return ' ';
  }
  if (code & TEXT_KANJI_RIGHT) {
    bool paired = cell % TEXT_COLUMNS > 0 &&
                  text_memory.code[cell - 1] == (code & ~TEXT_KANJI_RIGHT) &&
                  (text_memory.attr[cell - 1] & ATTR_SHOWN);
    return paired ? 0 : ' ';
  }
  uint16_t u = font_kanji_unicode(text_word_jis(code));
  return u ? u : UNICODE_GETA;
}

int machine_text_utf8(char* out, int size) {
  if (size <= 0) return 0;
  constexpr int UTF8_MAX = 3;  // bytes of the longest character a cell can show
  int length = 0;
  for (int row = 0; row < TEXT_ROWS; ++row) {
    char line[TEXT_COLUMNS * UTF8_MAX + 1];
    int n = 0, kept = 0;
    for (int column = 0; column < TEXT_COLUMNS; ++column) {
      uint16_t u = cell_unicode(row * TEXT_COLUMNS + column);
      if (!u) continue;
      put_utf8(line, &n, u);
      if (u != ' ') kept = n;
    }
    line[kept++] = '\n';
    if (length + kept > size - 1) {  // only whole characters: cut back to the last one that fits
      int fit = size - 1 - length;
      while (fit > 0 && (static_cast<uint8_t>(line[fit]) & 0xC0) == 0x80) --fit;
      std::memcpy(out + length, line, fit);
      length += fit;
      break;
    }
    std::memcpy(out + length, line, kept);
    length += kept;
  }
  out[length] = 0;
  return length;
}
