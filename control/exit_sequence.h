// The exit sequence: from the end of the main loop (or a start without a mouse driver) back
// to DOS, erasing the picture (消去) or leaving it on the screen (保存) as erase_on_exit says.
//
// Called once by the program's entry point, after the main loop or instead of it.
#pragma once

// Closes the mouse; then with erase_on_exit set closes the graphics kit (palette and both
// pages reset) and clears the text screen, or, when quit_state is QUIT_NO_MOUSE, leaves the
// missing-mouse message on it. With erase_on_exit 0 the picture stays: the text cursor goes
// to row 23, the menu bar is blanked and, unless quit_state is QUIT_NO_MOUSE, the status
// panel's box is emptied inside its outline. The cursor is shown again in every case.
void exit_sequence();
