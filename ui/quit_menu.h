// The quit menu of status row 1: the prompt that the program is to end, with the exit-screen
// choice 消去 (erase) or 保存 (keep) between brackets.
//
// Called by the menu bar drawing when row 1 opens, and by the menu commands after each flip.
#pragma once

// Draws the quit prompt with the present erase_on_exit.
void draw_quit_menu();
