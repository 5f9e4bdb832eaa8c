// The C-TOOL/98 graphic text routine: Shift-JIS text drawn into the graphics plane with the
// machine's 8 x 16 and 16 x 16 fonts, as the GLIO character call (ADh) draws one character.
//
// Called by the panels and menus for the kanji and katakana labels of the menu bar.
#pragma once

#include <cstdint>

constexpr int16_t CTOOL_WRAP_X = 632;        // a one-cell character at a pen beyond this wraps
constexpr int16_t CTOOL_WRAP_X_KANJI = 624;  // a kanji at a pen beyond this wraps
constexpr int16_t CTOOL_LINE_STEP = 20;      // pixels the pen goes down at a wrap or "\n"
constexpr int16_t CTOOL_TAB = 64;            // "\t" moves the pen to the next multiple of this
constexpr int16_t CTOOL_TEXT_COLOUR = 7;     // every character's pixels take this colour

// Draws the zero-terminated Shift-JIS text with its first character's top-left pixel at
// (x, y); a negative x or y keeps the pen where the previous text left it (both start at 0).
// For each byte:
//   20h..7Fh, A0h..DFh   an 8 x 16 character (ASCII, half-width katakana); pen x + 8
//   80h..9Fh, E0h..FFh   lead byte: with the byte after it a 16 x 16 kanji, drawn by its JIS
//                        code (converted from Shift-JIS); pen x + 16. A lead byte at the end of
//                        the text ends it.
//   "\n"                 pen to x 0, 20 pixels down
//   "\t"                 pen x to the next multiple of 64
//   other bytes below 20h are skipped
// Before a character, a pen x beyond 632 (a kanji: 624) first goes to x 0, 20 pixels down.
// A character's set pixels take colour 7 on the drawing page; the rest stays. Pixels off the
// screen are not drawn; the pen's y wraps as a 16-bit number.
void ctool_text(int16_t x, int16_t y, const char* text);
