// The window's title: the program's name (with the sky it shows), while a GIF is recorded
// that it is and into which file, then what lies under the pointer; or, once the program has
// ended, what the kept picture waits for. Made by host_title (platform/host/text/readout_text.h),
// as the page's is, and set only when it changes.
#pragma once

#include "platform/host/text/readout_text.h"

// What the title shows.
struct WindowTitle {
  char readout[READOUT_TEXT_MAX];  // what lies under the pointer (platform/host/window/readout.h);
                                   // "" off the sky or while the person's pointer is outside
                                   // the window
  bool kept_picture;               // the program has ended and the window holds the picture
                                   // it kept
  char shown[TITLE_MAX];           // the title as last set
};
extern WindowTitle window_title;

// The program's name with the sky it shows: the title the window opens with.
const char* title_name();

// Sets the window's title from window_title and the GIF recording when it has changed.
void show_title();
