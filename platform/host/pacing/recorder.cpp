// The recorder: the changes handed to the machine, as a mouse script.
#include "platform/host/pacing/recorder.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dos_clock.h"
#include "platform/host/pacing/mouse_script.h"
#include "platform/host/text/cmdline.h"
#include "platform/host/text/message.h"
#include "platform/host/text/zone_text.h"
#include "platform/machine_io.h"
#include "platform/program.h"

static char record_line[SCRIPT_LINE_MAX + 2];  // the line being written, its newline and 0

// Writes the n bytes of record_line, one whole line, to the recording: each line reaches the
// file as it is written, so that a session cut short (a crash, a kill) is kept up to its last
// whole line. The first write that fails is reported at once; nothing more is written then,
// and the file is given up there and then, so that the room it took (a full disk) is free
// again for the run's other files; an older recording stays.
static void put_line(int n) {
  if (recorder.file.error != 0) return;
  int error = output_write(&recorder.file, record_line, static_cast<size_t>(n));
  if (error == 0) return;
  host_exit_status = host_report_unwritable("", host_options.record_path, error);
  output_abort(&recorder.file);
}

// Formats one line (ending in its newline, never longer than the script reader takes) and
// writes it.
[[gnu::format(printf, 1, 2)]] static void put_format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  int n = std::vsnprintf(record_line, sizeof record_line, format, args);
  va_end(args);
  if (n >= 0 && n < static_cast<int>(sizeof record_line)) put_line(n);
}

// The replay command: a line a POSIX shell runs, written after COMMAND_PREFIX in as many comment
// lines as the script reader's line length calls for. Every argument is single-quoted, a quote
// in it written '\'', so that nothing in it is read by the shell; a line too long goes on in
// the next one after a backslash (between two words, or after closing the quote, to open it
// again there), and a newline within an argument is written as it is, within its quotes.
constexpr char COMMAND_PREFIX[] = "#   ";
constexpr int COMMAND_RESERVE = 3;           // room kept at a line's end: "'", " \" or "'\"
constexpr char QUOTE_IN_QUOTES[] = "'\\''";  // a quote: out of the quotes, escaped, back in
constexpr int QUOTE_IN_QUOTES_BYTES = 4;

static int command_n;  // bytes of record_line of the command line being written

static void command_line_begins() {
  command_n = std::snprintf(record_line, sizeof record_line, "%s", COMMAND_PREFIX);
}

static void command_line_ends() {
  record_line[command_n++] = '\n';
  put_line(command_n);
  command_line_begins();
}

// Whether k more bytes fit in the line, with the room kept at its end.
static bool command_room(int k) { return command_n + k <= SCRIPT_LINE_MAX - COMMAND_RESERVE; }

// The blank before a word of k bytes, or the line's end and its continuation where the word
// would not fit.
static void command_blank(int k) {
  if (!command_room(k + 1)) {
    record_line[command_n++] = ' ';
    record_line[command_n++] = '\\';
    command_line_ends();
  } else {
    record_line[command_n++] = ' ';
  }
}

// One of the host's own words, which the shell takes as it is: "--headless".
static void put_command_word(const char* word) {
  const int k = static_cast<int>(std::strlen(word));
  command_blank(k);
  std::memcpy(record_line + command_n, word, static_cast<size_t>(k));
  command_n += k;
}

// A word as the person gave it, single-quoted.
static void put_command_argument(const char* word) {
  command_blank(2);  // "'x" at least
  record_line[command_n++] = '\'';
  for (const char* c = word; *c != '\0'; c++) {
    if (*c == '\n') {  // within the quotes the line goes on in the next comment line
      command_line_ends();
      continue;
    }
    const int k = *c == '\'' ? QUOTE_IN_QUOTES_BYTES : 1;
    if (!command_room(k)) {
      record_line[command_n++] = '\'';
      record_line[command_n++] = '\\';
      command_line_ends();
      record_line[command_n++] = '\'';
    }
    if (*c == '\'')
      std::memcpy(record_line + command_n, QUOTE_IN_QUOTES, QUOTE_IN_QUOTES_BYTES);
    else
      record_line[command_n] = *c;
    command_n += k;
  }
  record_line[command_n++] = '\'';
}

// A longitude as the number it was read as, in the fewest digits that read back the same, and
// without an exponent where a person writes none ("180", not "1.8e+02").
static void put_longitude(double degrees) {
  const bool plain = std::fabs(degrees) >= 1e-4;
  char number[32];
  int digits = 1;
  do {
    std::snprintf(number, sizeof number, "%.*g", digits, degrees);
  } while ((std::strtod(number, nullptr) != degrees || (plain && std::strchr(number, 'e'))) &&
           ++digits <= 17);
  put_command_argument(number);
}

// The command that replays the recording: the headless host, the options that shape the
// session, the recording as its script, and the positional arguments (after "--" when one of
// them looks like an option). clock, when not null, is added as the date-time, with the flags
// before it where the person gave none.
static void put_command(int count, char** words, const char* clock) {
  command_line_begins();
  static const char ORB[] = "orb";
  std::memcpy(record_line + command_n, ORB, sizeof ORB - 1);
  command_n += static_cast<int>(sizeof ORB - 1);
  put_command_word("--headless");
  if (host_options.sky == SKY_MODERN) {
    put_command_word("--sky");
    put_command_word("modern");
  }
  if (host_options.longitude_given) {
    put_command_word("--longitude");
    put_longitude(host_options.longitude);
  }
  if (host_options.zone != nullptr) {
    put_command_word("--zone");
    put_command_argument(host_options.zone);
  }
  if (clock_zone.used) {  // the zone the clock was read in, and the longitude taken with it
    if (clock_zone.longitude_given) {
      put_command_word("--longitude");
      put_longitude(clock_zone.longitude);
    }
    put_command_word("--zone");
    put_command_argument(clock_zone.zone);
  }
  if (host_options.language == LANGUAGE_ENGLISH) {
    put_command_word("--lang");
    put_command_word("en");
  }
  if (host_options.labels) put_command_word("--labels");
  if (host_options.centre != nullptr) {
    put_command_word("--centre");
    put_command_argument(host_options.centre);
  }
  if (host_options.no_mouse) put_command_word("--no-mouse");
  put_command_word("--script");
  put_command_argument(host_options.record_path);
  bool like_an_option = false;
  for (int i = 1; i < count; i++)
    like_an_option |= is_option_word(words[i]) || std::strcmp(words[i], "--") == 0;
  if (like_an_option) put_command_word("--");
  for (int i = 1; i < count; i++) put_command_argument(words[i]);
  if (clock != nullptr) {
    char flags[16];
    std::snprintf(flags, sizeof flags, "%d", static_cast<int>(PROGRAM_DEFAULT_FLAGS));
    if (count <= 1) put_command_argument(flags);
    put_command_argument(clock);
  }
  record_line[command_n++] = '\n';
  put_line(command_n);
}

bool recorder_open(int count, char** words) {
  int error = output_open(&recorder.file, host_options.record_path);
  if (error != 0) {
    host_exit_status = host_report_unwritable("", host_options.record_path, error);
    return false;
  }
  recorder.recording = true;
  put_format(
      "# ORB session; a POSIX shell replays it with the command on the lines that begin with "
      "\"%s\", taken without it:\n",
      COMMAND_PREFIX);
  char clock[64];
  const char* given = nullptr;
  if (count <= PROGRAM_DATE_TIME_ARGUMENT) {
    // Without a date-time text the program reads the clock: the replay needs it given.
    DosDate d;
    DosTime t;
    dos_get_date(&d);
    dos_get_time(&t);
    std::snprintf(clock, sizeof clock, "%d %d %d %d %d", d.year, d.month, d.day, t.hour, t.minute);
    if (clock_zone.used)
      put_format("# the clock read \"%s\" in the computer's time zone: the command gives it as the "
                 "date-time, and the zone\n",
                 clock);
    else
      put_format("# the clock read \"%s\": the command gives it as the date-time\n", clock);
    given = clock;
  }
  put_command(count, words, given);
  return true;
}

void recorder_poll(bool player_goes_on) {
  if (!recorder.recording || recorder.resume_pages >= 0) return;
  if (player_goes_on) recorder.resume_pages = host_pages_shown;
}

// Writes "frames N" for the pages shown since the player went on, when there were any.
static void write_frames() {
  int64_t since = recorder.resume_pages >= 0 ? host_pages_shown - recorder.resume_pages : 0;
  while (since > 0) {  // in lines the script reader takes; played one after the other they add up
    int64_t n = since < SCRIPT_FRAMES_MAX ? since : SCRIPT_FRAMES_MAX;
    put_format("frames %lld\n", static_cast<long long>(n));
    since -= n;
  }
}

void recorder_change(const MouseChange& c) {
  if (!recorder.recording) return;
  write_frames();
  if (c.kind == CHANGE_MOVE)
    put_format("move %d %d\n", c.x, c.y);
  else if (c.kind == CHANGE_ENTRY)
    put_format("type %s %s\n", ENTRY_WORDS[c.entry], c.text);
  else
    put_format("%s %s\n", c.down ? "down" : "up", c.button == MOUSE_LEFT ? "left" : "right");
  recorder.resume_pages = -1;
}

void recorder_end() {
  if (!recorder.recording) return;
  recorder.recording = false;
  write_frames();
  if (recorder.file.error != 0) {  // reported when it happened; the older file stays
    output_abort(&recorder.file);
    return;
  }
  int error = output_commit(&recorder.file);
  if (error != 0) host_exit_status = host_report_unwritable("", host_options.record_path, error);
}
