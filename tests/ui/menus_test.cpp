// The menu bar: every row's bar with its scale, ticks and labels; the mode menu; the quit
// menu; step_from_scale.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "control/state/program_state.h"
#include "platform/ctool_text.h"
#include "platform/glio.h"
#include "platform/machine.h"
#include "tests/draw/picture_util.h"
#include "ui/menu_bar.h"
#include "ui/mode_menu.h"
#include "ui/quit_menu.h"
#include "ui/ui_globals.h"

namespace {

// A colour-7 outlined box with a colour-1 interior, as the menu bar draws its parts.
void expected_box(int page, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      set_pixel(page, x, y, x == x1 || x == x2 || y == y1 || y == y2 ? 7 : 1);
}

// Kanji text drawn by the graphics kit from the tests' own Shift-JIS, on page 1.
void expected_kanji(int x, int y, const std::string& utf8) {
  graphics.drawing_page = 1;
  ctool_text(static_cast<int16_t>(x), static_cast<int16_t>(y), sjis_from_utf8(utf8).c_str());
  graphics.drawing_page = 0;
}

// The strip and the OK button 了解.
void expected_bar(int page) {
  expected_box(page, 126, 0, 588, 25);
  expected_box(page, 592, 0, 639, 25);
  expected_kanji(600, 5, "了解");
}

struct Tick {
  int colour;
};
struct Label {
  std::string text;
  int x;
};
struct ScaleCase {
  int16_t row;
  int32_t flags;
  int right;                  // the scale bar's right end
  std::map<int, int> ticks;   // x -> colour
  std::vector<Label> labels;  // 8 x 8 text in colour 2 at y 16
};

std::map<int, int> regular_ticks(int step, int span, int major_every, int minor_colour) {
  std::map<int, int> t;
  for (int i = 0; i <= span; i += step)
    t[135 + i] = (i / step) % major_every == 0 ? 7 : minor_colour;
  return t;
}

const int MONTH_STARTS[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

ScaleCase date_scale() {
  ScaleCase c{3, 0x42, 500, {}, {}};
  for (int m = 0; m < 13; ++m) c.ticks[135 + MONTH_STARTS[m]] = 7;
  for (int m = 0; m < 12; ++m) {
    c.labels.push_back({std::to_string(m + 1), 130 + MONTH_STARTS[m]});
    for (int d = MONTH_STARTS[m] + 10; d < MONTH_STARTS[m + 1]; d += 10) c.ticks[135 + d] = 5;
  }
  return c;
}

// The time-step ruler, from its description: four ranges, each of decades of 40 positions with
// the digits 1 to 9 at 40 log10(d) rounded, the 1s white and the other digits grey-violet.
ScaleCase step_scale() {
  ScaleCase c{5, 0x42, 564, {}, {{"min", 135}, {"hr", 206}, {"day", 261}, {"yr", 364}}};
  const int start[4] = {0, 71, 126, 229}, end[4] = {71, 126, 229, 430};
  for (int r = 0; r < 4; ++r)
    for (int decade = 0;; ++decade) {
      bool more = false;
      for (int d = 1; d <= 9; ++d) {
        int p = start[r] + 40 * decade + static_cast<int>(std::lround(40 * std::log10(d)));
        if (p >= end[r]) break;
        c.ticks[135 + p] = d == 1 ? 7 : 4;
        more = true;
      }
      if (!more) break;
    }
  return c;
}

std::vector<Label> every_45(const std::vector<std::string>& texts) {
  std::vector<Label> l;
  for (size_t i = 0; i < texts.size(); ++i) l.push_back({texts[i], 129 + 45 * static_cast<int>(i)});
  return l;
}

// Each scale row's bar: the strip, the OK button, the scale bar to its right end, the ticks
// across it (seen at y 9, the bar's middle) and the labels under it, and nothing else.
TEST(RowMenu, EveryScale) {
  std::vector<Label> year_labels;
  for (int i = 0; i <= 400; i += 40)
    year_labels.push_back({std::to_string((i - 200) / 20), 129 + i});
  year_labels.push_back({"*10^4", 545});
  const std::vector<Label> hour_labels =
      every_45({"0", "3", "6", "9", "12", "15", "18", "21", "24"});
  std::vector<Label> dec_labels;
  for (int i = 0; i <= 360; i += 60) dec_labels.push_back({std::to_string((i - 180) / 2), 129 + i});
  const ScaleCase cases[] = {
      {2, 0x42, 535, regular_ticks(10, 400, 2, 5), year_labels},
      date_scale(),
      {4, 0x42, 495, regular_ticks(15, 360, 1, 7), hour_labels},
      step_scale(),
      {7, 0x40, 495, regular_ticks(15, 360, 1, 7), hour_labels},
      {7, 0x42, 495, regular_ticks(15, 360, 1, 7),
       every_45({"N", "NE", "E", "SE", "S", "SW", "W", "NW", "N"})},
      {8, 0x42, 495, regular_ticks(20, 360, 3, 5), dec_labels},
  };
  for (const ScaleCase& c : cases) {
    picture_reset();
    program_state.display_flags = c.flags;
    program_state.pending_value = 1234;
    draw_row_menu(c.row);
    EXPECT_EQ(program_state.pending_value, NO_PENDING) << "row " << c.row;

    expected_bar(1);
    expected_box(1, 135, 4, c.right, 14);
    for (auto [x, colour] : c.ticks)
      for (int y = 5; y <= 13; ++y) set_pixel(1, x, y, colour);
    for (const Label& l : c.labels) expected_text8(1, l.text, l.x, 16, 2);
    // Full and short ticks differ only on the bar's outline, which is white as they are.
    EXPECT_EQ(page_difference(0, 1), "") << "row " << c.row << ", flags " << c.flags;
  }
}

// Row 1 is the quit prompt, without a scale bar; row 6 the mode menu, which covers the
// scale bar at once. Both reset the picked value like every row.
TEST(RowMenu, QuitAndModeRows) {
  picture_reset();
  program_state.pending_value = 0;
  draw_row_menu(1);
  EXPECT_EQ(program_state.pending_value, NO_PENDING);
  expected_bar(1);
  expected_kanji(160, 4, "プログラムを終了します  ［画面    ］");
  expected_kanji(400, 4, "消去");
  EXPECT_EQ(page_difference(0, 1), "");

  picture_reset();
  program_state.display_flags = 0x153;
  program_state.pending_value = 0x42;
  draw_row_menu(6);
  EXPECT_EQ(program_state.pending_value, NO_PENDING);
  expected_bar(1);
  expected_kanji(134, 4, "モード：早見盤２  経緯線：ON    星座：ON    ﾄﾚｰｽ：ON ");
  EXPECT_EQ(page_difference(0, 1), "");
}

struct ModeCase {
  int32_t flags;
  std::string line;
};

// The template patched for the mode and each option; drawing again leaves no trace of the
// state before, and bits other than the mode and the three options change nothing.
TEST(ModeMenu, ShowsTheModeAndTheOptions) {
  const ModeCase cases[] = {
      {0x42, "モード：早見盤１  経緯線：OFF   星座：ON    ﾄﾚｰｽ：OFF"},
      {0x153, "モード：早見盤２  経緯線：ON    星座：ON    ﾄﾚｰｽ：ON "},
      {0x000, "モード：星図１　  経緯線：OFF   星座：OFF   ﾄﾚｰｽ：OFF"},
      {0x111, "モード：星図２　  経緯線：ON    星座：OFF   ﾄﾚｰｽ：ON "},
      {0x242, "モード：早見盤１  経緯線：OFF   星座：ON    ﾄﾚｰｽ：OFF"},    // FLAG_RUNNING
      {0x100AC, "モード：星図１　  経緯線：OFF   星座：OFF   ﾄﾚｰｽ：OFF"},  // no option bit
  };
  for (int32_t before : {0x000, 0x153}) {
    for (const ModeCase& c : cases) {
      picture_reset();
      draw_mode_menu(before);
      draw_mode_menu(c.flags);
      expected_box(1, 126, 0, 588, 25);
      expected_kanji(134, 4, c.line);
      EXPECT_EQ(page_difference(0, 1), "") << "flags " << c.flags << " after " << before;
    }
  }
}

TEST(QuitMenu, ShowsTheExitScreenChoice) {
  for (int32_t erase : {1, 0, 1}) {
    picture_reset();
    fill_page(0, 4);
    fill_page(1, 4);
    program_state.erase_on_exit = erase;
    draw_quit_menu();
    expected_box(1, 126, 0, 588, 25);
    expected_kanji(160, 4, "プログラムを終了します  ［画面    ］");
    expected_kanji(400, 4, erase ? "消去" : "保存");
    EXPECT_EQ(page_difference(0, 1), "") << "erase_on_exit " << erase;
  }
}

// The English screens for the test's scope; Japanese again after it.
struct English {
  English() { screen_language = LANGUAGE_ENGLISH; }
  ~English() { screen_language = LANGUAGE_JAPANESE; }
};

// The groups of a one-cell-a-byte line drawn from x0 (runs of text between two or more
// blanks), each as its first and last pixel column.
struct Group {
  std::string text;
  int x1, x2;
};
std::vector<Group> groups(const std::string& line, int x0) {
  std::vector<Group> out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = line.find("  ", i);
    if (end == std::string::npos) end = line.size();
    while (end > i && line[end - 1] == ' ') --end;
    out.push_back({line.substr(i, end - i), x0 + 8 * static_cast<int>(i),
                   x0 + 8 * static_cast<int>(end) - 1});
    i = end;
  }
  return out;
}

// In English the bar shows OK centred where 了解 is, the quit line with its choice right of
// x 350 (where a click flips it), and the mode line with each item's words inside the x range
// whose click acts on that item: the mode from the line's start at 134 to 277, the grid
// 278..389, the lines 390..485, trace 486..557.
TEST(EnglishMenus, EachTextInTheBoxAndClickBoundsOfItsJapanese) {
  English english;
  picture_reset();
  draw_row_menu(1);
  expected_box(1, 126, 0, 588, 25);
  expected_box(1, 592, 0, 639, 25);
  expected_kanji(608, 5, "OK");  // 了解 spans 600..631; OK 608..623, the same middle
  expected_kanji(208, 4, "End the program?  [screen:      ]");
  expected_kanji(424, 4, "erase");
  EXPECT_EQ(page_difference(0, 1), "");
  for (const Group& g : groups("End the program?  [screen: erase]", 208)) {
    EXPECT_LE(g.x2, 588) << g.text;
    if (g.text[0] == '[') {
      EXPECT_GT(g.x1, 350) << "the choice starts left of its click bounds";
    }
  }
  picture_reset();
  program_state.erase_on_exit = 0;
  draw_quit_menu();
  expected_box(1, 126, 0, 588, 25);
  expected_kanji(208, 4, "End the program?  [screen: keep ]");
  EXPECT_EQ(page_difference(0, 1), "");

  const ModeCase cases[] = {
      {0x42, "Planisphere 1     Grid OFF      Lines ON    Trace OFF"},
      {0x153, "Planisphere 2     Grid ON       Lines ON    Trace ON "},
      {0x000, "Star chart 1      Grid OFF      Lines OFF   Trace OFF"},
      {0x111, "Star chart 2      Grid ON       Lines OFF   Trace ON "},
  };
  const int item_first[4] = {134, 278, 390, 486}, item_last[4] = {277, 389, 485, 557};
  for (const ModeCase& c : cases) {
    picture_reset();
    draw_mode_menu(0x153 - c.flags);
    draw_mode_menu(c.flags);
    expected_box(1, 126, 0, 588, 25);
    expected_kanji(134, 4, c.line);
    EXPECT_EQ(page_difference(0, 1), "") << c.line;
    std::vector<Group> g = groups(c.line, 134);
    ASSERT_EQ(g.size(), 4u) << c.line;
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(g[i].x1, item_first[i]) << g[i].text;
      EXPECT_LE(g[i].x2, item_last[i]) << g[i].text;
    }
  }
}

TEST(StepFromScale, TheScalesValues) {
  // clang-format off
  const struct {
    int16_t position;
    int32_t step;
  } cases[] = {
      {0, 1},          {11, 1},        {12, 2},          {39, 9},         {40, 10},
      {42, 11},        {70, 55},       {71, 60},         {125, 1320},     {126, 1440},
      {228, 504000},   {229, 10000001}, {428, 10090000}, {429, 10100000},
      {269, 10000010}, {309, 10000100}, {349, 10001000}, {389, 10010000},
      // Outside the scale: the nearer end.
      {-1, 1},         {430, 10100000}, {32767, 10100000}, {-32768, 1},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(step_from_scale(c.position), c.step) << "position " << c.position;
}

}  // namespace
