// The 8 x 8 character patterns of the PC-9801 CRT BIOS (interrupt 18h, function 14h).
//
// Called by the sky drawing's 8 x 8 text in the graphics plane, one call a character.
// The glyphs of 20h..7Eh are this project's own drawing (platform/bios_font.cpp).
#pragma once

#include <cstdint>

constexpr int BIOS_FONT_ROWS = 8;                           // rows of an 8 x 8 pattern
constexpr int BIOS_FONT_BUFFER_BYTES = 2 + BIOS_FONT_ROWS;  // two size bytes, then the rows

// Reads the pattern of character code into buffer: buffer[0] the width in bytes (1),
// buffer[1] the height in units of 8 rows (1), then eight row bytes, top row first, bit 7
// the leftmost pixel. Codes 0020h..007Eh give their glyph; every other code (the program
// passes its bytes sign-extended, so 80h..FFh arrive as FF80h..FFFFh) gives a blank 8 x 8
// pattern. Exactly BIOS_FONT_BUFFER_BYTES bytes are written, whatever the code.
void bios_font_read(uint16_t code, uint8_t buffer[BIOS_FONT_BUFFER_BYTES]);
