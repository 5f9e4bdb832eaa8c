// The text console: printed bytes, escape sequences and Shift-JIS into the 80 x 25 cells.
#include "platform/console.h"

#include "platform/font_rom.h"
#include "platform/machine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

constexpr uint8_t ESC = 0x1B;
constexpr int LAST_COLUMN = TEXT_COLUMNS - 1;
constexpr int PARAM_MAX = 9999;  // larger numbers in a sequence are held at this
constexpr int SGR_RESET = 0, SGR_COLOUR_FIRST = 30, SGR_COLOUR_LAST = 37;
constexpr int MODE_25_LINES = 3, MODE_KEY_LINE = 1, MODE_CURSOR = 5;  // "\e[>n h/l"

static bool is_lead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
static bool is_trail(uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
static bool is_one_cell(uint8_t b) { return (b >= 0x20 && b <= 0x7E) || (b >= 0xA0 && b <= 0xDF); }

// The cursor to the start of the next row; at the bottom row the screen scrolls up one row.
static void new_line() {
  console_state.column = 0;
  if (console_state.row < TEXT_ROWS - 1) {
    ++console_state.row;
    return;
  }
  std::memmove(text_memory.code, text_memory.code + TEXT_COLUMNS,
               sizeof text_memory.code[0] * (TEXT_CELLS - TEXT_COLUMNS));
  std::memmove(text_memory.attr, text_memory.attr + TEXT_COLUMNS,
               sizeof text_memory.attr[0] * (TEXT_CELLS - TEXT_COLUMNS));
  for (int i = TEXT_CELLS - TEXT_COLUMNS; i < TEXT_CELLS; ++i) {
    text_memory.code[i] = TEXT_BLANK;
    text_memory.attr[i] = console_state.attr;
  }
}

static void put_cell(uint16_t code) {
  int i = console_state.row * TEXT_COLUMNS + console_state.column;
  text_memory.code[i] = code;
  text_memory.attr[i] = console_state.attr;
  ++console_state.column;
}

static void put_one_cell(uint8_t b) {
  if (console_state.column > LAST_COLUMN) new_line();
  put_cell(b);
}

static void put_kanji(uint8_t lead, uint8_t trail) {
  uint16_t left = text_kanji_word(font_sjis_to_jis(lead, trail));
  if (console_state.column >= LAST_COLUMN) new_line();  // both halves on one row
  put_cell(left);
  put_cell(left | TEXT_KANJI_RIGHT);
}

static void clear_screen() {
  text_clear(console_state.attr);
  console_state.row = 0;
  console_state.column = 0;
}

// The console colour code c (0..7: bit 0 red, bit 1 green, bit 2 blue) as attribute bits.
static uint8_t colour_attr(int c) {
  return static_cast<uint8_t>((c & 1 ? ATTR_RED : 0) | (c & 2 ? ATTR_GREEN : 0) |
                              (c & 4 ? ATTR_BLUE : 0) | ATTR_SHOWN);
}

// Carries out the complete sequence ESC "[" ... final in console_state.sequence.
static void run_control_sequence() {
  const char* s = console_state.sequence + 2;
  const char* end = console_state.sequence + console_state.sequence_length - 1;
  char final = *end;
  bool private_mode = s < end && *s == '>';
  if (private_mode) ++s;
  constexpr int PARAMS = 4;
  int params[PARAMS] = {}, count = 0;
  bool given[PARAMS] = {};
  for (; s < end; ++s) {
    if (*s >= '0' && *s <= '9') {
      if (count < PARAMS) {
        params[count] = params[count] * 10 + (*s - '0');
        if (params[count] > PARAM_MAX) params[count] = PARAM_MAX;
        given[count] = true;
      }
    } else if (*s == ';') {
      ++count;
    } else {
      return;  // a byte that belongs to no sequence of this console: skipped whole
    }
  }
  int n = count + 1 < PARAMS ? count + 1 : PARAMS;
  if (private_mode) {
    if (n != 1 || (final != 'h' && final != 'l')) return;
    bool set = final == 'h';
    switch (params[0]) {
      case MODE_25_LINES: console_state.twenty_lines = set; break;
      case MODE_KEY_LINE: console_state.key_line_shown = !set; break;
      case MODE_CURSOR: console_state.cursor_shown = !set; break;
      default: break;
    }
    return;
  }
  switch (final) {
    case 'J':
      if (n == 1 && params[0] == 2) clear_screen();
      break;
    case 'H':
    case 'f': {
      int row = given[0] && params[0] > 0 ? params[0] : 1;
      int column = n > 1 && given[1] && params[1] > 0 ? params[1] : 1;
      console_state.row = static_cast<int16_t>((row > TEXT_ROWS ? TEXT_ROWS : row) - 1);
      console_state.column =
          static_cast<int16_t>((column > TEXT_COLUMNS ? TEXT_COLUMNS : column) - 1);
      break;
    }
    case 'm':
      for (int i = 0; i < n; ++i) {
        if (params[i] == SGR_RESET)
          console_state.attr = ATTR_WHITE;
        else if (params[i] >= SGR_COLOUR_FIRST && params[i] <= SGR_COLOUR_LAST)
          console_state.attr = colour_attr(params[i] - SGR_COLOUR_FIRST);
      }
      break;
    default: break;  // unknown sequences change nothing
  }
}

static void console_byte(uint8_t b);

// One byte of an escape sequence that has begun (console_state.sequence_length > 0).
static void sequence_byte(uint8_t b) {
  if (b == ESC) {  // a new sequence begins; the unfinished one is dropped
    console_state.sequence_length = 1;
    return;
  }
  if (console_state.sequence_length < CONSOLE_SEQUENCE_MAX)
    console_state.sequence[console_state.sequence_length] = static_cast<char>(b);
  if (console_state.sequence_length <= CONSOLE_SEQUENCE_MAX)
    ++console_state.sequence_length;  // held past the end
  int length = console_state.sequence_length;
  if (length == 2) {
    if (b == '[') return;  // a control sequence: read on to its final byte
    if (b == '*') clear_screen();
    console_state.sequence_length = 0;  // ESC and one byte: "\e*" or skipped
    return;
  }
  if (b < 0x20 ||
      b > 0x7E) {  // not part of any sequence: the sequence is dropped, b read on its own
    console_state.sequence_length = 0;
    console_byte(b);
    return;
  }
  if (b < 0x40) return;  // a parameter byte
  // b is the final byte.
  if (length <= CONSOLE_SEQUENCE_MAX) run_control_sequence();
  console_state.sequence_length = 0;
}

static void console_byte(uint8_t b) {
  if (console_state.sequence_length) {
    sequence_byte(b);
    return;
  }
  if (console_state.lead) {
    uint8_t lead = console_state.lead;
    console_state.lead = 0;
    if (is_trail(b)) {
      put_kanji(lead, b);
      return;
    }
    // a lead byte without its second byte is skipped; b is read on its own
  }
  if (b == ESC) {
    console_state.sequence[0] = static_cast<char>(b);
    console_state.sequence_length = 1;
  } else if (b == '\n') {
    new_line();
  } else if (b == '\r') {
    console_state.column = 0;
  } else if (is_lead(b)) {
    console_state.lead = b;
  } else if (is_one_cell(b)) {
    put_one_cell(b);
  }
  // other bytes are skipped
}

void console_write(const char* text, int length) {
  for (int i = 0; i < length; ++i) console_byte(static_cast<uint8_t>(text[i]));
}

int console_printf(const char* format, ...) {
  char buffer[CONSOLE_PRINTF_MAX];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return 0;
  if (n >= CONSOLE_PRINTF_MAX) n = CONSOLE_PRINTF_MAX - 1;
  console_write(buffer, n);
  return n;
}

void console_puts(const char* line) {
  console_write(line, static_cast<int>(std::strlen(line)));
  console_byte('\n');
}
