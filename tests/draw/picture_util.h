// Fixtures of the sky drawing and panel tests: an emptied sky, pages painted and compared
// pixel by pixel, expected 8 x 8 text drawn straight from the BIOS patterns, and the text
// screen read back as Shift-JIS and as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The machine reset (tests/platform/machine_test_host.h), every star and grid point hidden,
// and the state record zero but for pending_value (NO_PENDING) and erase_on_exit (1).
void picture_reset();

// The first star of the catalog with this magnitude class and spectral class, found by walking
// the catalog's records; a missing one fails the test.
int find_star(int magnitude_class, int spectral_class);

// Pixel (x, y) of the drawing page as a colour number; -1 off the screen.
int pixel(int x, int y);
// Sets pixel (x, y) of page to colour, straight into its planes (off the screen: nothing).
void set_pixel(int page, int x, int y, int colour);
// Paints the whole of page in colour.
void fill_page(int page, int colour);
// Pixels of the drawing page that have colour.
int count_colour(int colour);

// "" when the two pages hold the same colours in the rectangle x0..x1, y0..y1 (the whole
// screen by default); else how many pixels differ and the first of them with both colours.
std::string page_difference(int page_a, int page_b, int x0 = 0, int y0 = 0, int x1 = 639,
                            int y1 = 399);

// Sets the pixels that 8 x 8 text would set, from the BIOS patterns, on page (clipped to the
// screen). The tests' own rendering, to compare the drawing with.
void expected_text8(int page, const std::string& text, int x, int y, int colour);

// The pixels of a star dot of size (0..4, larger sizes as 4) at (x, y), from the shapes
// description (a plus, a square, ...), clipped to the screen.
void expected_dot(int page, int x, int y, int size, int colour);

// A straight dotted line as the graphics kit draws it with style AAAAh: every other pixel
// from (x1, y1), horizontal or vertical only.
void expected_dotted(int page, int x1, int y1, int x2, int y2, int colour);

// Text conversions through iconv; a text that does not convert fails the test.
std::string sjis_from_utf8(const std::string& utf8);
std::string utf8_from_sjis(const std::string& sjis);

// Text row 1..25 of the text screen as the Shift-JIS bytes its cells show, from column 1,
// trailing blanks cut.
std::string text_row_sjis(int row);
// Text row 1..25 as the machine's UTF-8 dump writes it (without the newline).
std::string text_row_utf8(int row);
// The attribute byte of text row 1..25, column 1..80.
int text_attr(int row, int column);
