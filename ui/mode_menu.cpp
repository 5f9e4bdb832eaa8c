// draw_mode_menu: the mode and option line of status row 6, patched into its template.
#include "ui/mode_menu.h"

#include <cstring>

#include "data/display_flags.h"
#include "platform/ctool_text.h"
#include "ui/menu_strip.h"

// MODE_MENU_TEMPLATE: one line of 53 Shift-JIS bytes, patched in place before each drawing, so
// that it always holds the state drawn last. Bytes 8..15 take the mode's name; each option's
// state field (26..28 grid, 38..40 constellation lines, 50..52 trace) reads OFF or ON.
// clang-format off
// "モード：          経緯線：OFF   星座：OFF   ﾄﾚｰｽ：OFF"
static char MODE_MENU_TEMPLATE[] = "\x83\x82\x81\x5B\x83\x68\x81\x46" "          "
                                   "\x8C\x6F\x88\xDC\x90\xFC\x81\x46" "OFF   "
                                   "\x90\xAF\x8D\xC0\x81\x46" "OFF   "
                                   "\xC4\xDA\xB0\xBD\x81\x46" "OFF";
// clang-format on
static_assert(sizeof MODE_MENU_TEMPLATE == 53 + 1, "the template's fields have moved");

// MODE_NAMES: eight bytes, four full-width characters, for each display mode.
constexpr int32_t MODE_NAME_BYTES = 8;
// clang-format off
// "星図１　星図２　早見盤１早見盤２"
constexpr char MODE_NAMES[] = "\x90\xAF\x90\x7D\x82\x50\x81\x40" "\x90\xAF\x90\x7D\x82\x51\x81\x40"
                              "\x91\x81\x8C\xA9\x94\xD5\x82\x50" "\x91\x81\x8C\xA9\x94\xD5\x82\x51";
// clang-format on
static_assert(sizeof MODE_NAMES == 4 * MODE_NAME_BYTES + 1, "a mode name is not eight bytes");

constexpr int32_t MODE_NAME_AT = 8;
// The first byte of each option's state field; its last two bytes are patched, "N " making
// "ON " and "FF" making "OFF".
struct OptionField {
  int32_t flag;
  int32_t at;
};
constexpr OptionField OPTION_FIELDS[] = {
    {FLAG_GRID, 26}, {FLAG_CONSTELLATIONS, 38}, {FLAG_TRACE, 50}};

constexpr int16_t MODE_MENU_X = 134, MODE_MENU_Y = 4;

void draw_mode_menu(int32_t flags) {
  draw_menu_strip();
  std::memcpy(MODE_MENU_TEMPLATE + MODE_NAME_AT, MODE_NAMES + (flags & FLAG_MODE) * MODE_NAME_BYTES,
              MODE_NAME_BYTES);
  for (const OptionField& option : OPTION_FIELDS) {
    bool on = (flags & option.flag) != 0;
    MODE_MENU_TEMPLATE[option.at + 1] = on ? 'N' : 'F';
    MODE_MENU_TEMPLATE[option.at + 2] = on ? ' ' : 'F';
  }
  ctool_text(MODE_MENU_X, MODE_MENU_Y, MODE_MENU_TEMPLATE);
}
