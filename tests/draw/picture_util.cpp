/*
 * Gives the drawing tests a known empty start, a plain second rendering to compare with, and ways
 * to read the result back. A test resets, places its stars or grid points, lets the program draw
 * on the drawing page, builds the expected picture on the other page and wants an empty string
 * from page_difference. The expected shapes all go through set_pixel, which clips them and writes
 * the planes directly. Text is read back either from the cells of text_memory or from the
 * machine's own dump.
 */
#include "tests/draw/picture_util.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <sstream>

#include "control/state/program_state.h"
#include "data/catalog_format.h"
#include "data/star_catalog.h"
#include "platform/bios_font.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "sky/sky_globals.h"
#include "tests/platform/machine_test_host.h"

void picture_reset() {
  test_host_reset();
  for (int i = 0; i < STAR_CACHE_ENTRIES; ++i) {
    star_x[i] = HIDDEN_X;
    star_y[i] = 0;
  }
  hide_bodies();
  for (int k = 0; k < GRID_POINTS; ++k) {
    grid_x[k] = grid_y[k] = GRID_NOT_PROJECTED;
    grid_vis[k] = GRID_FAR;
  }
  // Clears the whole record first; the two fields below need values other than zero and must
  // follow it.
  program_state = {};
  program_state.pending_value = NO_PENDING;
  program_state.erase_on_exit = 1;
}

// Counts records, not words, so the result is the star's index in star_x and star_y. A zero header
// word ends the walk.
int find_star(int magnitude_class, int spectral_class) {
  int n = 0;
  for (int w = FIRST_STAR_WORD; STAR_CATALOG[w] != 0;
       w += catalog_record_length(STAR_CATALOG[w]), ++n)
    if (header_magnitude(STAR_CATALOG[w]) == magnitude_class &&
        header_spectral(STAR_CATALOG[w]) == spectral_class)
      return n;
  ADD_FAILURE() << "no star of magnitude class " << magnitude_class << " and spectral class "
                << spectral_class;
  // ADD_FAILURE does not stop the test, so the caller still gets a valid index.
  return 0;
}

int pixel(int x, int y) {
  if (x < 0 || x >= SCREEN_W || y < 0 || y >= SCREEN_H) return -1;
  return test_pixel(graphics.drawing_page, x, y);
}

void set_pixel(int page, int x, int y, int colour) {
  if (x < 0 || x >= SCREEN_W || y < 0 || y >= SCREEN_H) return;
  // The leftmost pixel of a byte is its high bit: x 10 is bit 0x20 of byte 1 in its row.
  uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  for (int p = 0; p < GVRAM_PLANES; ++p) {
    uint8_t& b = graphics.plane[page][p][y * 80 + x / 8];
    // Bit p of the colour goes to plane p, and zero bits are cleared too, so the old colour never
    // shows through: 5 sets planes 0 and 2 and clears the others.
    b = colour >> p & 1 ? b | bit : b & ~bit;
  }
}

void fill_page(int page, int colour) {
  for (int p = 0; p < GVRAM_PLANES; ++p)
    std::memset(graphics.plane[page][p], colour >> p & 1 ? 0xFF : 0x00, GVRAM_PLANE_BYTES);
}

int count_colour(int colour) { return test_count(graphics.drawing_page, colour); }

std::string page_difference(int page_a, int page_b, int x0, int y0, int x1, int y1) {
  int differ = 0;
  std::ostringstream first;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int a = test_pixel(page_a, x, y), b = test_pixel(page_b, x, y);
      // The count rises only on a difference, so the text keeps the first one, topmost and then
      // leftmost.
      if (a != b && differ++ == 0)
        first << " the first at (" << x << ", " << y << "): " << a << " against " << b;
    }
  if (differ == 0) return "";
  return std::to_string(differ) + " pixels differ," + first.str();
}

void expected_text8(int page, const std::string& text, int x, int y, int colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t pattern[BIOS_FONT_BUFFER_BYTES];
    bios_font_read(static_cast<uint8_t>(text[i]), pattern);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if (pattern[2 + r] & (0x80 >> c))
          set_pixel(page, x + 8 * static_cast<int>(i) + c, y + r, colour);
  }
}

void expected_dot(int page, int x, int y, int size, int colour) {
  struct Run {
    int dy, dx_first, dx_last;
  };
  static const std::vector<Run> shapes[5] = {
      {{0, 0, 0}},                                      // a pixel
      {{0, 0, 1}, {1, 0, 1}},                           // a 2 x 2 square
      {{-1, 0, 0}, {0, -1, 1}, {1, 0, 0}},              // a plus
      {{-1, -1, 1}, {0, -1, 1}, {1, -1, 1}},            // a 3 x 3 block
      {{-1, 0, 1}, {0, -1, 2}, {1, -1, 2}, {2, 0, 1}},  // 2, 4, 4, 2: a round dot
  };
  // The size is an index here and must not be negative.
  for (const Run& run : shapes[size > 4 ? 4 : size])
    for (int dx = run.dx_first; dx <= run.dx_last; ++dx)
      set_pixel(page, x + dx, y + run.dy, colour);
}

void expected_dotted(int page, int x1, int y1, int x2, int y2, int colour) {
  int dx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, dy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
  int n = dx ? std::abs(x2 - x1) : std::abs(y2 - y1);
  // The far end is set only when the distance is even: 100 to 120 gives 11 pixels, both ends
  // included.
  for (int i = 0; i <= n; i += 2) set_pixel(page, x1 + dx * i, y1 + dy * i, colour);
}

static std::string convert(const std::string& text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << from << " to " << to;
  // Four bytes for each input byte leave room for growth, as when a one-byte Shift-JIS katakana
  // becomes three bytes of UTF-8.
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size(), out_left = out.size();
  char* o = out.data();
  size_t r = iconv(cd, &in, &in_left, &o, &out_left);
  EXPECT_NE(r, static_cast<size_t>(-1)) << "cannot convert from " << from << ": " << text;
  iconv_close(cd);
  // iconv lowers out_left as it writes, so this cuts off the unused tail.
  out.resize(out.size() - out_left);
  return out;
}

std::string sjis_from_utf8(const std::string& utf8) { return convert(utf8, "SHIFT_JIS", "UTF-8"); }
std::string utf8_from_sjis(const std::string& sjis) { return convert(sjis, "UTF-8", "SHIFT_JIS"); }

std::string text_row_sjis(int row) {
  std::string out;
  for (int column = 0; column < TEXT_COLUMNS; ++column) {
    uint16_t code = text_memory.code[(row - 1) * TEXT_COLUMNS + column];
    if ((code >> 8) == 0) {
      out += static_cast<char>(code);
      continue;
    }
    if (code & TEXT_KANJI_RIGHT) continue;  // the right half of a kanji already written
    // The JIS code (j1, j2) of the left half, then the usual JIS to Shift-JIS rule.
    int j1 = (code & 0x7F) + TEXT_KANJI_OFFSET, j2 = code >> 8;
    // Two JIS rows share one lead byte: 0x30 0x21 gives 0x88 0x9F, and 0x25 0x22 gives 0x83 0x41.
    int s1 = (j1 + 1) / 2 + (j1 <= 0x5E ? 0x70 : 0xB0);
    // Odd rows take the lower half of the trail bytes, where the step from 0x1F to 0x20 skips
    // 0x7F.
    int s2 = j1 % 2 ? j2 + (j2 <= 0x5F ? 0x1F : 0x20) : j2 + 0x7E;
    out += static_cast<char>(s1);
    out += static_cast<char>(s2);
  }
  // On a blank row the search gives npos, which plus 1 wraps to 0, so everything is erased.
  return out.erase(out.find_last_not_of(' ') + 1);
}

std::string text_row_utf8(int row) {
  static char dump[TEXT_ROWS * (TEXT_COLUMNS * 3 + 1) + 1];
  machine_text_utf8(dump, sizeof dump);
  std::istringstream lines(dump);
  std::string line;
  for (int r = 1; r <= row; ++r) std::getline(lines, line);
  return line;
}

int text_attr(int row, int column) {
  return text_memory.attr[(row - 1) * TEXT_COLUMNS + column - 1];
}
