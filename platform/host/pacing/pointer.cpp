// The machine's pointer shape and its drawing.
#include "platform/host/pacing/pointer.h"

#include <cstddef>

// 'X' outline (black), '.' inside (white), ' ' the picture shows through.
// clang-format off
static const char* const POINTER_SHAPE[POINTER_H] = {
    "X          ",
    "XX         ",
    "X.X        ",
    "X..X       ",
    "X...X      ",
    "X....X     ",
    "X.....X    ",
    "X......X   ",
    "X.......X  ",
    "X........X ",
    "X.....XXXXX",
    "X..X..X    ",
    "X.X X..X   ",
    "XX  X..X   ",
    "X    X..X  ",
    "     X..X  ",
    "      XX   ",
};
// clang-format on

void pointer_draw(uint8_t rgb[SCREEN_RGB_BYTES], int px, int py) {
  for (int r = 0; r < POINTER_H; r++) {
    int y = py + r;
    // Clipping is per pixel, so an arrow partly off the screen keeps its visible part: at px = 635
    // on the 640-wide screen only columns 0 to 4 are drawn.
    if (y < 0 || y >= SCREEN_H) continue;
    for (int c = 0; c < POINTER_W; c++) {
      int x = px + c;
      char cell = POINTER_SHAPE[r][c];
      if (cell == ' ' || x < 0 || x >= SCREEN_W) continue;
      uint8_t v = cell == '.' ? 0xFF : 0x00;
      // Rows follow each other without padding: (x, y) = (2, 1) is pixel 1 * 640 + 2 = 642.
      uint8_t* p = rgb + (static_cast<size_t>(y) * SCREEN_W + x) * RGB_BYTES;
      p[0] = p[1] = p[2] = v;
    }
  }
}

PointerPlace pointer_compose(uint8_t rgb[SCREEN_RGB_BYTES]) {
  // Composing comes first because it fills rgb with the picture the arrow must lie on.
  machine_compose_rgb(rgb);
  PointerPlace p;
  machine_pointer(&p.x, &p.y, &p.shown);
  if (p.shown) pointer_draw(rgb, p.x, p.y);
  return p;
}

void readout_under_pointer(int px, int py, bool inside, char line[READOUT_TEXT_MAX],
                           char label[READOUT_TEXT_MAX]) {
  // Emptied before the early return, so a caller reusing its buffers never shows the previous
  // readout.
  line[0] = 0;
  if (label != nullptr) label[0] = 0;
  if (!inside) return;
  PointerReadout r;
  program_pointer_readout(px, py, &r);
  readout_text(r, TITLE_SEPARATOR, line, READOUT_TEXT_MAX);
  // The same readout again, differing only in its separator.
  if (label != nullptr) readout_text(r, "\n", label, READOUT_TEXT_MAX);
}
