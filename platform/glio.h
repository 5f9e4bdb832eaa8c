// The GLIO 4.0 graphics driver of the emulated PC-9801 (called by function code A1h..A8h
// on the original).
//
// Called by start-up and exit (open, screen, colour, palette, clear, close), by the main loop
// (glio_pset), by the panels and menus (glio_line boxes) and by the sky drawing (glio_line
// dotted lines, glio_circle for the Sun). Every drawing goes to the drawing page (port A6h).
// Coordinates are signed 16-bit pixels, x to the right and y downward; only pixels inside
// 0..639 x 0..399 are written, wherever the ends lie, and a call costs at most about as
// much as the pixels it writes on the screen. A colour number is 0..15, one bit a plane;
// higher bits of a colour argument are ignored. No call reports an error.
#pragma once

#include <cstdint>

// Line shapes of glio_line.
constexpr int16_t GLIO_SHAPE_LINE = 0;    // a line from (x1, y1) to (x2, y2)
constexpr int16_t GLIO_SHAPE_BOX = 1;     // the outline of the rectangle with those corners
constexpr int16_t GLIO_SHAPE_FILLED = 2;  // the whole rectangle with those corners
// Line switches of glio_line.
constexpr int16_t GLIO_SWITCH_PLAIN = 0;  // solid line, or a filled box all in the colour
constexpr int16_t GLIO_SWITCH_STYLE = 1;  // styled line, or a filled box with its own interior
// Modes of glio_circle.
constexpr int16_t GLIO_CIRCLE_FILL = 0x20;  // the interior is painted in the fill colour

// Starts the driver: both pages cleared to colour 0, page 0 shown and drawn.
// Returns 0 (started); the program does not check it.
int16_t glio_open();

// Screen mode. The program passes 3, 0, 0, 1: 640 x 400 in colour. Only remembered; the
// machine has no other mode, and the page registers are left as they are.
void glio_screen(int16_t mode, int16_t screen_switch, int16_t active_page, int16_t display_page);

// Colours. The program passes 0, 0, 7, 1: background 0, foreground 7, palette mode 1
// (eight entries chosen from 4096 colours). Only remembered.
void glio_color(int16_t background, int16_t border, int16_t foreground, int16_t palette_mode);

// Palette entry. With index 0..7 and colour below 1000h (taken as an unsigned 16-bit word),
// entries index and index + 8 take colour 0xGRB (green bits 8..11, red 4..7, blue 0..3);
// any other pair changes nothing.
void glio_palette(int16_t index, int16_t colour);

// Clears the drawing page to colour 0.
void glio_cls();

// Sets pixel (x, y) of the drawing page to colour; a pixel off the screen is not drawn.
void glio_pset(int16_t x, int16_t y, int16_t colour);

// Lines and boxes on the drawing page.
//   shape 0, switch 0: solid line from (x1, y1) to (x2, y2) in colour; style not used
//   shape 0, switch 1: styled line: the 16-bit style repeats along it, 1 bits drawn in colour,
//                      0 bits leave the pixel as it is (AAAAh: every other pixel). The phase:
//                      bit 15 at the pixel of (x1, y1), one bit further for each pixel along
//                      the longer axis, starting again at bit 15 in every call; a part clipped
//                      away still counts its pixels, so the visible part keeps its phase.
//   shape 1: the rectangle's outline as the four lines (x1, y1)-(x2, y1), (x2, y1)-(x2, y2),
//            (x2, y2)-(x1, y2), (x1, y2)-(x1, y1), each drawn as shape 0 with switch and style
//   shape 2, switch 0: the whole rectangle filled in colour
//   shape 2, switch 1: outline in colour, interior in the colour in the low byte of style
// Other shapes draw nothing. The line's pixels are those nearest to the exact line, one per
// step along the longer axis (a tie goes to the pixel farther from (x1, y1)), the same
// however much of it is clipped; both ends are drawn.
void glio_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t shape,
               int16_t line_switch, uint16_t style = 0);

// Circle or ellipse around (x, y) with radii rx, ry (pixels; negative radii count as their
// size). Its pixels are those (x + dx, y + dy) with dx² ry² + dy² rx² <= rx² ry² + rx ry (rx + ry)
// / 2 (for a circle: dx² + dy² <= r² + r, radius 5 giving rows of 11, 11, 11, 9, 7, 5 pixels from
// the middle out); the outline is the pixels of that set with a 4-neighbour outside it. With
// mode bit 20h the others take fill_colour, otherwise they stay. The arc arguments (start and
// end points of a partial arc) are not used: the whole circle is drawn. The program passes
// x, y, 5, 5, 7, 20h, 0, 0, 0, 0, 7: a disc of radius 5 in colour 7.
void glio_circle(int16_t x, int16_t y, int16_t rx, int16_t ry, int16_t colour, int16_t mode,
                 int16_t arc_start_x, int16_t arc_start_y, int16_t arc_end_x, int16_t arc_end_y,
                 int16_t fill_colour);

// Ends the driver: palette entries 0..15 set to 0, both pages cleared, page 0 shown and
// drawn, then the standard eight-colour palette (platform/machine.h, machine_reset).
void glio_close();
