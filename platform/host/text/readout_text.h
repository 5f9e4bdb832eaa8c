// The read-out of what lies under the pointer as text (platform/program.h's PointerReadout):
// the window's title and its label beside the pointer show it, and the page's. No window
// system here.
#pragma once

#include "platform/host/text/message.h"
#include "platform/program.h"

constexpr int READOUT_TEXT_MAX = 256;  // bytes of the longest read-out with its terminating 0

// A host's title (the window's, the page's): the program's name with the sky it shows
// (host_title_name), then the read-out, each part after TITLE_SEPARATOR.
constexpr const char* TITLE_SEPARATOR = " \u2014 ";

// "ORB", or "ORB — modern sky" for SKY_MODERN.
const char* host_title_name(ProgramSky sky);

constexpr int TITLE_MAX = READOUT_TEXT_MAX + quote_room(QUOTE_PATH_BYTES) + 64;  // bytes of the
                                                                                 // longest title

// A host's title, the one place it is made: name (host_title_name's, or what an ended window
// waits for), then " (recording NAME)" while recording names the GIF being recorded (null
// otherwise), then the read-out line after TITLE_SEPARATOR when there is one. The title is
// made into shown, which holds the one last made; returns whether it changed.
bool host_title(const char* name, const char* recording, const char* line, char shown[TITLE_MAX]);

// The read-out in UTF-8, its parts joined by separator (" — " in the title, "\n" in the label):
//   the star, where one is under the pointer: "Betelgeuse, α Ori, HR 2061, mag 0.50"
//     (what it has of name, designation and HR number; the Sun "Sun, mag −26.74");
//   the place: "R.A. 5h 55.2m, Dec. +7° 24′ (equinox 1993)";
//   in the planispheres: "Alt. +35.2°, Az. 182.3°" (azimuth from north through east).
// "" off the sky. Writes at most size bytes with the terminating 0; returns the length.
int readout_text(const PointerReadout& r, const char* separator, char* out, int size);
