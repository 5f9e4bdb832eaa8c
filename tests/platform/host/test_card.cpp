// The machine's test card: a program that uses every operation of the emulated machine, and the
// pointer following clicks. The host tests run it in place of ORB's own program, so that they
// show the machine working in both hosts whatever the program draws.
//
// Start-up and exit follow the real program's order: mouse, graphics kit, palette, pages,
// console set-up; at the end mouse_close, glio_close and the console's closing sequence.
// A left click draws a mark at the pointer, prints its position on the text screen and brings
// the pointer back to the centre; a right click, or the person ending the run
// (machine_end_requested), ends the program.
// Every text for the emulated screen is Shift-JIS, written as escaped bytes with its meaning
// beside it.
#include <cstdint>
#include <cstdio>

#include "data/sky_tables.h"
#include "platform/bios_font.h"
#include "platform/console.h"
#include "platform/ctool_text.h"
#include "platform/glio.h"
#include "platform/graphics_memory.h"
#include "platform/mouse.h"
#include "platform/ports.h"
#include "platform/program.h"

// The card loads the program's own eight colours (PALETTE_TABLE) into palette entries 0..7.
constexpr int CARD_COLOURS = PALETTE_TABLE_ENTRIES;

constexpr uint8_t SHOWN_PAGE = 1;    // the page the card is drawn on and shown
constexpr int16_t CARD_RIGHT = 639;  // the card's frame, the whole screen
constexpr int16_t CARD_BOTTOM = 399;
constexpr int16_t BAR_TOP = 56;  // the colour bars
constexpr int16_t BAR_BOTTOM = 95;
constexpr int16_t BAR_WIDTH = 80;
constexpr int16_t FAN_X = 160;  // centre of the fan of solid lines
constexpr int16_t FAN_Y = 250;
constexpr int16_t FAN_REACH = 120;  // half the side of the square the fan's lines end on
constexpr int16_t FAN_STEP = 20;    // pixels between the ends of neighbouring fan lines
constexpr int16_t MARK_HALF = 3;    // a click mark is a 7 x 7 box around the click
constexpr int16_t CENTRE_X = 320;   // where the pointer starts and goes back to after a click
constexpr int16_t CENTRE_Y = 200;
constexpr int ARGUMENT_ROW = 3;  // text row of the positional arguments
constexpr int CLICK_ROW = 24;    // text row that reports the last left click
constexpr int16_t SUN_RADIUS = 5;
constexpr int DOT_ROWS = 3;  // rows of a dot shape written through the charger

// A plus-shaped dot of 3 x 3 pixels, as the charger writes it: one mask byte a row, bit 7 the
// leftmost pixel of the byte.
static const uint8_t DOT_PLUS[DOT_ROWS] = {0x40, 0xE0, 0x40};

// Sets up the graphic charger to write colour through read-modify-write, as the star dots
// do, keeping its copy in the system data area.
static void charger_on(int colour) {
  port_out(PORT_GRCG_MODE, GRCG_MODE_RMW_ALL);
  system_area_write(SYSTEM_AREA_GRCG_MODE, GRCG_MODE_RMW_ALL);
  for (int p = 0; p < GVRAM_PLANES; p++) {
    uint8_t tile = (colour >> p) & 1 ? 0xFF : 0x00;
    port_out(PORT_GRCG_TILE, tile);
    system_area_write(static_cast<uint16_t>(SYSTEM_AREA_GRCG_MODE + 1 + p), tile);
  }
}

static void charger_off() {
  system_area_write(SYSTEM_AREA_GRCG_MODE, 0);
  port_out(PORT_GRCG_MODE, 0);
}

// Writes one row of up to 8 pixels (bit 7 leftmost) at (x, y) through the charger: the row
// falls across two bytes of graphics memory unless x is a multiple of 8. Rows off the screen
// are left out; the machine ignores offsets beyond the page.
static void charger_row(int x, int y, uint8_t bits) {
  if (y < 0 || y >= SCREEN_H || x < 0 || x >= SCREEN_W) return;
  int shift = x % PIXELS_PER_BYTE;
  uint16_t offset = static_cast<uint16_t>(y * GVRAM_ROW_BYTES + x / PIXELS_PER_BYTE);
  gvram_write(SEGMENT_PLANE_0, offset, static_cast<uint8_t>(bits >> shift));
  if (shift != 0 && x / PIXELS_PER_BYTE + 1 < GVRAM_ROW_BYTES)
    gvram_write(SEGMENT_PLANE_0, static_cast<uint16_t>(offset + 1),
                static_cast<uint8_t>(bits << (PIXELS_PER_BYTE - shift)));
}

// 8 x 8 text from the BIOS font, written through the charger in colour.
static void text8(const char* text, int x, int y, int colour) {
  charger_on(colour);
  for (int i = 0; text[i] != '\0'; i++) {
    uint8_t pattern[BIOS_FONT_BUFFER_BYTES];
    bios_font_read(static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(text[i]))),
                   pattern);
    for (int r = 0; r < BIOS_FONT_ROWS; r++) charger_row(x + 8 * i, y + r, pattern[2 + r]);
  }
  charger_off();
}

// The test card, drawn on the drawing page.
static void draw_card() {
  // Frame in white around a dark blue field.
  glio_line(0, 0, CARD_RIGHT, CARD_BOTTOM, 7, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE, 1);
  // The eight colours as bars.
  for (int16_t c = 0; c < CARD_COLOURS; c++)
    glio_line(static_cast<int16_t>(c * BAR_WIDTH), BAR_TOP,
              static_cast<int16_t>(c * BAR_WIDTH + BAR_WIDTH - 1), BAR_BOTTOM, c, GLIO_SHAPE_FILLED,
              GLIO_SWITCH_PLAIN);
  // A fan of solid lines to the edges of a square, in the colours 2..7 in turn.
  int16_t colour = 2;
  for (int16_t d = -FAN_REACH; d <= FAN_REACH; d = static_cast<int16_t>(d + FAN_STEP)) {
    glio_line(FAN_X, FAN_Y, static_cast<int16_t>(FAN_X + d), FAN_Y - FAN_REACH, colour,
              GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
    glio_line(FAN_X, FAN_Y, FAN_X + FAN_REACH, static_cast<int16_t>(FAN_Y + d), colour,
              GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
    colour = static_cast<int16_t>(colour == 7 ? 2 : colour + 1);
  }
  // Styled lines: every other pixel, dashes of 4 and of 8, and a sparse dotting.
  static const uint16_t STYLES[4] = {0xAAAA, 0xF0F0, 0xFF00, 0x8888};
  for (int i = 0; i < 4; i++)
    glio_line(330, static_cast<int16_t>(110 + 8 * i), 630, static_cast<int16_t>(110 + 8 * i),
              static_cast<int16_t>(6 - i), GLIO_SHAPE_LINE, GLIO_SWITCH_STYLE, STYLES[i]);
  glio_line(330, 150, 630, 190, 4, GLIO_SHAPE_LINE, GLIO_SWITCH_STYLE, 0xAAAA);
  // Lines whose ends lie far off the screen: only their part on it appears.
  glio_line(-32768, 380, 32767, 390, 2, GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
  glio_line(-200, -100, 700, 500, 4, GLIO_SHAPE_LINE, GLIO_SWITCH_PLAIN);
  // Boxes: filled in one colour, and outlined with an interior of its own.
  glio_line(340, 200, 400, 240, 3, GLIO_SHAPE_FILLED, GLIO_SWITCH_PLAIN);
  glio_line(420, 200, 500, 240, 7, GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE, 4);
  // A grid of single points, some of them off the screen.
  for (int16_t y = 200; y <= 240; y = static_cast<int16_t>(y + 4))
    for (int16_t x = 520; x <= 644; x = static_cast<int16_t>(x + 4)) glio_pset(x, y, 7);
  // The Sun's disc.
  glio_circle(560, 300, SUN_RADIUS, SUN_RADIUS, 7, GLIO_CIRCLE_FILL, 0, 0, 0, 0, 7);
  // Star dots written through the charger, one colour each.
  for (int i = 0; i < 6; i++) {
    charger_on(2 + i);
    for (int r = 0; r < DOT_ROWS; r++)
      charger_row(600 + 6 * (i % 3), 290 + 6 * (i / 3) + r, DOT_PLUS[r]);
    charger_off();
  }
  // 8 x 8 text from the BIOS font, the last label running off the right edge.
  text8("8x8 BIOS FONT 0123 @AZ az~", 340, 260, 3);
  text8("EDGE", 628, 272, 7);
  // The kit's graphic text: kanji, half-width katakana, a tab and a newline.
  // "星図１　早見盤２　了解　消去　保存"
  ctool_text(330, 320,
             "\x90\xAF\x90}\x82P\x81@\x91\x81\x8C\xA9\x94\xD5\x82Q\x81@\x97\xB9\x89\xF0\x81@"
             "\x8F\xC1\x8B\x8E\x81@\x95\xDB\x91\xB6");
  // "\tﾄﾚｰｽ ｽﾃｯﾌﾟ 35ﾟ" on the next line, kept pen
  ctool_text(-1, -1, "\n\t\xC4\xDA\xB0\xBD \xBD\xC3\xAF\xCC\xDF 35\xDF");
}

// The text screen of the card: title, the eight console colours, the arguments, the help row.
static void print_card_text(int argc, char** argv) {
  // "ＯＲＢ　テストカード" (ORB test card)
  console_printf("\x1b[01;01H\x1b[37m\x82n\x82q\x82\x61\x81@\x83\x65\x83X\x83g\x83J\x81[\x83h");
  // The colour names 黒 赤 緑 黄 青 紫 水 白, each in its colour.
  static const char* const COLOUR_NAMES[CARD_COLOURS] = {"\x8D\x95", "\x90\xD4", "\x97\xCE",
                                                         "\x89\xA9", "\x90\xC2", "\x8E\x87",
                                                         "\x90\x85", "\x94\x92"};
  console_printf("\x1b[02;01H");
  for (int c = 0; c < CARD_COLOURS; c++) console_printf("\x1b[3%dm%d%s ", c, c, COLOUR_NAMES[c]);
  // "引数" (arguments), then the positional arguments as the program received them.
  console_printf("\x1b[%02d;01H\x1b[36m\x88\xF8\x90\x94", ARGUMENT_ROW);
  for (int i = 1; i < argc; i++) console_printf(" [%.60s]", argv[i]);
  // "左クリック：印　右クリック：終了" (left click: mark, right click: end)
  console_printf("\x1b[25;01H\x1b[32m\x8D\xB6\x83N\x83\x8A\x83\x62\x83N\x81\x46\x88\xF3\x81@\x89"
                 "E\x83N\x83\x8A\x83\x62\x83N\x81\x46\x8FI\x97\xB9\x1b[37m");
}

// A left click at (x, y): a mark there on the shown page, its place on the text screen, and
// the pointer back to the centre, as the program's recentring puts it.
static void mark_click(int16_t x, int16_t y, int clicks) {
  glio_line(static_cast<int16_t>(x - MARK_HALF), static_cast<int16_t>(y - MARK_HALF),
            static_cast<int16_t>(x + MARK_HALF), static_cast<int16_t>(y + MARK_HALF), 7,
            GLIO_SHAPE_FILLED, GLIO_SWITCH_STYLE, 5);
  // "ｸﾘｯｸ" (click) number, x, y
  console_printf("\x1b[%02d;01H\x1b[33m\xB8\xD8\xAF\xB8 %d: x=%3d y=%3d\x1b[37m", CLICK_ROW, clicks,
                 x, y);
  port_out(PORT_DISPLAY_PAGE, SHOWN_PAGE);
  mouse_move_to(CENTRE_X, CENTRE_Y);
}

int program_main(int argc, char** argv) {
  bool have_mouse = mouse_open() != 0;
  glio_open();
  glio_screen(3, 0, 0, 1);
  glio_color(0, 0, 7, 1);
  for (int16_t i = 0; i < CARD_COLOURS; i++) glio_palette(i, PALETTE_TABLE[i]);
  glio_cls();
  port_out(PORT_DISPLAY_PAGE, 0);
  port_out(PORT_DRAWING_PAGE, 0);
  glio_cls();
  console_printf("\x1b[>3l\x1b[>1h\x1b*\x1b[37m\x1b[>5h");
  if (!have_mouse) {
    // "マウスドライバが常駐していません。 強制終了します。" (no mouse driver resident; ending)
    console_puts("\x83}\x83\x45\x83X\x83h\x83\x89\x83\x43\x83o\x82\xAA\x8F\xED\x92\x93\x82\xB5"
                 "\x82\xC4\x82\xA2\x82\xDC\x82\xB9\x82\xF1\x81\x42 \x8B\xAD\x90\xA7\x8FI\x97\xB9"
                 "\x82\xB5\x82\xDC\x82\xB7\x81\x42");
    mouse_close();
    glio_close();
    console_printf("\x1b[37m\x1b[>5l");
    return 0;
  }

  // Draw the card on the hidden page, then show it.
  port_out(PORT_DRAWING_PAGE, SHOWN_PAGE);
  draw_card();
  print_card_text(argc, argv);
  port_out(PORT_DISPLAY_PAGE, SHOWN_PAGE);

  mouse_move_to(CENTRE_X, CENTRE_Y);
  mouse_show();
  int16_t left = BUTTON_UP, right = BUTTON_UP;
  int clicks = 0;
  while (!machine_end_requested()) {
    mouse_wait_change(nullptr, nullptr, &left, &right);
    int16_t state, count, x, y;
    mouse_right_press(&state, &count, &x, &y);
    if (count > 0) break;
    mouse_left_press(&state, &count, &x, &y);
    if (count > 0) mark_click(x, y, ++clicks);
  }

  // The exit sequence, erasing the picture.
  mouse_close();
  glio_close();
  console_printf("\x1b[2J\x1b[37m\x1b[>5l");
  return 0;
}

int program_data_credits(char* out, int size) {
  // The card carries no data of its own.
  if (size > 0) out[0] = '\0';
  return 0;
}

void program_set_sky(ProgramSky) {}                       // the card computes no sky
void program_set_place(const ProgramPlace&) {}            // nor a place
void program_set_language(ProgramLanguage) {}             // nor draws the program's texts
bool program_panel_key_click(PanelKey, int* x, int* y) {  // the card's middle for every key
  *x = 320, *y = 200;
  return true;
}

int program_argument_notes(int, char**, ArgumentNote*) { return 0; }  // the card reads none

int program_positions_csv(char* out, int size) {
  // The card computes no sky: no rows.
  if (size > 0) out[0] = '\0';
  return 0;
}

void program_find_by_name(const char*, FoundTarget* out) { *out = FoundTarget{}; }
void program_set_start_target(const char*) {}
void program_set_labels(bool) {}
bool program_labels() { return false; }
bool program_bodies_out_of_range() { return false; }  // the card shows no bodies

void program_pointer_readout(int, int, PointerReadout* out) {
  // The card shows no sky: nothing under the pointer.
  *out = PointerReadout{};
  out->star = READOUT_NO_STAR;
  out->name = out->designation = "";
}
