// Short ASCII texts written into the graphics picture with the machine's 8 x 8 character font,
// in any colour: the horizon's compass labels, the numbers and units under the menu bar's
// scales, and the credit of the first picture.
#pragma once

#include <cstdint>

constexpr int16_t TEXT8_ADVANCE = 8;     // pixels from one character to the next, on one line
constexpr int32_t TEXT8_MAX_CHARS = 80;  // characters drawn at most; the rest of a text is not

// Draws the zero-terminated text with its first character cell's top-left pixel at (x, y):
// each set bit of a character's BIOS pattern (platform/bios_font.h) becomes one pixel of
// colour (0..15), written with plot_dot; clear bits leave the picture as it is, so a space
// draws nothing but still advances 8 pixels. There is no wrapping: pixels beyond the screen's
// edges are not drawn (a compass label starting at x 635 keeps only what lies left of 640).
// Bytes outside 20h..7Eh draw the BIOS's blank pattern.
void draw_text8(const char* text, int16_t x, int16_t y, int16_t colour);
