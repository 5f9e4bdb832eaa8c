// main(): the command line, the script, the host, then the program.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/host/files/output_file.h"
#include "platform/host/files/zone_file.h"
#include "platform/host/pacing/host_state.h"
#include "platform/host/pacing/mouse_script.h"
#include "platform/host/pacing/recorder.h"
#include "platform/host/pacing/script_player.h"
#include "platform/host/run/gif_recording.h"
#include "platform/host/run/run_end.h"
#include "platform/host/run/run_start.h"
#include "platform/host/text/cmdline.h"
#include "platform/host/text/message.h"
#include "platform/host/text/zone_text.h"
#include "platform/host/window/kept_picture.h"
#include "platform/host/window/window.h"
#include "platform/machine_io.h"
#include "platform/program.h"

#ifndef ORB_VERSION
#define ORB_VERSION "unknown"
#endif

// Prints text on standard output for --help and --version. Returns 0, or HOST_STATUS_FAILED
// with a message when it could not be written (a full disk, a closed output).
static int print_and_exit(const char* text) {
  if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  return host_report_unwritable("", "standard output", errno != 0 ? errno : EIO);
}

// --version: the version, the program's data (program_data_credits), the machine's fonts and
// the licence.
static int print_version() {
  static const char head[] = "orb " ORB_VERSION "\n\nData:\n";
  static const char tail[] =
      "  glyphs      GNU Unifont's Japanese variant; GNU GPL version 2 or later (the\n"
      "              8 x 8 font is ORB's own)\n"
      "\n"
      "ORB is free software under the GNU General Public License, version 2 or (at your\n"
      "option) any later version.\n";
  static char credits[DATA_CREDITS_MAX];
  static char text[sizeof head + DATA_CREDITS_MAX + sizeof tail];
  program_data_credits(credits, sizeof credits);
  std::snprintf(text, sizeof text, "%s%s%s", head, credits, tail);
  return print_and_exit(text);
}

// The files named on the command line, the one read and those written: two names of one
// file would have one output replace another, or the script, silently.
struct NamedFile {
  const char* option;  // "--png"
  const char* path;    // as given; null when the option was not
};

constexpr int NAMED_FILES_MAX = 8;  // room for every option that names a file

// Reports, in one line, the first two options of files that name the same file (the same
// device and inode, or the same resolved name of a file yet to be made). Returns true when
// there are none.
static bool files_are_distinct(const NamedFile* files, int count) {
  static OutputIdentity id[NAMED_FILES_MAX];
  for (int i = 0; i < count; i++) {
    if (files[i].path == nullptr) continue;
    output_identity(files[i].path, &id[i]);
    for (int j = 0; j < i; j++) {
      if (files[j].path == nullptr || !output_same_file(id[j], id[i])) continue;
      char first[quote_room(QUOTE_PATH_BYTES)], second[quote_room(QUOTE_PATH_BYTES)];
      std::fprintf(stderr, "orb: %s %s and %s %s name the same file\n", files[j].option,
                   message_quote(files[j].path, QUOTE_PATH_BYTES, first, sizeof first),
                   files[i].option,
                   message_quote(files[i].path, QUOTE_PATH_BYTES, second, sizeof second));
      return false;
    }
  }
  return true;
}

// Reports, in one line, the first file step of the script that names the script itself: it
// would write over the script, which another run could then not replay. Returns true when
// there is none.
static bool script_spares_itself(const char* script_path, const MouseScript& script) {
  static OutputIdentity self, named;
  output_identity(script_path, &self);
  for (const ScriptStep& step : script.steps) {
    if (step.op != SCRIPT_SHOT && step.op != SCRIPT_TEXT && step.op != SCRIPT_POSITIONS) continue;
    const char* name = script_name(script, step);
    output_identity(name, &named);
    if (!output_same_file(self, named)) continue;
    char shown_script[quote_room(QUOTE_PATH_BYTES)], shown_name[quote_room(QUOTE_PATH_BYTES)];
    std::fprintf(stderr, "orb: %s:%d: %s is the script itself\n",
                 message_quote(script_path, QUOTE_PATH_BYTES, shown_script, sizeof shown_script),
                 static_cast<int>(step.line),
                 message_quote(name, QUOTE_PATH_BYTES, shown_name, sizeof shown_name));
    return false;
  }
  return true;
}

// The modern sky reads the computer's clock without --zone: the clock's time is the civil
// time of the computer's own zone (computer_zone_read), at the longitude of --longitude, else
// of the zone's principal place, else of its offset's meridian; where that zone cannot be read,
// UTC. Said in one line; what the replay command gives for it into clock_zone.
static void clock_zone_place(ProgramPlace* place) {
  static char name[ZONE_NAME_ROOM];
  char err[MESSAGE_MAX];
  bool found = false;
  double longitude = 0.0;
  const bool read = computer_zone_read(&place->zone, name, &found, &longitude, err);
  if (!read) {
    // The clock's time is the C library's local time all the same: UTC for every TZ it cannot
    // read either, else the offset it keeps now (of a rule it read in part).
    const std::time_t now = std::time(nullptr);
    std::tm local;
    const long kept = localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0;
    const int32_t limit = UTC_OFFSET_MAX_MINUTES * 60;
    zone_of_offset(kept > -limit && kept < limit ? static_cast<int32_t>(kept) : 0, &place->zone);
    name[0] = '\0';
    found = false;
  }
  place->zone_given = true;
  if (host_options.longitude_given)
    longitude = host_options.longitude;
  else if (!found)
    longitude = meridian_of(place->zone);
  place->longitude = longitude;

  clock_zone.used = true;
  if (name[0] != '\0') {
    std::snprintf(clock_zone.zone, sizeof clock_zone.zone, "%s", name);
  } else {  // a zone without a name: its offset now, to the minute, and the longitude with it
    const int32_t offset = zone_offset_at(place->zone, static_cast<int64_t>(std::time(nullptr)));
    const int32_t minutes = static_cast<int32_t>(std::lround(std::abs(offset) / 60.0));
    std::snprintf(clock_zone.zone, sizeof clock_zone.zone, "%c%02d:%02d", offset < 0 ? '-' : '+',
                  static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    clock_zone.longitude_given = !host_options.longitude_given;
    clock_zone.longitude = longitude;
  }

  const char* others =
      host_options.longitude_given ? "--zone gives another" : "--zone and --longitude give others";
  char longitude_text[64] = "";
  if (!host_options.longitude_given)
    std::snprintf(longitude_text, sizeof longitude_text, "longitude %.2f %s", std::fabs(longitude),
                  longitude < 0 ? "W" : "E");
  if (!read) {
    if (place->zone.offset_before == 0)
      std::fprintf(stderr, "orb: %s: the clock is read as UTC%s%s (%s)\n", err,
                   host_options.longitude_given ? "" : ", ", longitude_text, others);
    else
      std::fprintf(
          stderr, "orb: %s: the clock is read as UTC%s, the C library's offset now%s%s (%s)\n", err,
          clock_zone.zone, host_options.longitude_given ? "" : ", ", longitude_text, others);
    return;
  }
  char place_text[MESSAGE_MAX / 2] = "";
  if (!host_options.longitude_given)
    std::snprintf(place_text, sizeof place_text, ": %s, %s", longitude_text,
                  found ? "its principal place in zone1970.tab" : "the meridian of its offset");
  char zone_text[quote_room(QUOTE_OPTION_BYTES) + 16];
  const char* tz = std::getenv("TZ");
  if (name[0] != '\0') {
    message_quote(name, QUOTE_OPTION_BYTES, zone_text, sizeof zone_text);
  } else if (tz != nullptr) {
    char quoted[quote_room(QUOTE_OPTION_BYTES)];
    std::snprintf(zone_text, sizeof zone_text, "TZ '%s'",
                  message_quote(tz, QUOTE_OPTION_BYTES, quoted, sizeof quoted));
  } else {
    std::snprintf(zone_text, sizeof zone_text, "%s", LOCALTIME_FILE);
  }
  std::fprintf(stderr, "orb: the clock is read in the computer's time zone %s%s (%s)\n", zone_text,
               place_text, others);
}

// The place and clock of --longitude and --zone into *place. A zone without --longitude
// takes the longitude of its principal place (zone1970.tab) or, for a UTC offset or a zone
// that file does not name, the meridian of its offset (15 degrees an hour), and says so in
// one line. The modern sky without a date-time and without --zone reads the clock in the
// computer's zone (clock_zone_place). False with the message printed for a zone that cannot
// be read.
static bool resolve_place(ProgramPlace* place) {
  place->longitude = host_options.longitude;
  place->zone_given = false;
  const char* z = host_options.zone;
  if (z == nullptr) {
    if (host_options.sky == SKY_MODERN && program_words.count <= PROGRAM_DATE_TIME_ARGUMENT)
      clock_zone_place(place);
    return true;
  }
  char err[MESSAGE_MAX];
  int32_t offset;
  bool found = false;
  double longitude = 0.0;
  const char* whence = "the meridian of its offset";
  if (read_utc_offset(z, &offset)) {
    zone_of_offset(offset, &place->zone);
  } else if (zone_file_read(z, &place->zone, &found, &longitude, err)) {
    if (found) whence = "its principal place in zone1970.tab";
  } else {
    std::fprintf(stderr, "orb: %s\n", err);
    return false;
  }
  place->zone_given = true;
  if (host_options.longitude_given) return true;
  if (!found) longitude = meridian_of(place->zone);
  place->longitude = longitude;
  char quoted[quote_room(QUOTE_OPTION_BYTES)];
  std::fprintf(stderr, "orb: --zone %s: longitude %.2f %s, %s (--longitude gives another)\n",
               message_quote(z, QUOTE_OPTION_BYTES, quoted, sizeof quoted), std::fabs(longitude),
               longitude < 0 ? "W" : "E", whence);
  return true;
}

// The run: read everything that can be wrong before anything is opened or drawn, then open
// the host, run the program, and write the end-of-run files if the program ended by itself.
int main(int argc, char** argv) {
  char err[MESSAGE_MAX];
  switch (run_read_command_line(argc, argv, err)) {
    case CMDLINE_BAD: std::fprintf(stderr, "orb: %s\n", err); return HOST_STATUS_FAILED;
    case CMDLINE_HELP: return print_and_exit(HOST_USAGE);
    case CMDLINE_VERSION: return print_version();
    case CMDLINE_RUN: break;
  }
  const NamedFile files[] = {
      {"--script", host_options.script_path}, {"--png", host_options.png_path},
      {"--text", host_options.text_path},     {"--positions", host_options.positions_path},
      {"--record", host_options.record_path}, {"--gif", host_options.gif_path},
  };
  constexpr int named_files = sizeof files / sizeof files[0];
  static_assert(named_files <= NAMED_FILES_MAX);
  if (!files_are_distinct(files, named_files)) return HOST_STATUS_FAILED;
  static ProgramPlace place;
  if (!resolve_place(&place)) return HOST_STATUS_FAILED;
  if (host_options.script_path != nullptr &&
      !script_read(host_options.script_path, &host_script, err)) {
    std::fprintf(stderr, "orb: %s\n", err);
    return HOST_STATUS_FAILED;
  }
  if (host_options.script_path != nullptr &&
      !script_spares_itself(host_options.script_path, host_script))
    return HOST_STATUS_FAILED;
  if (!host_options.headless && !window_open(err)) {
    std::fprintf(stderr, "orb: %s\n", err);
    return HOST_STATUS_FAILED;
  }
  if ((host_options.gif_path != nullptr && !gif_recording_start(host_options.gif_path)) ||
      (host_options.record_path != nullptr &&
       !recorder_open(program_words.count, program_words.words.data()))) {
    gif_recording_abandon();
    if (!host_options.headless) window_close();
    return HOST_STATUS_FAILED;
  }
  program_set_place(place);
  int status = run_program();

  // The program ended by itself: the screen after its exit sequence. A run the person or the
  // script's end has already ended wrote its files then.
  if (!host_run_ended) script_write_files_left();
  host_end_run();
  if (!host_options.headless) {
    window_hold_kept_picture();
    window_close();
  }
  return host_exit_status != 0 ? host_exit_status : status;
}
