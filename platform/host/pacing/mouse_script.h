// The mouse script: what a person would do with the mouse, one command a line, read whole
// before the program starts.
//
//   move X Y            the pointer goes to (X, Y), screen pixels
//   down left|right     a button goes down
//   up left|right       a button goes up
//   click X Y           move X Y, down left, up left
//   rclick X Y          move X Y, down right, up right
//   frames N            nothing happens while the program shows N more pages
//   shot FILE           write the screen as a PNG now (as --png would)
//   text FILE           write the text screen now (as --text would)
//   positions FILE      write the star positions now (as --positions would)
//   type KIND TEXT      TEXT typed into the window's box for KIND (platform/typed_entry.h):
//                       date-time ("type date-time 2026 12 20 21 0"), latitude ("type
//                       latitude 52.5"), name ("type name alpha Lyr"), or language en or ja
//                       (the window's language key); TEXT is the rest of the line, its
//                       blanks kept but those at its end, at most ENTRY_TEXT_MAX - 1 bytes,
//                       no control characters
//
// Blank lines and everything after '#' are ignored; words are separated by blanks or tabs;
// a UTF-8 byte-order mark at the start of the file is not part of the first line.
// File names are single words, taken relative to the directory orb was started in.
//
// Read by main() (platform/host/main.cpp) through script_read; played by the script player
// (platform/host/pacing/script_player.h) for the window and the headless host (the page
// takes no script).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/text/message.h"
#include "platform/typed_entry.h"

constexpr int SCRIPT_LINE_MAX = 1024;           // longest line read, in bytes without its newline
constexpr int32_t SCRIPT_LINES_MAX = 10000000;  // most lines read: an endless input is refused
constexpr int32_t SCRIPT_FRAMES_MAX = 1000000000;  // largest N of "frames N"

enum ScriptOp : uint8_t {
  SCRIPT_MOVE,       // a = x, b = y
  SCRIPT_DOWN,       // a = button (MOUSE_LEFT, MOUSE_RIGHT of platform/machine_io.h)
  SCRIPT_UP,         // a = button
  SCRIPT_CLICK,      // a = x, b = y: move there, then the left button down and up
  SCRIPT_RCLICK,     // a = x, b = y: move there, then the right button down and up
  SCRIPT_FRAMES,     // a = number of pages to let pass
  SCRIPT_SHOT,       // name = PNG file
  SCRIPT_TEXT,       // name = text dump file
  SCRIPT_POSITIONS,  // name = CSV file
  SCRIPT_TYPE,       // a = EntryKind, name = the text typed
};

// The word of the "type" command for each kind of entry, indexed by EntryKind; "" for none.
constexpr const char* ENTRY_WORDS[ENTRY_KINDS] = {"", "date-time", "latitude", "name", "language"};

// One step of the script: one line's command.
struct ScriptStep {
  ScriptOp op;
  int32_t a;     // see ScriptOp
  int32_t b;     // see ScriptOp
  int32_t line;  // line of the script it came from, 1..SCRIPT_LINES_MAX
  int32_t name;  // the file commands and type: offset of the 0-terminated name or text in
                 // MouseScript::names
};

// A whole script as read from its file.
struct MouseScript {
  std::vector<ScriptStep> steps;  // in the order they are played
  std::string names;              // the file names and typed texts of the steps, each ended by
                                  // a 0 byte
};

// Reads the script file at path into *out (replacing what it held).
// Returns false for a file that cannot be opened or a line that cannot be read, with one line
// (no newline) in err naming the file, the line and what is wrong: "demo.txt:3: unknown
// command 'jump'", the person's text quoted (message_quote). A line longer than
// SCRIPT_LINE_MAX or holding a 0 byte is refused as soon as its bytes arrive, and so is a
// script of more than SCRIPT_LINES_MAX lines, so that an endless input (/dev/zero, a pipe
// of blank lines) ends the read.
bool script_read(const char* path, MouseScript* out, char err[MESSAGE_MAX]);

// The file name of a file step, the text of a type step.
inline const char* script_name(const MouseScript& s, const ScriptStep& step) {
  return s.names.c_str() + step.name;
}
