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
//
// Blank lines and everything after '#' are ignored; words are separated by blanks or tabs.
// File names are single words, taken relative to the directory orb was started in.
//
// Read by main() (platform/host_main.cpp) through script_read; played by the hosts
// (platform/host_headless.cpp), one step each time the program asks the mouse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int SCRIPT_LINE_MAX = 1024;          // longest line read, in bytes without its newline
constexpr int32_t SCRIPT_FRAMES_MAX = 1000000000;  // largest N of "frames N"
constexpr int SCRIPT_ERROR_MAX = 512;          // room for one message line about a bad line

enum ScriptOp : uint8_t {
  SCRIPT_MOVE,       // a = x, b = y
  SCRIPT_DOWN,       // a = button (0 left, 1 right)
  SCRIPT_UP,         // a = button
  SCRIPT_FRAMES,     // a = number of pages to let pass
  SCRIPT_SHOT,       // name = PNG file
  SCRIPT_TEXT,       // name = text dump file
  SCRIPT_POSITIONS,  // name = CSV file
};

// One step of the script; click and rclick are stored as their three steps.
struct ScriptStep {
  ScriptOp op;
  int32_t a;     // see ScriptOp
  int32_t b;     // see ScriptOp
  int32_t line;  // line of the script it came from, from 1
  int32_t name;  // the file commands: offset of the 0-terminated name in MouseScript::names
};

// A whole script as read from its file.
struct MouseScript {
  std::vector<ScriptStep> steps;  // in the order they are played
  std::string names;              // the file names of the steps, each ended by a 0 byte
};

// A whole number lo..hi written in decimal digits only (no sign, no blanks): stores it in
// out and returns true, or returns false and leaves out alone. Also reads --scale.
bool read_decimal(const char* s, int32_t lo, int32_t hi, int32_t* out);

// Reads the script file at path into *out (replacing what it held).
// Returns false for a file that cannot be opened or a line that cannot be read, with one line
// (no newline) in err naming the file, the line and what is wrong: "demo.txt:3: unknown
// command 'jump'". A line longer than SCRIPT_LINE_MAX or holding a 0 byte is refused.
bool script_read(const char* path, MouseScript* out, char err[SCRIPT_ERROR_MAX]);

// The file name of a file step.
inline const char* script_name(const MouseScript& s, const ScriptStep& step) {
  return s.names.c_str() + step.name;
}
