// The emulated PC-9801: every piece of state the machine keeps, in the hardware's own layout.
//
// Graphics memory is kept as bit planes and the text screen as (character, attribute) cells;
// both are turned into host pixels only when a picture is composed (machine_compose_rgb).
// The program never touches these records directly: it goes through the operations of
// platform/ports.h, platform/graphic_charger.h, platform/graphics_memory.h, platform/glio.h,
// platform/ctool_text.h, platform/console.h, platform/mouse.h, platform/bios_font.h and
// platform/dos_clock.h. Tests and the hosts read them.
#pragma once

#include <cstdint>

#include "platform/graphics_layout.h"

// ---- Graphics memory ------------------------------------------------------------------

constexpr int PALETTE_ENTRIES = 16;                // colour numbers 0..15
constexpr uint16_t PALETTE_COLOUR_LIMIT = 0x1000;  // 12-bit colours 0xGRB lie below this

struct GraphicsMemory {
  uint8_t plane[GVRAM_PAGES][GVRAM_PLANES][GVRAM_PLANE_BYTES];  // [page][plane][80 * row + x / 8]
  uint8_t display_page;                                         // 0 or 1, from port A4h
  uint8_t drawing_page;                                         // 0 or 1, from port A6h
  uint16_t palette[PALETTE_ENTRIES];                            // 12-bit colours 0xGRB
};
struct GraphicCharger {
  uint8_t mode;                // port 7Ch, bits above
  uint8_t tile[GVRAM_PLANES];  // port 7Eh, one byte a plane
  uint8_t next_tile;           // plane that the next write to port 7Eh sets (0..3)
};

extern GraphicsMemory graphics;                           // both pages, page registers, palette
extern GraphicCharger grcg;                               // the graphic charger's registers
extern uint8_t system_area_grcg[SYSTEM_AREA_GRCG_BYTES];  // 0000:0495..0499, mode then tiles

// ---- Graphics kit (GLIO and C-TOOL/98 text) --------------------------------------------

struct GlioState {
  int16_t screen_mode;   // first argument of glio_screen (3: 640 x 400 colour)
  int16_t background;    // background colour of glio_color
  int16_t foreground;    // foreground colour of glio_color
  int16_t palette_mode;  // palette mode of glio_color (1: 8 of 4096 colours)
  int16_t pen_x, pen_y;  // ctool_text's pen, top-left pixel of the next character
  bool open;             // glio_open has started the kit and glio_close not ended it
};
extern GlioState glio_state;  // what the kit remembers between calls

// ---- Text screen -----------------------------------------------------------------------

constexpr int TEXT_COLUMNS = 80;  // cells across
constexpr int TEXT_ROWS = 25;     // cells down
constexpr int TEXT_CELLS = TEXT_COLUMNS * TEXT_ROWS;
constexpr int CELL_W = 8;   // pixels across a cell
constexpr int CELL_H = 16;  // pixels down a cell

// A cell's character word, as the text memory at A000h keeps it:
//   high byte 0:  a one-cell character, the low byte its code (ASCII, half-width katakana)
//   otherwise:    half of a kanji of JIS code (j1, j2): low byte j1 - 20h, high byte j2;
//                 TEXT_KANJI_RIGHT set in the low byte for the right half.
constexpr uint16_t TEXT_KANJI_OFFSET = 0x20;
constexpr uint16_t TEXT_KANJI_RIGHT = 0x80;
constexpr uint16_t TEXT_BLANK = 0x0020;

// A cell's attribute byte, as the text memory at A200h keeps it:
//   bit 0  shown (0: secret, the cell shows only graphics)   bit 2  reverse
//   bits 5, 6, 7  blue, red, green of the character's colour
constexpr uint8_t ATTR_SHOWN = 0x01;
constexpr uint8_t ATTR_REVERSE = 0x04;
constexpr uint8_t ATTR_BLUE = 0x20;
constexpr uint8_t ATTR_RED = 0x40;
constexpr uint8_t ATTR_GREEN = 0x80;
constexpr uint8_t ATTR_WHITE = ATTR_GREEN | ATTR_RED | ATTR_BLUE | ATTR_SHOWN;

struct TextMemory {
  uint16_t code[TEXT_CELLS];  // character words, row by row
  uint8_t attr[TEXT_CELLS];   // attribute bytes, row by row
};
constexpr int CONSOLE_SEQUENCE_MAX =
    16;  // bytes of one escape sequence kept; longer ones are dropped
struct ConsoleState {
  int16_t row;              // cursor row 0..24
  int16_t column;           // cursor column 0..80; 80: the row is full, the next character wraps
  uint8_t attr;             // attribute of the characters written next
  bool cursor_shown;        // "\e[>5l" shows, "\e[>5h" hides (the cursor itself is not drawn)
  bool key_line_shown;      // "\e[>1l" shows, "\e[>1h" hides the function-key line (not drawn)
  bool twenty_lines;        // "\e[>3h" 20-line mode, "\e[>3l" 25-line mode (kept, always 25 rows)
  uint8_t lead;             // a Shift-JIS lead byte waiting for its second byte, or 0
  uint8_t sequence_length;  // bytes of the escape sequence being read (0: none)
  char sequence[CONSOLE_SEQUENCE_MAX];  // the escape sequence read so far, from ESC
};
extern TextMemory text_memory;      // the 80 x 25 cells
extern ConsoleState console_state;  // the console that writes them

// ---- Mouse -----------------------------------------------------------------------------

constexpr int MOUSE_BUTTONS = 2;  // MOUSE_LEFT and MOUSE_RIGHT (platform/machine_io.h)
struct MouseState {
  bool resident;                   // a driver is installed (the host's --no-mouse clears it)
  bool opened;                     // mouse_open found it and it has not been closed
  bool shown;                      // the pointer is drawn by the host
  int16_t x, y;                    // pointer position, x 0..639, y 0..399
  bool down[MOUSE_BUTTONS];        // button states
  int32_t presses[MOUSE_BUTTONS];  // presses since the last mouse_*_press query
  int16_t press_x[MOUSE_BUTTONS];  // position of the last press
  int16_t press_y[MOUSE_BUTTONS];
};
extern MouseState mouse_state;  // the driver's view of the pointer and buttons

// ---- The whole machine -----------------------------------------------------------------

extern bool end_requested;     // the person has asked to end the program (machine_request_end);
                               // from then on every mouse wait returns at once
extern bool redraw_requested;  // the host asked for the picture again (machine_request_redraw);
                               // mouse_wait_change returns at once until the program takes it
extern bool end_requested;     // the person has asked to end the program (machine_request_end);
                               // from then on every mouse wait returns at once
extern int16_t sky_request;    // the sky the person has asked for (machine_request_sky) and the
                               // program has not yet taken, or NO_SKY_REQUEST; while there is
                               // one every mouse wait returns at once
constexpr int16_t NO_SKY_REQUEST = -1;

// Puts every record above into its power-on state: both pages clear, page 0 shown and drawn,
// the standard eight-colour palette, charger off, text screen blank in white, cursor home,
// pointer at (0, 0) hidden, no presses, driver resident, no entry waiting, no end or redraw
// requested.
// Called once before the program starts (the records start that way anyway) and by tests.
void machine_reset();

// ---- Used inside platform/ -------------------------------------------------------------

// Loads the standard eight-colour palette: colour number bit 0 blue, bit 1 red, bit 2 green
// at full strength (000h, 00Fh, 0F0h, 0FFh, F00h, F0Fh, FF0h, FFFh), entries i and i + 8 alike.
void palette_standard();

// Fills every text cell with a blank of attribute attr.
void text_clear(uint8_t attr);

// The character word of the left half of the kanji of JIS code (j1 << 8 | j2); the right
// half's word is this with TEXT_KANJI_RIGHT set.
uint16_t text_kanji_word(uint16_t jis);

// The JIS code (j1 << 8 | j2) of the kanji whose left or right half is the character word
// word (high byte not 0).
uint16_t text_word_jis(uint16_t word);
