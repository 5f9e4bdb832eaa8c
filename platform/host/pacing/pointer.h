// The pointer the machine shows, drawn by a host over the picture it presents (never into
// graphics memory): an arrow with its hot spot at the top-left corner; and what lies under
// it, as the hosts' titles and labels show it.
//
// Called by the window host (platform/host/window/present.cpp) and the web host
// (platform/host/web/web_host.cpp) on their copy of the composed picture.
#pragma once

#include <cstdint>

#include "platform/host/text/readout_text.h"
#include "platform/machine_io.h"

constexpr int POINTER_W = 11;  // the arrow's box in screen pixels, from its hot spot
constexpr int POINTER_H = 17;

// Where the machine's pointer is: its hot spot in screen pixels, and whether the program shows
// it.
struct PointerPlace {
  int x, y;
  bool shown;
};

// The picture a person sees, the first half of every host's present: the screen as it is now
// (machine_compose_rgb) into rgb, the pointer drawn over it while the program shows it.
// Returns where the pointer is.
PointerPlace pointer_compose(uint8_t rgb[SCREEN_RGB_BYTES]);

// Draws the pointer with its hot spot at (px, py), screen pixels, into rgb (640 x 400, the
// layout of machine_compose_rgb), clipped to the screen.
void pointer_draw(uint8_t rgb[SCREEN_RGB_BYTES], int px, int py);

// What lies under the machine's pointer at (px, py) in the picture the program last drew
// (program_pointer_readout): the title's line, its parts after TITLE_SEPARATOR, and unless
// label is null the label's text, a part a line. Both "" when the person's pointer is not
// over the picture (inside clear) or nothing of the sky is there.
void readout_under_pointer(int px, int py, bool inside, char line[READOUT_TEXT_MAX],
                           char label[READOUT_TEXT_MAX]);
