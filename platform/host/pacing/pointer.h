// The pointer the machine shows, drawn by a host over the picture it presents (never into
// graphics memory): an arrow with its hot spot at the top-left corner.
//
// Called by the window host (platform/host/window/window.cpp) and the web host
// (platform/host/web/web_host.cpp) on their copy of the composed picture.
#pragma once

#include <cstdint>

#include "platform/machine_io.h"

constexpr int POINTER_W = 11;  // the arrow's box in screen pixels, from its hot spot
constexpr int POINTER_H = 17;

// Draws the pointer with its hot spot at (px, py), screen pixels, into rgb (640 x 400, the
// layout of machine_compose_rgb), clipped to the screen.
void pointer_draw(uint8_t rgb[SCREEN_RGB_BYTES], int px, int py);
