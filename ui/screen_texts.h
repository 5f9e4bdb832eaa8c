// The screens' texts in their two languages: the program's own Japanese (Shift-JIS, the
// default) and the English form of each, side by side in one table. The English forms use the
// machine's one-cell ANK glyphs only (ASCII, and the half-width "ﾟ" that stands for the
// degree sign in both), and each fits the box and the click bounds of the Japanese it stands
// for: where a Japanese text and its English form are laid out differently (the quit prompt,
// the mode line) the drawing that uses them keeps its places for both (ui/quit_menu.cpp,
// ui/mode_menu.cpp).
//
// Read by the panels and menus of ui/ and by start-up's message; the language is
// screen_language (ui/ui_globals.h), set by the host through program_set_language.
#pragma once

#include <cstdint>

#include "platform/program.h"  // ProgramLanguage

enum ScreenText : uint8_t {
  TEXT_TITLE_MARK,          // before the program's name on the title line
  TEXT_OK,                  // the OK button of the menu bar
  TEXT_QUIT_PROMPT,         // the quit menu's line, blanks where the choice goes
  TEXT_QUIT_ERASE,          // the choice: the screen is erased at the end
  TEXT_QUIT_KEEP,           // the choice: the picture stays
  TEXT_MODE_LINE,           // the mode menu's line, blanks where the mode's name goes
  TEXT_MODE_CHART_1,        // the names of the four display modes, in mode order
  TEXT_MODE_CHART_2,        //
  TEXT_MODE_PLANISPHERE_1,  //
  TEXT_MODE_PLANISPHERE_2,  //
  TEXT_FAMILY_CHART,        // status row 6 in a star-chart mode
  TEXT_FAMILY_PLANISPHERE,  // status row 6 in a planisphere mode
  TEXT_AZIMUTH_ROW,         // status row 7's format in a planisphere mode
  TEXT_DEGREES,             // status row 8's format after its label
  TEXT_NO_MOUSE,            // start-up's message when no mouse driver is resident
  SCREEN_TEXTS
};

struct ScreenTextForms {
  const char* japanese;  // Shift-JIS, as the original has it
  const char* english;   // ASCII and "ﾟ" (0xDF), a cell a byte
};
// Indexed by ScreenText.
extern const ScreenTextForms SCREEN_TEXT_TABLE[SCREEN_TEXTS];

// The text in the language of the screens now.
const char* screen_text(ScreenText text);
