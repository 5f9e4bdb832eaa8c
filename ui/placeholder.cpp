// Stand-ins for the panels and menus until they are drawn: each does nothing but what the
// rest of the program relies on.
#include "control/program_state.h"
#include "ui/menu_bar.h"
#include "ui/mode_menu.h"
#include "ui/quit_menu.h"
#include "ui/screen_composition.h"
#include "ui/status_panel.h"

void compose_screen(int16_t, int16_t) {}
void draw_status_row(int16_t, int16_t, int32_t) {}
void draw_mode_menu(int32_t) {}
void draw_quit_menu() {}
void draw_row_menu(int16_t) { program_state.pending_value = NO_PENDING; }
int32_t step_from_scale(int16_t) { return 1; }
