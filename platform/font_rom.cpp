// Look-ups into the converted fonts.
#include "platform/font_rom.h"

const uint8_t* font_kanji_glyph(uint16_t jis) {
  static const uint8_t BLANK[FONT_KANJI_BYTES] = {};
  int index = font_jis_index(jis);
  if (index < 0) return nullptr;
  return index < FONT_KANJI_CODES ? FONT_KANJI[index] : BLANK;
}

uint16_t font_kanji_unicode(uint16_t jis) {
  int index = font_jis_index(jis);
  return index < 0 ? 0 : FONT_KANJI_UNICODE[index];
}

// Shift-JIS packs two JIS rows into one lead byte: lead 81h..9Fh holds rows 21h..5Eh and
// E0h..EFh rows 5Fh..7Eh; a trail byte below 9Fh is the odd row (cells 40h..7Eh, 80h..9Eh
// for 21h..5Fh), 9Fh..FCh the even row.
uint16_t font_sjis_to_jis(uint8_t lead, uint8_t trail) {
  constexpr int LOW_LEAD_BASE = 0x70, HIGH_LEAD_BASE = 0xB0, HIGH_LEAD_FIRST = 0xA0;
  constexpr int EVEN_ROW_TRAIL = 0x9F, ODD_TRAIL_BASE = 0x1F, EVEN_TRAIL_BASE = 0x7E,
                TRAIL_GAP = 0x80;
  int j1 = (lead - (lead < HIGH_LEAD_FIRST ? LOW_LEAD_BASE : HIGH_LEAD_BASE)) * 2;
  int j2;
  if (trail < EVEN_ROW_TRAIL) {
    j1 -= 1;
    j2 = trail - ODD_TRAIL_BASE - (trail >= TRAIL_GAP ? 1 : 0);
  } else {
    j2 = trail - EVEN_TRAIL_BASE;
  }
  return static_cast<uint16_t>((j1 & 0xFF) << 8 | (j2 & 0xFF));
}
