// The machine's records and their power-on state.
#include "platform/machine.h"

#include <cstring>

#include "platform/machine_io.h"
#include "platform/program.h"
#include "platform/typed_entry.h"

GraphicsMemory graphics;
GraphicCharger grcg;
uint8_t system_area_grcg[SYSTEM_AREA_GRCG_BYTES];
GlioState glio_state;
TextMemory text_memory;
ConsoleState console_state;
MouseState mouse_state;
// Stays set until machine_reset, unlike the redraw and sky requests, which are cleared when taken.
bool end_requested;
bool redraw_requested;
int16_t sky_request = NO_SKY_REQUEST;

// The standard palette of the eight-colour mode: colour number bit 0 blue, bit 1 red,
// bit 2 green, each at full strength, entries i and i + 8 alike.
void palette_standard() {
  constexpr uint16_t FULL_BLUE = 0x00F, FULL_RED = 0x0F0, FULL_GREEN = 0xF00;
  constexpr int DIGITAL_COLOURS = 8;
  for (int i = 0; i < PALETTE_ENTRIES; ++i) {
    int c = i % DIGITAL_COLOURS;
    // Entry 5 has bits 0 and 2 set, so it becomes 00Fh | F00h = F0Fh, and entry 13 wraps to the
    // same colour.
    graphics.palette[i] = static_cast<uint16_t>((c & 1 ? FULL_BLUE : 0) | (c & 2 ? FULL_RED : 0) |
                                                (c & 4 ? FULL_GREEN : 0));
  }
}

void text_clear(uint8_t attr) {
  for (int i = 0; i < TEXT_CELLS; ++i) {
    text_memory.code[i] = TEXT_BLANK;
    text_memory.attr[i] = attr;
  }
}

uint16_t text_kanji_word(uint16_t jis) {
  // JIS 3021h gives 2110h: 21h moves to the high byte and 30h - 20h = 10h goes low. The 7Fh mask
  // keeps bit 7 clear for TEXT_KANJI_RIGHT.
  return static_cast<uint16_t>((jis & 0xFF) << 8 | (((jis >> 8) - TEXT_KANJI_OFFSET) & 0x7F));
}

uint16_t text_word_jis(uint16_t word) {
  // Masking off bit 7 makes both halves give the same code: 2110h and 2190h both return 3021h.
  return static_cast<uint16_t>(((word & 0x7F) + TEXT_KANJI_OFFSET) << 8 | word >> 8);
}

void machine_request_end() { end_requested = true; }

bool machine_end_requested() { return end_requested; }

void machine_request_redraw() { redraw_requested = true; }

// Reading clears the flag, so several requests made before one take count as a single redraw.
bool machine_take_redraw() {
  const bool r = redraw_requested;
  redraw_requested = false;
  return r;
}

// Holds one request only: a newer sky replaces one not yet taken.
void machine_request_sky(ProgramSky sky) { sky_request = static_cast<int16_t>(sky); }

bool machine_take_sky_request(ProgramSky* sky) {
  // With no request waiting, *sky is left unwritten.
  if (sky_request == NO_SKY_REQUEST) return false;
  *sky = static_cast<ProgramSky>(sky_request);
  sky_request = NO_SKY_REQUEST;
  return true;
}

bool machine_picture_kept() {
  // An open kit counts as a picture whatever the planes hold; otherwise one shown, non-blank text
  // cell is enough.
  if (glio_state.open) return true;
  for (int i = 0; i < TEXT_CELLS; ++i)
    if (text_memory.code[i] != TEXT_BLANK && (text_memory.attr[i] & ATTR_SHOWN) != 0) return true;
  return false;
}

void machine_reset() {
  std::memset(&graphics, 0, sizeof graphics);
  // Must follow the memset, which zeroes the palette too.
  palette_standard();
  std::memset(&grcg, 0, sizeof grcg);
  std::memset(system_area_grcg, 0, sizeof system_area_grcg);
  std::memset(&glio_state, 0, sizeof glio_state);
  std::memset(&console_state, 0, sizeof console_state);
  // A zero attribute would lack ATTR_SHOWN, making the characters written next secret.
  console_state.attr = ATTR_WHITE;
  console_state.cursor_shown = true;
  console_state.key_line_shown = true;
  text_clear(ATTR_WHITE);
  std::memset(&mouse_state, 0, sizeof mouse_state);
  // Undoes an earlier removal of the driver, so main applies --no-mouse after this reset.
  mouse_state.resident = true;
  entry_reset();
  end_requested = false;
  redraw_requested = false;
  sky_request = NO_SKY_REQUEST;
}

// The records start in their power-on state before main runs.
[[maybe_unused]] static const bool machine_powered_on = (machine_reset(), true);
