// draw_text8: the BIOS patterns in any colour, the space, the 80-character limit, the edges.
#include <gtest/gtest.h>

#include <string>

#include "draw/text8.h"
#include "tests/draw/picture_util.h"

namespace {

struct TextCase {
  std::string text;
  int x, y;
  std::string drawn;  // what the tests' own rendering draws from x
};

TEST(Text8, DrawsTheBiosPatternsAndOnlyThem) {
  const std::string long_text = std::string(40, 'A') + std::string(45, 'W');  // 85 characters
  const TextCase cases[] = {
      {"", 100, 100, ""},
      {"N", 316, 388, "N"},
      {"A B", 100, 50, "A B"},      // the space draws nothing and still advances
      {"\xB0\x41", 100, 50, " A"},  // a byte beyond ASCII has a blank pattern
      {"*10^4", 545, 16, "*10^4"},
      // Only the first 80 characters: from x -40 the 81st would start at 600.
      {long_text, -40, 200, long_text.substr(0, 80)},
      // A label at the right edge keeps what lies left of x 640, and nothing of it wraps
      // to the start of the rows below.
      {"NE", 635, 388, "NE"},
  };
  for (const TextCase& c : cases) {
    picture_reset();
    fill_page(0, 1);
    fill_page(1, 1);
    draw_text8(c.text.c_str(), static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), 6);
    expected_text8(1, c.drawn, c.x, c.y, 6);
    EXPECT_EQ(page_difference(0, 1), "") << "'" << c.text << "' at (" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
