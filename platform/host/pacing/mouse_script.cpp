// The mouse script reader.
#include "platform/host/pacing/mouse_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/graphics_memory.h"
#include "platform/host/text/decimal.h"
#include "platform/machine_io.h"

constexpr int SCRIPT_WORDS_MAX = 4;          // more words than any command takes, to see extra ones
constexpr char UTF8_BOM[] = "\xEF\xBB\xBF";  // the byte-order mark some editors put first
constexpr int UTF8_BOM_BYTES = 3;

// The words of one line, each ended by a 0 in the line's own buffer.
struct ScriptLine {
  char* word[SCRIPT_WORDS_MAX];
  int count;
};

// Splits line (0-terminated, comment already cut) into words in place; count is the number of
// words found, at most SCRIPT_WORDS_MAX (a further word makes count exceed the command's).
static void split_words(char* line, ScriptLine* out) {
  out->count = 0;
  char* p = line;
  while (*p) {
    while (*p == ' ' || *p == '\t' || *p == '\r') *p++ = '\0';
    if (!*p) break;
    if (out->count == SCRIPT_WORDS_MAX) return;
    out->word[out->count++] = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r') p++;
  }
}

// A script word as it may stand in a message.
struct QuotedWord {
  char text[quote_room(QUOTE_WORD_BYTES)];
};
static QuotedWord quoted(const char* word) {
  QuotedWord q;
  message_quote(word, QUOTE_WORD_BYTES, q.text, sizeof q.text);
  return q;
}

static void add_step(MouseScript* out, ScriptOp op, int32_t a, int32_t b, int32_t line) {
  out->steps.push_back(ScriptStep{op, a, b, line, 0});
}

// True when the line has exactly words words; otherwise says the command's form in why.
static bool has_form(const ScriptLine& l, int words, const char* form, char* why, int why_size) {
  if (l.count == words) return true;
  std::snprintf(why, static_cast<size_t>(why_size), "'%s' takes the form '%s'", l.word[0], form);
  return false;
}

// Turns the words of one line into a step. Returns false with the reason in why.
static bool parse_line(const ScriptLine& l, int32_t line, MouseScript* out, char* why,
                       int why_size) {
  if (l.count == 0) return true;
  const char* cmd = l.word[0];
  size_t room = static_cast<size_t>(why_size);
  ScriptOp place_op = SCRIPT_MOVE;
  const char* place_form = nullptr;
  if (std::strcmp(cmd, "move") == 0)
    place_op = SCRIPT_MOVE, place_form = "move X Y";
  else if (std::strcmp(cmd, "click") == 0)
    place_op = SCRIPT_CLICK, place_form = "click X Y";
  else if (std::strcmp(cmd, "rclick") == 0)
    place_op = SCRIPT_RCLICK, place_form = "rclick X Y";
  if (place_form != nullptr) {
    if (!has_form(l, 3, place_form, why, why_size)) return false;
    int32_t x, y;
    if (!read_decimal(l.word[1], 0, SCREEN_W - 1, &x)) {
      std::snprintf(why, room, "x '%s' is not a whole number 0..%d", quoted(l.word[1]).text,
                    SCREEN_W - 1);
      return false;
    }
    if (!read_decimal(l.word[2], 0, SCREEN_H - 1, &y)) {
      std::snprintf(why, room, "y '%s' is not a whole number 0..%d", quoted(l.word[2]).text,
                    SCREEN_H - 1);
      return false;
    }
    add_step(out, place_op, x, y, line);
    return true;
  }
  if (std::strcmp(cmd, "down") == 0 || std::strcmp(cmd, "up") == 0) {
    bool down = cmd[0] == 'd';
    if (!has_form(l, 2, down ? "down left|right" : "up left|right", why, why_size)) return false;
    int32_t button;
    if (std::strcmp(l.word[1], "left") == 0) {
      button = MOUSE_LEFT;
    } else if (std::strcmp(l.word[1], "right") == 0) {
      button = MOUSE_RIGHT;
    } else {
      std::snprintf(why, room, "button '%s' is neither 'left' nor 'right'", quoted(l.word[1]).text);
      return false;
    }
    add_step(out, down ? SCRIPT_DOWN : SCRIPT_UP, button, 0, line);
    return true;
  }
  if (std::strcmp(cmd, "frames") == 0) {
    if (!has_form(l, 2, "frames N", why, why_size)) return false;
    int32_t n;
    if (!read_decimal(l.word[1], 0, SCRIPT_FRAMES_MAX, &n)) {
      std::snprintf(why, room, "'%s' is not a whole number 0..%d", quoted(l.word[1]).text,
                    SCRIPT_FRAMES_MAX);
      return false;
    }
    add_step(out, SCRIPT_FRAMES, n, 0, line);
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
    std::snprintf(why, room, "unknown command '%s'", quoted(cmd).text);
    return false;
  }
  if (l.count != 2) {
    std::snprintf(why, room, "'%s' takes one file name (a single word)", cmd);
    return false;
  }
  int32_t name = static_cast<int32_t>(out->names.size());
  out->names.append(l.word[1]);
  out->names.push_back('\0');
  out->steps.push_back(ScriptStep{file_op, 0, 0, line, name});
  return true;
}

// The "type" command, "type KIND TEXT": true when line (comment already cut) is one, with its
// step added, or (returning true with *bad set) the reason in why.
static bool parse_type(char* line, int32_t number, MouseScript* out, bool* bad, char* why,
                       int why_size) {
  const size_t room = static_cast<size_t>(why_size);
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  char* p = line;
  while (blank(*p)) p++;
  if (std::strncmp(p, "type", 4) != 0 || (p[4] != 0 && !blank(p[4]))) return false;
  p += 4;
  while (blank(*p)) p++;
  char* kind_word = p;
  while (*p && !blank(*p)) p++;
  char* text = p;
  if (*text) *text++ = 0;
  while (blank(*text)) text++;
  char* end = text + std::strlen(text);
  while (end > text && blank(end[-1])) *--end = 0;
  *bad = true;
  int kind = ENTRY_NONE + 1;
  while (kind < ENTRY_KINDS && std::strcmp(kind_word, ENTRY_WORDS[kind]) != 0) kind++;
  if (kind == ENTRY_KINDS || *text == 0) {
    std::snprintf(why, room, "'type' takes the form 'type date-time|latitude|name|language TEXT'");
    return true;
  }
  const size_t length = static_cast<size_t>(end - text);
  if (length > ENTRY_TEXT_MAX - 1) {
    std::snprintf(why, room, "a typed text holds at most %d bytes", ENTRY_TEXT_MAX - 1);
    return true;
  }
  for (const char* c = text; *c; c++)
    if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F) {
      std::snprintf(why, room, "a typed text holds a control character");
      return true;
    }
  if (kind == ENTRY_LANGUAGE && std::strcmp(text, "en") != 0 && std::strcmp(text, "ja") != 0) {
    std::snprintf(why, room, "language '%s' is neither 'en' nor 'ja'", quoted(text).text);
    return true;
  }
  int32_t at = static_cast<int32_t>(out->names.size());
  out->names.append(text);
  out->names.push_back('\0');
  out->steps.push_back(ScriptStep{SCRIPT_TYPE, kind, 0, number, at});
  *bad = false;
  return true;
}

// Reads the rest of one line from f into buf (room for SCRIPT_LINE_MAX bytes and a 0), the
// newline not stored. Stops at the first byte that makes the line unreadable, so that an
// endless line ends the read. Returns the line's length, or -1 with the reason in why.
// *at_end is set when the file ended (EOF or a read error; ferror tells which).
static int read_line(std::FILE* f, char* buf, bool* at_end, char* why, int why_size) {
  int len = 0;
  int c;
  while ((c = std::getc(f)) != EOF && c != '\n') {
    if (c == '\0') {
      std::snprintf(why, static_cast<size_t>(why_size), "line holds a 0 byte");
      return -1;
    }
    if (len == SCRIPT_LINE_MAX) {
      std::snprintf(why, static_cast<size_t>(why_size), "line longer than %d bytes",
                    SCRIPT_LINE_MAX);
      return -1;
    }
    buf[len++] = static_cast<char>(c);
  }
  *at_end = c == EOF;
  buf[len] = '\0';
  return len;
}

bool script_read(const char* path, MouseScript* out, char err[MESSAGE_MAX]) {
  *out = MouseScript{};
  err[0] = '\0';
  char shown_path[quote_room(QUOTE_PATH_BYTES)];
  message_quote(path, QUOTE_PATH_BYTES, shown_path, sizeof shown_path);
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::snprintf(err, MESSAGE_MAX, "cannot read script %s: %s", shown_path, std::strerror(errno));
    return false;
  }
  char buf[SCRIPT_LINE_MAX + 1];
  char why[MESSAGE_MAX / 4];  // what is wrong with a line, without the file and line
  bool ok = true;
  for (int32_t line = 1;; line++) {
    int first = std::getc(f);
    if (first == EOF && !std::ferror(f)) break;  // nothing after the last newline
    std::ungetc(first, f);
    if (line > SCRIPT_LINES_MAX) {
      std::snprintf(why, sizeof why, "more than %d lines", SCRIPT_LINES_MAX);
      ok = false;
    }
    bool at_end = false;
    int len = ok ? read_line(f, buf, &at_end, why, sizeof why) : -1;
    if (len >= 0 && std::ferror(f)) {
      std::snprintf(why, sizeof why, "cannot read: %s", std::strerror(errno));
      len = -1;
    }
    char* text = buf;
    if (line == 1 && len >= UTF8_BOM_BYTES && std::memcmp(buf, UTF8_BOM, UTF8_BOM_BYTES) == 0)
      text += UTF8_BOM_BYTES;
    if (len >= 0) {
      if (char* hash = std::strchr(text, '#')) *hash = '\0';
      bool bad = false;
      if (parse_type(text, line, out, &bad, why, sizeof why)) {
        if (bad) len = -1;
      } else {
        ScriptLine words;
        split_words(text, &words);
        if (!parse_line(words, line, out, why, sizeof why)) len = -1;
      }
    }
    if (len < 0) {
      std::snprintf(err, MESSAGE_MAX, "%s:%d: %s", shown_path, line, why);
      ok = false;
      break;
    }
    if (at_end) break;
  }
  std::fclose(f);
  if (!ok) *out = MouseScript{};
  return ok;
}
