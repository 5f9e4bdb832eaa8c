// The picture the program kept: once the program has returned, the window can go on showing
// what it left on the screen.
#pragma once

// The program has returned. When it left something on the screen (machine_picture_kept: the
// picture of the quit menu's 保存, the message about a missing mouse) and the person did not
// close the window to end it, the window shows that screen, without the pointer, until the
// person closes the window, clicks in it or presses a key (the window's own keys keep their
// use; a modifier alone is no key). Returns at once otherwise. The program and its end-of-run
// files are done by then.
void window_hold_kept_picture();
