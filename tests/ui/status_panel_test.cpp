// draw_status_row on the emulated text screen: the cells as Shift-JIS bytes, the text dump as
// UTF-8, and the colour.
#include <gtest/gtest.h>

#include <string>

#include "control/state/program_state.h"
#include "tests/draw/picture_util.h"
#include "ui/status_panel.h"
#include "ui/ui_globals.h"

namespace {

constexpr int32_t CHART = 0x40, PLANISPHERE = 0x42;

struct RowCase {
  int32_t flags;  // the present display_flags
  int16_t row;
  int32_t value;
  std::string text;  // the row from column 1, in UTF-8
};

// The row as the console shows it: the Shift-JIS bytes of its cells, the UTF-8 dump, and
// every character of it in the colour asked for.
void expect_row(const RowCase& c, int16_t colour, int attr) {
  picture_reset();
  program_state.display_flags = c.flags;
  draw_status_row(c.row, colour, c.value);
  std::string where = "row " + std::to_string(c.row) + ", value " + std::to_string(c.value);
  EXPECT_EQ(text_row_sjis(c.row), sjis_from_utf8(c.text)) << where;
  EXPECT_EQ(text_row_utf8(c.row), c.text) << where;
  EXPECT_EQ(text_attr(c.row, 2), attr) << where;
  EXPECT_EQ(text_attr(c.row, 1), 0xE1) << where << ": column 1 is left alone";
}

TEST(StatusRow, TheExamples) {
  const RowCase cases[] = {
      {CHART, 2, 1993, " Year    1993"},
      {CHART, 2, 0, " Year       0"},  // the digit 0, where C's "%7.0ld" would print blanks
      {CHART, 2, -100000, " Year -100000"},
      {CHART, 3, 0, " Date    1/ 1"},
      {CHART, 3, 44640, " Date    2/ 1"},
      {CHART, 3, 525599, " Date   12/31"},
      {CHART, 3, 187050, " Date    5/10"},
      {CHART, 4, 1439, " Time   23:59"},
      {CHART, 4, 1440, " Time    0: 0"},
      {CHART, 4, 187050, " Time   21:30"},
      {CHART, 5, 0, " Step      0min"},
      {CHART, 5, 59, " Step     59min"},
      {CHART, 5, 60, " Step      1 hr"},
      {CHART, 5, 90, " Step      1 hr"},
      {CHART, 5, 1439, " Step     23 hr"},
      {CHART, 5, 1440, " Step      1day"},
      {CHART, 5, 504000, " Step    350day"},
      {CHART, 5, 10000001, " Step      1 yr"},
      {CHART, 5, 10090000, " Step  90000 yr"},
      {CHART, 5, -5, " Step     -5min"},
      // Row 6 names the value's own mode, whatever the present one is.
      {CHART, 6, 0x42, " Mode  早見盤"},
      {PLANISPHERE, 6, 0x153, " Mode  早見盤"},
      {PLANISPHERE, 6, 0, " Mode  　星図"},
      {PLANISPHERE, 6, 0x51, " Mode  　星図"},
      // Rows 7 and 8 follow the present mode, never the value.
      {CHART, 7, 16380, " R.A.    6h 0m"},
      {CHART, 7, 65535, " R.A.   24h 0m"},
      {0x01, 7, 2730, " R.A.    1h 0m"},
      {CHART, 7, 4004, " R.A.    1h28m"},
      {PLANISPHERE, 7, 32760, " Azi.     180ﾟ"},
      {0x03, 7, 182, " Azi.       1ﾟ"},
      {PLANISPHERE, 8, 6370, " Lat.    35.0ﾟ"},
      {CHART, 8, -16384, " Dec.   -90.0ﾟ"},
      {CHART, 8, 91, " Dec.     0.5ﾟ"},
      {0x03, 8, -1820, " Lat.   -10.0ﾟ"},
  };
  for (const RowCase& c : cases) expect_row(c, 7, 0xE1);
}

// In English row 6 names the mode with its number, and every row stays within the panel's
// 14 cells from column 2 (x 8..119, left of its outline at 124); the rest are as in Japanese.
TEST(StatusRow, English) {
  screen_language = LANGUAGE_ENGLISH;
  const RowCase cases[] = {
      {CHART, 6, 0x40, " Star chart 1"},         {CHART, 6, 0x51, " Star chart 2"},
      {CHART, 6, 0x42, " Planisphere 1"},        {PLANISPHERE, 6, 0x153, " Planisphere 2"},
      {PLANISPHERE, 7, 32760, " Azi.     180ﾟ"}, {PLANISPHERE, 8, 6370, " Lat.    35.0ﾟ"},
      {CHART, 8, -16384, " Dec.   -90.0ﾟ"},      {CHART, 2, 1993, " Year    1993"},
  };
  for (const RowCase& c : cases) {
    expect_row(c, 7, 0xE1);
    EXPECT_LE(text_row_sjis(c.row).size(), 15u) << c.text;
  }
  screen_language = LANGUAGE_JAPANESE;
}

// Values the menus never produce but the command line can: the date counts on past the end
// of December or below the first of January, the step shows its years however large it is,
// and neither reads past its table (the sanitizer build would say so).
TEST(StatusRow, ValuesOutsideTheirRanges) {
  const RowCase cases[] = {
      {CHART, 3, 525600, " Date   12/32"},          {CHART, 3, 600000, " Date   12/83"},
      {CHART, 3, -20811, " Date    1/-13"},         {CHART, 3, INT32_MAX, " Date    1/-16019"},
      {CHART, 4, -20811, " Time   -10:-51"},        {CHART, 5, 20000000, " Step 10000000 yr"},
      {CHART, 5, INT32_MAX, " Step 2137483647 yr"}, {CHART, 5, INT32_MIN, " Step -2147483648min"},
  };
  for (const RowCase& c : cases) expect_row(c, 7, 0xE1);
}

// The preview colour of the menu commands: magenta.
TEST(StatusRow, PrintsInTheColourAskedFor) {
  expect_row({CHART, 2, 500, " Year     500"}, 5, 0x61);
  expect_row({PLANISPHERE, 8, 0, " Lat.     0.0ﾟ"}, 6, 0xA1);
}

}  // namespace
