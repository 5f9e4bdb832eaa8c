// The recorder: the changes handed to the machine, as a mouse script.
#include "platform/host/recorder.h"

#include <cerrno>
#include <cstdio>

#include "platform/dos_clock.h"
#include "platform/host/message.h"
#include "platform/host/output.h"
#include "platform/machine_io.h"

constexpr int DATE_TIME_WORD = 2;  // the positional argument that holds the date-time text

// Notes the first failed write.
static void check_write(int result) {
  if (result < 0 && recorder.write_error == 0) recorder.write_error = errno != 0 ? errno : EIO;
}

// A line reaches the file as it is written in the window, so that a session that ends in a
// crash is kept up to its last change; headless the file is written in blocks.
static void line_done() {
  if (!host_options.headless) check_write(std::fflush(recorder.file) == 0 ? 0 : -1);
}

bool recorder_open(int count, char** words) {
  recorder.file = std::fopen(host_options.record_path, "wb");
  if (recorder.file == nullptr) {
    host_report_unwritable("", host_options.record_path, errno);
    return false;
  }
  // The first line is the command that replays the file, the sky included.
  check_write(std::fputs("# ORB session: orb --headless ", recorder.file));
  if (host_options.sky == SKY_MODERN) check_write(std::fputs("--sky modern ", recorder.file));
  check_write(std::fputs("--script THIS-FILE ARGUMENTS replays it\n"
                         "# arguments:",
                         recorder.file));
  char quoted[quote_room(QUOTE_PATH_BYTES)];
  for (int i = 1; i < count; i++)
    check_write(std::fprintf(recorder.file, " '%s'",
                             message_quote(words[i], QUOTE_PATH_BYTES, quoted, sizeof quoted)));
  check_write(std::fputs("\n", recorder.file));
  if (count <= DATE_TIME_WORD) {
    // Without a date-time text the program reads the clock: the replay needs it given.
    DosDate d;
    DosTime t;
    dos_get_date(&d);
    dos_get_time(&t);
    check_write(std::fprintf(recorder.file,
                             "# the clock read \"%d %d %d %d %d\": give it as the date-time\n",
                             d.year, d.month, d.day, t.hour, t.minute));
  }
  line_done();
  return true;
}

void recorder_poll(bool wait) {
  if (recorder.file == nullptr || recorder.resume_pages >= 0) return;
  if (script_player.started && queue_taken_in(wait)) recorder.resume_pages = host_pages_shown;
}

// Writes "frames N" for the pages shown since the player went on, when there were any.
static void write_frames() {
  int64_t since = recorder.resume_pages >= 0 ? host_pages_shown - recorder.resume_pages : 0;
  while (since > 0) {  // in lines the script reader takes; played one after the other they add up
    int64_t n = since < SCRIPT_FRAMES_MAX ? since : SCRIPT_FRAMES_MAX;
    check_write(std::fprintf(recorder.file, "frames %lld\n", static_cast<long long>(n)));
    since -= n;
  }
}

void recorder_change(const MouseChange& c) {
  if (recorder.file == nullptr) return;
  write_frames();
  if (c.kind == CHANGE_MOVE)
    check_write(std::fprintf(recorder.file, "move %d %d\n", c.x, c.y));
  else
    check_write(std::fprintf(recorder.file, "%s %s\n", c.down ? "down" : "up",
                             c.button == MOUSE_LEFT ? "left" : "right"));
  recorder.resume_pages = -1;
  line_done();
}

void recorder_end() {
  if (recorder.file == nullptr) return;
  write_frames();
  if (std::fclose(recorder.file) != 0) check_write(-1);
  recorder.file = nullptr;
  if (recorder.write_error != 0)
    host_report_unwritable("", host_options.record_path, recorder.write_error);
}
