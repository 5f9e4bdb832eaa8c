// draw_quit_menu: the prompt to end the program with the exit-screen choice.
#include "ui/quit_menu.h"

#include "control/state/program_state.h"
#include "platform/ctool_text.h"
#include "ui/menu_strip.h"

// At 16 pixels a full-width character and 8 a blank, the prompt's four blanks between 画面 and
// ］ lie at x 400..431, where the choice is drawn over them, so the line reads as one sentence.
constexpr int16_t PROMPT_X = 160, CHOICE_X = 400, QUIT_TEXT_Y = 4;

void draw_quit_menu() {
  draw_menu_strip();
  ctool_text(
      PROMPT_X, QUIT_TEXT_Y,
      "\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x82\xF0\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB7"
      "  \x81\x6D\x89\xE6\x96\xCA    \x81\x6E");  // "プログラムを終了します  ［画面    ］"
  ctool_text(CHOICE_X, QUIT_TEXT_Y,
             program_state.erase_on_exit == 1 ? "\x8F\xC1\x8B\x8E"    // "消去"
                                              : "\x95\xDB\x91\xB6");  // "保存"
}
