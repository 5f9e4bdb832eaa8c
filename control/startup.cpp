// The program's entry: start-up, the main loop, the exit sequence.
#include "control/command_line.h"
#include "control/exit_sequence.h"
#include "control/find_by_name.h"
#include "control/main_loop.h"
#include "control/sky_view.h"
#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/console.h"
#include "platform/glio.h"
#include "platform/mouse.h"
#include "platform/ports.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "ui/screen_texts.h"

namespace {

// Start values of the state record before the command line is read (START_MINUTE,
// control/command_line.h).
constexpr int32_t START_AZIMUTH = 180 * UNITS_PER_DEGREE;  // 32760: looking south
constexpr int32_t START_LATITUDE = 35 * UNITS_PER_DEGREE;  // 6370

// The kit's set-up: 640 x 400 graphics; background 0, foreground 7, eight colours chosen
// from 4096.
constexpr int16_t SCREEN_640_400 = 3;
constexpr int16_t SCREEN_SWITCH = 0, SCREEN_ACTIVE_PAGE = 0, SCREEN_DISPLAY_PAGE = 1;
constexpr int16_t COLOR_BORDER = 0;
constexpr int16_t PALETTE_MODE_4096 = 1;

// Console set-up (\x1b is ESC): 25-line text screen, function-key line hidden, text screen
// cleared, white text, cursor hidden.
const char* const CONSOLE_SET_UP = "\x1b[>3l\x1b[>1h\x1b*\x1b[37m\x1b[>5h";

// The end of start-up: whatever the command line gave, the minute is brought into its year
// (whole years carried with a floor division) and the year into -100000..100000, so that the
// first sky pass and the status rows see the ranges the main loop keeps.
void bring_time_into_range() {
  const YearAndMinute ym = hold_year(
      program_state.calendar,
      carry_years(program_state.calendar, program_state.year, program_state.minute_of_year));
  program_state.year = static_cast<int32_t>(ym.year);
  program_state.minute_of_year = ym.minute;
}

}  // namespace

int program_main(int argc, char** argv) {
  // 1, 2: the run state, the loop state and the start values.
  quit_state = QUIT_RUNNING;
  loop_state = LoopState{};
  loop_state.spare_page = 1;
  program_state.minute_of_year = START_MINUTE;
  program_state.chart_dec = 0;
  program_state.view_azimuth = START_AZIMUTH;
  program_state.latitude = START_LATITUDE;
  program_state.erase_on_exit = 1;
  program_state.pending_value = NO_PENDING;
  program_state.calendar = shown_sky == SKY_MODERN ? CALENDAR_GREGORIAN : CALENDAR_365;

  // 3 to 11: the mouse, the graphics kit, the palette, both pages, the console.
  const bool mouse_found = mouse_open() != 0;
  if (!mouse_found) quit_state = QUIT_REQUESTED;
  glio_open();
  glio_screen(SCREEN_640_400, SCREEN_SWITCH, SCREEN_ACTIVE_PAGE, SCREEN_DISPLAY_PAGE);
  glio_color(PALETTE_BLACK, COLOR_BORDER, PALETTE_WHITE, PALETTE_MODE_4096);
  for (int16_t i = 0; i < PALETTE_TABLE_ENTRIES; ++i) glio_palette(i, PALETTE_TABLE[i]);
  glio_cls();
  port_out(PORT_DISPLAY_PAGE, 0);
  port_out(PORT_DRAWING_PAGE, 0);
  glio_cls();
  console_printf("%s", CONSOLE_SET_UP);

  // 12 to 15: the command line, or the clock for the date and time.
  read_command_line(argc, argv);
  bring_time_into_range();
  go_to_start_target();  // the host's --centre, in the view the command line made

  // 16, 17: without a mouse driver straight to the exit; otherwise the main loop.
  if (!mouse_found) {
    console_puts(screen_text(TEXT_NO_MOUSE));
    quit_state = QUIT_NO_MOUSE;
  } else {
    main_loop();
  }
  exit_sequence();
  return 0;
}
