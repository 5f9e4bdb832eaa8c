// What lies under the machine's pointer, read for the window's title and F10's label while
// the person's pointer is in the window.
#pragma once

// Reads what lies under the machine's pointer at (px, py), in the picture the program last
// drew, into the title's read-out (platform/host/window/title.h) and, while it is on, the
// label's text (platform/host/window/label.h), and shows the title.
void read_pointer(int px, int py);

// The person's pointer has left the window: nothing of the sky is under it.
void read_pointer_left();
