// The text console of the emulated PC-9801: bytes printed to standard output appear on the
// 80 x 25 text screen, which lies over the graphics.
//
// Called by start-up and exit (the set-up sequences and the missing-mouse message) and by
// the status panel (the title and the status rows). The console understands:
//   "\e[>3l" 25-line mode, "\e[>3h" 20-line mode (noted only: the screen keeps 25 rows)
//   "\e[>1h", "\e[>1l"  function-key line hidden, shown (noted only: the line is never drawn)
//   "\e[>5h", "\e[>5l"  cursor hidden, shown (noted only: the cursor is never drawn)
//   "\e*", "\e[2J"      screen cleared (blanks in the current colour), cursor home
//   ESC "[" row ";" column "H" (or "f")  cursor to row 1..25, column 1..80 (missing: 1;
//                                         beyond the screen: its last row or column)
//   ESC "[" n "m"       n = 30..37: character colour 0 black, 1 red, 2 green, 3 yellow, 4 blue,
//                       5 magenta, 6 cyan, 7 white; n = 0 or none: white; several n may be
//                       joined by ";"; other n change nothing
//   "\n"                next row, column 1 (the screen scrolls up at the bottom)
//   "\r"                column 1
// Text is Shift-JIS: ASCII 20h..7Eh and half-width katakana A0h..DFh take one cell, a lead
// byte 81h..9Fh or E0h..FCh with a second byte 40h..7Eh or 80h..FCh a kanji of two cells.
// A row that is full wraps before the next character; a kanji that would start in the last
// column goes to the next row first. Every other byte, a lead byte without a valid second
// byte, an unknown escape sequence or one longer than 16 bytes is skipped. Nothing is ever
// written outside the 80 x 25 cells.
#pragma once

#include <cstdint>

// The console's character colours by name, the n of ESC "[" 30 + n "m" (bit 0 red, bit 1
// green, bit 2 blue).
constexpr int16_t CONSOLE_BLACK = 0;
constexpr int16_t CONSOLE_RED = 1;
constexpr int16_t CONSOLE_GREEN = 2;
constexpr int16_t CONSOLE_YELLOW = 3;
constexpr int16_t CONSOLE_BLUE = 4;
constexpr int16_t CONSOLE_MAGENTA = 5;
constexpr int16_t CONSOLE_CYAN = 6;
constexpr int16_t CONSOLE_WHITE = 7;

constexpr int CONSOLE_PRINTF_MAX = 512;  // bytes one console_printf call can print; more are cut

// Writes length bytes of text to the console. Escape sequences and Shift-JIS pairs may be
// split across calls.
void console_write(const char* text, int length);

// Formatted printing (the C printf formats) to the console, through a fixed buffer of
// CONSOLE_PRINTF_MAX bytes. Returns the number of bytes written to the console.
int console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes the zero-terminated line and a newline (as DOS puts does).
void console_puts(const char* line);
