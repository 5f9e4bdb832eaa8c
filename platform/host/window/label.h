// F10's label beside the pointer: the read-out a part a line, white on an opaque black box
// with a grey edge, in DejaVu Sans (fonts-dejavu-core; the path is found when the program is
// built), drawn by SDL_ttf over the picture and the black around it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/host/text/readout_text.h"
#include "platform/host/window/video.h"

// The label and what it shows.
struct PointerLabel {
  bool shown;                         // F10 has switched it on
  bool font_failed;                   // the font could not be opened: said once, no label
  TTF_Font* font;                     // opened at the first F10; null before
  int points;                         // the font's size now
  char text[READOUT_TEXT_MAX];        // the read-out a part a line; "" when there is none
  char drawn_text[READOUT_TEXT_MAX];  // the text texture holds
  int drawn_points;                   // the size texture was drawn at
  SDL_Texture* texture;               // drawn_text, white on transparent; null before
  int w, h;                           // its size in output pixels
  int px, py;                         // the machine's pointer at the last present, screen pixels
};
extern PointerLabel pointer_label;

// The label's font at the size for the picture's scale g, opened at the first call; null
// (said once on standard error) where it cannot be opened. The type-in boxes
// (platform/host/window/type_in_box.h) write with it too.
TTF_Font* label_font(const PictureGeometry& g);

// Draws the label beside the pointer, when it is on and has a text: right of the arrow and
// below its tip, or to its left and above where the window ends. Its text is drawn again only
// when it or the scale changes.
void label_render(const PictureGeometry& g);

// Closes the label's font and texture, and SDL_ttf; the label is off again.
void label_close();
