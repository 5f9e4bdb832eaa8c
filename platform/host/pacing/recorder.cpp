// The recorder: the changes handed to the machine, as a mouse script.
#include "platform/host/pacing/recorder.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dos_clock.h"
#include "platform/host/pacing/mouse_script.h"
#include "platform/host/text/message.h"
#include "platform/host/text/zone_text.h"
#include "platform/machine_io.h"

constexpr int DATE_TIME_WORD = 2;  // the positional argument that holds the date-time text

static char record_line[SCRIPT_LINE_MAX + 2];  // the line being written, its newline and 0

// Writes the n bytes of record_line, one whole line, to the recording: each line reaches the
// file as it is written, so that a session cut short (a crash, a kill) is kept up to its last
// whole line. The first write that fails is reported at once; nothing more is written then.
static void put_line(int n) {
  if (recorder.file.error != 0) return;
  int error = output_write(&recorder.file, record_line, static_cast<size_t>(n));
  if (error != 0) host_exit_status = host_report_unwritable("", host_options.record_path, error);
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

// The opening comment's list of the positional arguments, quoted, in as many comment lines as
// the script reader's line length calls for.
static void put_arguments(int count, char** words) {
  static const char FIRST[] = "# arguments:", MORE[] = "#   ";
  char quoted[quote_room(QUOTE_PATH_BYTES)];
  int n = std::snprintf(record_line, sizeof record_line, "%s", FIRST);
  for (int i = 1; i < count; i++) {
    message_quote(words[i], QUOTE_PATH_BYTES, quoted, sizeof quoted);
    int word = static_cast<int>(std::strlen(quoted)) + 3;  // " 'WORD'"
    if (n + word > SCRIPT_LINE_MAX) {
      record_line[n++] = '\n';
      put_line(n);
      n = std::snprintf(record_line, sizeof record_line, "%s", MORE);
    }
    n += std::snprintf(record_line + n, sizeof record_line - static_cast<size_t>(n), " '%s'",
                       quoted);
  }
  record_line[n++] = '\n';
  put_line(n);
}

bool recorder_open(int count, char** words) {
  int error = output_open(&recorder.file, host_options.record_path);
  if (error != 0) {
    host_exit_status = host_report_unwritable("", host_options.record_path, error);
    return false;
  }
  recorder.recording = true;
  // The first line is the command that replays the file, the sky included.
  // The place and clock: the longitude as the number it was read as (so that the replay
  // reads the same), and --zone as given, a UTC offset or a zone name of the database, which
  // holds no blank or quote once it has been read.
  char place[ZONE_TEXT_MAX + 64] = "";
  int n = 0;
  if (host_options.longitude_given) {
    int digits = 1;  // the fewest digits that read back as the same number
    char number[32];
    do {
      std::snprintf(number, sizeof number, "%.*g", digits, host_options.longitude);
    } while (std::strtod(number, nullptr) != host_options.longitude && ++digits <= 17);
    n = std::snprintf(place, sizeof place, "--longitude %s ", number);
  }
  if (host_options.zone != nullptr && n >= 0 && n < static_cast<int>(sizeof place))
    std::snprintf(place + n, sizeof place - static_cast<size_t>(n), "--zone %.*s ", ZONE_TEXT_MAX,
                  host_options.zone);
  put_format("# ORB session: orb --headless %s%s--script THIS-FILE ARGUMENTS replays it\n",
             host_options.sky == SKY_MODERN ? "--sky modern " : "", place);
  put_arguments(count, words);
  if (count <= DATE_TIME_WORD) {
    // Without a date-time text the program reads the clock: the replay needs it given.
    DosDate d;
    DosTime t;
    dos_get_date(&d);
    dos_get_time(&t);
    put_format("# the clock read \"%d %d %d %d %d\": give it as the date-time\n", d.year, d.month,
               d.day, t.hour, t.minute);
  }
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
