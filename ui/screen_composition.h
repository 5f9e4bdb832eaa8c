// The composition of one complete picture: the sky layers into the graphics plane, the sky
// background colour, the title and status rows on the text screen, the panel frame with its
// step buttons, and the credit on the first picture.
//
// Called by the main loop's draw phase whenever no row menu is open.
#pragma once

#include <cstdint>

// Draws the whole picture onto the drawing page and the text screen.
//   sky_shade  0..15, the twilight brightness (0 dark sky, 15 brightest)
//   clear      1: clear the drawing page first; any other value draws over what it holds
void compose_screen(int16_t sky_shade, int16_t clear);
