// The window's type-in boxes: F2 a date-time in the command line's form ("2026 12 20 21 0"),
// F4 a latitude in degrees, F3 a name to go to ("Vega", "alpha Lyr", "HR 7001", "Jupiter"). A box
// is drawn over the picture as F10's label is, white on a dark box in the label's font, never into
// the emulated screen, a PNG or a GIF. Enter hands its text to the program as a typed entry through
// the hosts' event queue, as the person's (so that --record writes it as "type KIND TEXT" and a
// replay hands it over at the same point); Escape closes it; Backspace takes the last character
// back.
//
// What a box takes: the date-time box digits, blanks, commas, "-" and "."; the latitude box
// digits, "+", "-", "." and blanks; the name box any UTF-8 text but control characters and
// "#" (a script's comment); at most ENTRY_TEXT_MAX - 1 bytes, whole characters (a longer
// input stops there). Enter with nothing but blanks closes the box and hands nothing over; a
// date-time without a digit, or a latitude that is not one number from -90 to 90, keeps the
// box open and says what it takes. The name box looks the name up (program_find_by_name,
// which only reads) and says what it found: a known one is handed over, and the box stays
// open with the line that names it (its altitude in a planisphere, below the horizon or not);
// an unknown one is not, and the box shows the nearest names.
//
// Called by the window's keys (platform/host/window/keys.cpp) and events (its text input),
// which present the picture again after each change; drawn by its presents
// (platform/host/window/present.cpp).
#pragma once

#include <SDL.h>

#include "platform/host/window/video.h"
#include "platform/program.h"
#include "platform/typed_entry.h"

constexpr int BOX_MESSAGE_MAX = FIND_TEXT_MAX;  // bytes of the box's line of help, complaint
                                                // or what a name was found to be

struct TypeInBox {
  EntryKind kind;                 // ENTRY_NONE while no box is open
  char text[ENTRY_TEXT_MAX];      // what has been typed, 0-terminated
  char message[BOX_MESSAGE_MAX];  // the box's last line: what Enter does, or why it did not
  char drawn[ENTRY_TEXT_MAX + 2 * BOX_MESSAGE_MAX];  // the text the texture holds
  int drawn_points;                                  // the font size it was drawn at
  SDL_Texture* texture;                              // drawn, white on transparent; null before
  int w, h;                                          // its size in output pixels
};
extern TypeInBox type_in_box;

// Opens the box for kind (ENTRY_DATE_TIME, ENTRY_LATITUDE or ENTRY_NAME), empty; another open
// box closes.
void box_open(EntryKind kind);

// Whether a box is open.
bool box_is_open();

// A key while a box is open: Enter, Escape and Backspace act; every other key is the box's
// (its characters come as text input). Returns true when the box took the key.
bool box_take_key(const SDL_KeyboardEvent& k);

// Text input while a box is open (SDL_TEXTINPUT, UTF-8): the characters the box takes are
// added, as far as they fit.
void box_take_text(const char* utf8);

// Draws the open box over the picture: along the bottom of the picture, above its strip.
void box_render(const PictureGeometry& g);

// Closes the box and its texture.
void box_close();
