// draw_mode_menu: the mode and option line of status row 6, patched into its template.
#include "ui/mode_menu.h"

#include <cstring>

#include "data/display_flags.h"
#include "platform/ctool_text.h"
#include "ui/menu_strip.h"
#include "ui/screen_texts.h"
#include "ui/ui_globals.h"

// The mode line (TEXT_MODE_LINE of ui/screen_texts.h): 53 bytes, a cell a byte, in either
// language. Before each drawing the language's line is copied into MODE_MENU_TEMPLATE and
// patched there, so that it always holds the state drawn last: the mode's name into its field,
// and into the last two bytes of each option's state field "N " (making "ON ") or "FF"
// (making "OFF").
constexpr int32_t MODE_LINE_BYTES = 53;
static char MODE_MENU_TEMPLATE[MODE_LINE_BYTES + 1];

// Where the fields lie in each language's line. The Japanese is the original's: the name in
// bytes 8..15 after "モード：", the states at 26 (grid), 38 (lines), 50 (trace). The English
// name takes the whole mode item, cells 0..17, so "Star chart 1" and "Planisphere 2" are read
// whole; its states keep the Japanese places but the grid's, after the shorter "Grid".
struct ModeLineLayout {
  int32_t name_at;      // first byte of the name's field
  int32_t name_bytes;   // the field's width; a name is cut there, a shorter one leaves blanks
  int32_t state_at[3];  // first byte of the grid's, the lines' and trace's state field
};
constexpr ModeLineLayout MODE_LINE_LAYOUTS[] = {
    {8, 8, {26, 38, 50}},   // LANGUAGE_JAPANESE
    {0, 18, {23, 38, 50}},  // LANGUAGE_ENGLISH
};
constexpr int32_t OPTION_FLAGS[3] = {FLAG_GRID, FLAG_CONSTELLATIONS, FLAG_TRACE};

constexpr int16_t MODE_MENU_X = 134, MODE_MENU_Y = 4;

void draw_mode_menu(int32_t flags) {
  const ModeLineLayout& layout = MODE_LINE_LAYOUTS[screen_language];
  draw_menu_strip();
  std::strncpy(MODE_MENU_TEMPLATE, screen_text(TEXT_MODE_LINE), MODE_LINE_BYTES);
  MODE_MENU_TEMPLATE[MODE_LINE_BYTES] = 0;
  const char* name = screen_text(static_cast<ScreenText>(TEXT_MODE_CHART_1 + (flags & FLAG_MODE)));
  const size_t name_bytes = std::strlen(name);
  std::memcpy(MODE_MENU_TEMPLATE + layout.name_at, name,
              name_bytes < static_cast<size_t>(layout.name_bytes) ? name_bytes : layout.name_bytes);
  for (int32_t i = 0; i < 3; ++i) {
    bool on = (flags & OPTION_FLAGS[i]) != 0;
    MODE_MENU_TEMPLATE[layout.state_at[i] + 1] = on ? 'N' : 'F';
    MODE_MENU_TEMPLATE[layout.state_at[i] + 2] = on ? ' ' : 'F';
  }
  ctool_text(MODE_MENU_X, MODE_MENU_Y, MODE_MENU_TEMPLATE);
}
