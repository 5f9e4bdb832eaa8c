// The screens' texts in Japanese and English (see ui/screen_texts.h).
#include "ui/screen_texts.h"

#include "ui/ui_globals.h"

// clang-format off
const ScreenTextForms SCREEN_TEXT_TABLE[SCREEN_TEXTS] = {
    // TEXT_TITLE_MARK: the square is a two-cell symbol; a star and the blank after it stand
    // in its place.
    {"\x81\xA1",  // "■"
     "*"},
    // TEXT_OK: drawn centred on the button where 了解 stands (ui/menu_bar.cpp).
    {"\x97\xB9\x89\xF0",  // "了解"
     "OK"},
    // TEXT_QUIT_PROMPT: the choice is drawn over the blanks inside the brackets; the English
    // line is placed so that its bracket stands where the Japanese one does, at the first x of
    // the choice's click bounds (ui/quit_menu.cpp).
    // "プログラムを終了します  ［画面    ］"
    {"\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x82\xF0\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB7"
     "  \x81\x6D\x89\xE6\x96\xCA    \x81\x6E",
     "End the program?  [screen:      ]"},
    {"\x8F\xC1\x8B\x8E",  // "消去"
     "erase"},
    {"\x95\xDB\x91\xB6",  // "保存"
     "keep "},
    // TEXT_MODE_LINE: a byte a cell, so that the fields of both fall in the same click bounds
    // of the mode menu (data/screen_layout.h): the mode's name in cells 0..17 (Japanese: after
    // its label, in 8..15), each option's label with its state, OFF or ON, in its own cells.
    // "モード：          経緯線：OFF   星座：OFF   ﾄﾚｰｽ：OFF"
    {"\x83\x82\x81\x5B\x83\x68\x81\x46" "          "
     "\x8C\x6F\x88\xDC\x90\xFC\x81\x46" "OFF   "
     "\x90\xAF\x8D\xC0\x81\x46" "OFF   "
     "\xC4\xDA\xB0\xBD\x81\x46" "OFF",
     "                  "
     "Grid OFF      "
     "Lines OFF   "
     "Trace OFF"},
    // The modes' names: four full-width cells each in Japanese, up to 13 cells in English.
    {"\x90\xAF\x90\x7D\x82\x50\x81\x40",  // "星図１　"
     "Star chart 1"},
    {"\x90\xAF\x90\x7D\x82\x51\x81\x40",  // "星図２　"
     "Star chart 2"},
    {"\x91\x81\x8C\xA9\x94\xD5\x82\x50",  // "早見盤１"
     "Planisphere 1"},
    {"\x91\x81\x8C\xA9\x94\xD5\x82\x51",  // "早見盤２"
     "Planisphere 2"},
    // Status row 6: the family of the mode in Japanese; in English the family with the mode's
    // number, so that the row says which mode is on (ui/status_panel.cpp).
    {"\x81\x40\x90\xAF\x90\x7D",  // "　星図"
     "Star chart"},
    {"\x91\x81\x8C\xA9\x94\xD5",  // "早見盤"
     "Planisphere"},
    // Rows 7 and 8: the half-width "ﾟ" is an ANK glyph and the degree sign in both languages.
    {"Azi.     %3d\xDF",  // "Azi.     %3dﾟ"
     "Azi.     %3d\xDF"},  // "Azi.     %3dﾟ"
    {" %5.1lf\xDF\n",  // " %5.1lfﾟ\n"
     " %5.1lf\xDF\n"},  // " %5.1lfﾟ\n"
    // TEXT_NO_MOUSE: printed at start-up on the text screen, which the program then leaves.
    // "マウスドライバが常駐していません。 強制終了します。"
    {"\x83\x7d\x83\x45\x83\x58\x83\x68\x83\x89\x83\x43\x83\x6f\x82\xaa\x8f\xed\x92\x93\x82\xb5"
     "\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1\x81\x42\x20\x8b\xad\x90\xa7\x8f\x49\x97\xb9\x82"
     "\xb5\x82\xdc\x82\xb7\x81\x42",
     "No mouse driver is resident.  The program ends."},
};
// clang-format on

const char* screen_text(ScreenText text) {
  const ScreenTextForms& forms = SCREEN_TEXT_TABLE[text];
  return screen_language == LANGUAGE_ENGLISH ? forms.english : forms.japanese;
}
