// The read-out under the pointer (see platform/host/window/readout.h).
#include "platform/host/window/readout.h"

#include "platform/host/pacing/pointer.h"
#include "platform/host/window/label.h"
#include "platform/host/window/title.h"
#include "platform/host/window/video.h"

// Takes one point for both read-outs: the label's place and text and the title's read-out are
// filled first, because show_title builds the title from what they hold.
void read_pointer(int px, int py) {
  pointer_label.px = px;
  pointer_label.py = py;
  readout_under_pointer(px, py, SDL_GetMouseFocus() == window_video.window, window_title.readout,
                        pointer_label.shown ? pointer_label.text : nullptr);
  // While the label is off its text gets no update, so an old one is emptied.
  if (!pointer_label.shown) pointer_label.text[0] = 0;
  show_title();
}

void read_pointer_left() {
  window_title.readout[0] = 0;
  pointer_label.text[0] = 0;
  show_title();
}
