// draw_quit_menu: the prompt to end the program with the exit-screen choice.
#include "ui/quit_menu.h"

#include "control/state/program_state.h"
#include "platform/ctool_text.h"
#include "ui/menu_strip.h"
#include "ui/screen_texts.h"
#include "ui/ui_globals.h"

// At 16 pixels a full-width character and 8 a blank, the Japanese prompt's four blanks between
// 画面 and ］ lie at x 400..431, where the choice is drawn over them, so the line reads as one
// sentence. The English prompt starts where its bracket comes to x 352, the Japanese bracket's
// place, and its choice fills the five blanks inside it: both lie right of QUIT_CHOICE_X,
// where a click flips the choice.
struct QuitLineLayout {
  int16_t prompt_x, choice_x;
};
constexpr QuitLineLayout QUIT_LINE_LAYOUTS[] = {
    {160, 400},  // LANGUAGE_JAPANESE
    {208, 424},  // LANGUAGE_ENGLISH: "End the program?  [screen: erase]"
};
constexpr int16_t QUIT_TEXT_Y = 4;

void draw_quit_menu() {
  const QuitLineLayout& layout = QUIT_LINE_LAYOUTS[screen_language];
  draw_menu_strip();
  ctool_text(layout.prompt_x, QUIT_TEXT_Y, screen_text(TEXT_QUIT_PROMPT));
  ctool_text(layout.choice_x, QUIT_TEXT_Y,
             screen_text(program_state.erase_on_exit == 1 ? TEXT_QUIT_ERASE : TEXT_QUIT_KEEP));
}
