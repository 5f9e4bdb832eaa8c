// The mouse script reader.
#include "platform/mouse_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host.h"

// Turns a script file into a flat list of steps in one pass: script_read collects a line byte by
// byte and cuts its comment, split_words breaks the rest up in place, and parse_line checks the
// words and appends steps. File names go into one shared string, and steps refer to them by
// offset. The first bad line stops the reading: its reason comes back in why, gets the path and
// line number put in front, and both containers are emptied, so the caller receives a whole script
// or nothing.
constexpr int SCRIPT_WORDS_MAX = 4;  // more words than any command takes, to see extra ones

// The words of one line, each ended by a 0 in the line's own buffer.
struct ScriptLine {
  // Points into the line buffer, so the words are valid only until the next line is read.
  char* word[SCRIPT_WORDS_MAX];
  int count;
};

// Splits line (0-terminated, comment already cut) into words in place; count is the number of
// words found, at most SCRIPT_WORDS_MAX (a further word makes count exceed the command's).
static void split_words(char* line, ScriptLine* out) {
  out->count = 0;
  char* p = line;
  // A carriage return counts as a blank, so lines ending in CR LF split like those ending in LF
  // alone.
  while (*p) {
    while (*p == ' ' || *p == '\t' || *p == '\r') *p++ = '\0';
    if (!*p) break;
    // The blanks after the fourth word are already zeroed here, so that word is terminated too.
    if (out->count == SCRIPT_WORDS_MAX) return;
    out->word[out->count++] = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r') p++;
  }
}

bool read_decimal(const char* s, int32_t lo, int32_t hi, int32_t* out) {
  // 64 bits wide, because v can be as large as hi before the next digit multiplies it by ten.
  int64_t v = 0;
  if (*s == '\0') return false;
  for (; *s; s++) {
    if (*s < '0' || *s > '9') return false;
    v = v * 10 + (*s - '0');
    // Checked at each digit, so a long run of digits cannot overflow v. With hi = 639, "640"
    // passes 6 and 64 and fails at 640.
    if (v > hi) return false;
  }
  if (v < lo) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// Turns the words of one line into steps. Returns false with the reason in why.
static bool parse_line(const ScriptLine& l, int32_t line, MouseScript* out, char* why,
                       int why_size) {
  if (l.count == 0) return true;
  const char* cmd = l.word[0];
  auto want = [&](int words, const char* form) {
    if (l.count == words) return true;
    std::snprintf(why, why_size, "'%s' takes the form '%s'", cmd, form);
    return false;
  };
  auto add = [&](ScriptOp op, int32_t a, int32_t b) {
    out->steps.push_back(ScriptStep{op, a, b, line, 0});
  };
  if (std::strcmp(cmd, "move") == 0 || std::strcmp(cmd, "click") == 0 ||
      std::strcmp(cmd, "rclick") == 0) {
    if (!want(3, std::strcmp(cmd, "move") == 0 ? "move X Y"
                 : std::strcmp(cmd, "click") == 0 ? "click X Y" : "rclick X Y"))
      return false;
    int32_t x, y;
    if (!read_decimal(l.word[1], 0, SCREEN_W - 1, &x)) {
      std::snprintf(why, why_size, "x '%.32s' is not a whole number 0..%d", l.word[1],
                    SCREEN_W - 1);
      return false;
    }
    if (!read_decimal(l.word[2], 0, SCREEN_H - 1, &y)) {
      std::snprintf(why, why_size, "y '%.32s' is not a whole number 0..%d", l.word[2],
                    SCREEN_H - 1);
      return false;
    }
    add(SCRIPT_MOVE, x, y);
    // The first letter is enough to tell move, click and rclick apart here. "click 10 20" adds a
    // move to (10, 20), then down 0 and up 0, all with the same line number.
    if (cmd[0] != 'm') {
      int32_t button = cmd[0] == 'c' ? 0 : 1;
      add(SCRIPT_DOWN, button, 0);
      add(SCRIPT_UP, button, 0);
    }
    return true;
  }
  if (std::strcmp(cmd, "down") == 0 || std::strcmp(cmd, "up") == 0) {
    if (!want(2, cmd[0] == 'd' ? "down left|right" : "up left|right")) return false;
    int32_t button;
    if (std::strcmp(l.word[1], "left") == 0) {
      button = 0;
    } else if (std::strcmp(l.word[1], "right") == 0) {
      button = 1;
    } else {
      std::snprintf(why, why_size, "button '%.32s' is neither 'left' nor 'right'", l.word[1]);
      return false;
    }
    add(cmd[0] == 'd' ? SCRIPT_DOWN : SCRIPT_UP, button, 0);
    return true;
  }
  if (std::strcmp(cmd, "frames") == 0) {
    if (!want(2, "frames N")) return false;
    int32_t n;
    if (!read_decimal(l.word[1], 0, SCRIPT_FRAMES_MAX, &n)) {
      std::snprintf(why, why_size, "'%.32s' is not a whole number 0..%d", l.word[1],
                    SCRIPT_FRAMES_MAX);
      return false;
    }
    add(SCRIPT_FRAMES, n, 0);
    return true;
  }
  ScriptOp file_op;
  if (std::strcmp(cmd, "shot") == 0) {
    file_op = SCRIPT_SHOT;
  } else if (std::strcmp(cmd, "text") == 0) {
    file_op = SCRIPT_TEXT;
  } else if (std::strcmp(cmd, "positions") == 0) {
    file_op = SCRIPT_POSITIONS;
  } else {
    std::snprintf(why, why_size, "unknown command '%.32s'", cmd);
    return false;
  }
  if (l.count != 2) {
    std::snprintf(why, why_size, "'%s' takes one file name (a single word)", cmd);
    return false;
  }
  // Taken before the append, so it is where this name will start: after "a.png" at 0 the next name
  // is at 6. An offset stays valid when the string reallocates; a pointer would not.
  int32_t name = static_cast<int32_t>(out->names.size());
  out->names.append(l.word[1]);
  out->names.push_back('\0');
  out->steps.push_back(ScriptStep{file_op, 0, 0, line, name});
  return true;
}

bool script_read(const char* path, MouseScript* out, char err[SCRIPT_ERROR_MAX]) {
  out->steps.clear();
  out->names.clear();
  err[0] = '\0';
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::snprintf(err, SCRIPT_ERROR_MAX, "cannot read script %.200s: %.100s", path,
                  std::strerror(errno));
    return false;
  }
  char buf[SCRIPT_LINE_MAX + 1];
  // With the path cut to 200 bytes and the reason to 250, the final message fits in err.
  char why[SCRIPT_ERROR_MAX / 2];
  int32_t line = 0;
  bool ok = true;
  for (bool at_end = false; ok && !at_end;) {
    // One line, at most SCRIPT_LINE_MAX bytes; the newline is not stored.
    int len = 0;
    // An int, so that EOF stays distinct from the byte FFh.
    int c;
    bool too_long = false, has_nul = false;
    while ((c = std::getc(f)) != EOF && c != '\n') {
      if (c == '\0') has_nul = true;
      // Bytes past the limit are read and dropped up to the newline; a line of exactly 1024 bytes
      // is still accepted.
      if (len < SCRIPT_LINE_MAX) buf[len++] = static_cast<char>(c);
      else too_long = true;
    }
    // EOF stands for both the end of the file and a read error, and ferror tells them apart. The
    // message uses line + 1 because this line has not been counted yet.
    if (c == EOF) {
      at_end = true;
      if (std::ferror(f)) {
        std::snprintf(err, SCRIPT_ERROR_MAX, "%.200s:%d: cannot read: %.100s", path, line + 1,
                      std::strerror(errno));
        ok = false;
        break;
      }
      // A last line without a newline does not stop here: it is parsed below, and at_end then ends
      // the loop.
      if (len == 0 && !too_long) break;  // nothing after the last newline
    }
    line++;
    buf[len] = '\0';
    if (too_long) {
      std::snprintf(err, SCRIPT_ERROR_MAX, "%.200s:%d: line longer than %d bytes", path, line,
                    SCRIPT_LINE_MAX);
      ok = false;
      break;
    }
    // Tested before the string functions run, since they would stop at the 0 and silently ignore
    // the rest of the line. A 0 byte inside a comment is refused as well.
    if (has_nul) {
      std::snprintf(err, SCRIPT_ERROR_MAX, "%.200s:%d: line holds a 0 byte", path, line);
      ok = false;
      break;
    }
    // Cuts at the first '#' even inside a word, so "shot a#1.png" names the file "a".
    if (char* hash = std::strchr(buf, '#')) *hash = '\0';
    ScriptLine words;
    split_words(buf, &words);
    if (!parse_line(words, line, out, why, sizeof why)) {
      std::snprintf(err, SCRIPT_ERROR_MAX, "%.200s:%d: %.250s", path, line, why);
      ok = false;
    }
  }
  std::fclose(f);
  // Steps from the good lines before the bad one are dropped too, so a partly read script cannot
  // be played.
  if (!ok) {
    out->steps.clear();
    out->names.clear();
  }
  return ok;
}
