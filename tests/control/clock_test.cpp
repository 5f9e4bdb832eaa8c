// The place, the clock and the calendar through the program: Berlin's summer and winter time
// to UT, the sidereal angle of the modern planispheres against ERFA at that UT, 29 February
// in the modern sky (from the command line, in a run and through the Date row; shown on the
// status panel and in the Date row's picture), the year's end of a leap year, the original
// sky's 365 days untouched, the sky switched while the program runs, and the computer's clock
// read in the computer's own zone (TZ, /etc/localtime) against the C library's local time.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "control/sky_instant.h"
#include "control/sky_view.h"
#include "control/state/program_state.h"
#include "platform/host/files/zone_file.h"
#include "platform/host/text/zone_text.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "tests/control/program_test_host.h"
#include "tests/platform/host/run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
constexpr double DEG = 3.14159265358979323846 / 180.0;

// The place of a zone of the system's database at a longitude.
ProgramPlace zone_place(const char* name, double longitude) {
  static ProgramPlace p;
  std::ifstream f(std::string("/usr/share/zoneinfo/") + name, std::ios::binary);
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(f), {}};
  EXPECT_TRUE(read_tzif(b.data(), b.size(), &p.zone)) << name;
  p.zone_given = true;
  p.longitude = longitude;
  return p;
}

// Runs the program in the modern or original sky with these words and the clicks queued.
void run_in(ProgramSky sky, std::vector<const char*> words) {
  program_set_sky(sky);
  run_program(static_cast<int>(words.size()), words.data());
  program_set_sky(SKY_ORIGINAL);
}

double julian_date_0h(int y, int m, int d) {
  double djm0, djm;
  EXPECT_EQ(eraCal2jd(y, m, d, &djm0, &djm), 0);
  return djm0 + djm;
}

TEST(Clock, BerlinSummerAndWinterTimeAsUt) {
  struct Case {
    const char* text;
    int y, m, d;     // the UT date
    double ut_hour;  // and hour
  } cases[] = {
      {"2024 7 1 22 0", 2024, 7, 1, 20.0},      // 22:00 CEST is 20:00 UT
      {"2024 1 1 0 30", 2023, 12, 31, 23.5},    // 00:30 CET, 23:30 UT the day before
      {"2024 3 31 3 0", 2024, 3, 31, 1.0},      // the first hour of summer time
      {"2024 12 24 18 0", 2024, 12, 24, 17.0},  // winter
  };
  for (const Case& c : cases) {
    program_set_place(zone_place("Europe/Berlin", 13.4));
    test_host_reset();
    run_in(SKY_MODERN, {"2", c.text, "5", "52.5", "180"});
    const SkyInstant in = sky_instant(program_state);
    EXPECT_DOUBLE_EQ(in.ut_day, julian_date_0h(c.y, c.m, c.d)) << c.text;
    EXPECT_NEAR(in.ut_fraction * 24.0, c.ut_hour, 1e-9) << c.text;
    // The planispheres turn by the local sidereal angle of that UT at 13.4 degrees east.
    const double want = std::fmod(
        eraGmst06(in.ut_day, in.ut_fraction, in.tt_day, in.tt_fraction) + 13.4 * DEG, 2 * M_PI);
    program_set_sky(SKY_MODERN);
    const double hour = sky_view(program_state).hour;
    program_set_sky(SKY_ORIGINAL);
    EXPECT_NEAR(std::remainder(hour - want, 2 * M_PI), 0.0, 1e-9) << c.text;
  }
  program_set_place(ProgramPlace{});
}

TEST(Clock, TheOriginalSkyAtTheLocalMeanTimeOfTheClock) {
  // 22:00 CEST at 15 degrees east is 20:00 UT, 21:00 local mean time: the original sky's
  // view and Sun are those of "2024 7 1 21 0" without a zone, while the panel shows 22:00.
  program_set_place(zone_place("Europe/Berlin", 15.0));
  test_host_reset();
  run_in(SKY_ORIGINAL, {"2", "2024 7 1 22 0", "5", "52.5", "180"});
  const SkyView zoned = sky_view(program_state);
  const ProgramState clock = program_state;
  program_set_place(ProgramPlace{});
  test_host_reset();
  run_in(SKY_ORIGINAL, {"2", "2024 7 1 21 0", "5", "52.5", "180"});
  const SkyView plain = sky_view(program_state);
  EXPECT_EQ(clock.minute_of_year - program_state.minute_of_year, 60);
  EXPECT_DOUBLE_EQ(zoned.hour, plain.hour);
  EXPECT_EQ(zoned.sun_minute, plain.sun_minute);
  EXPECT_EQ(zoned.year, plain.year);
  // Without a zone the longitude changes nothing in the original sky: its text is already
  // local mean time.
  ProgramPlace east{};
  east.longitude = 100.0;
  program_set_place(east);
  EXPECT_DOUBLE_EQ(sky_view(program_state).hour, plain.hour);
  program_set_place(ProgramPlace{});
}

constexpr int32_t DAY = 1440;
constexpr int STEP_FORWARD_X = 80, STEP_ROW_Y = 136;  // one step forward
constexpr int STEP_BACKWARD_X = 50;                   // one step back

TEST(Clock, TwentyNinthOfFebruaryInTheModernSky) {
  // From the command line: day 59 of 2024 (31 + 28 days before it).
  test_host_reset();
  run_in(SKY_MODERN, {"2", "2024 2 29 21 0"});
  EXPECT_EQ(program_state.minute_of_year, 59 * DAY + 21 * 60);
  EXPECT_EQ(program_state.calendar, CALENDAR_GREGORIAN);
  // A common year has none: 29 February 2023 is 1 March.
  test_host_reset();
  run_in(SKY_MODERN, {"2", "2023 2 29 21 0"});
  EXPECT_EQ(program_state.minute_of_year, 59 * DAY + 21 * 60);
  // The original's 365 days as they were: 29 February 2024 is 1 March there too.
  test_host_reset();
  run_in(SKY_ORIGINAL, {"2", "2024 2 29 21 0"});
  EXPECT_EQ(program_state.minute_of_year, 59 * DAY + 21 * 60);
  EXPECT_EQ(program_state.calendar, CALENDAR_365);

  // A run of one-minute steps across the leap day and across the end of a leap year.
  struct Case {
    const char* text;
    int32_t year, minute;  // after three steps
  } runs[] = {
      {"2024 2 28 23 58", 2024, 59 * DAY + 1},  // 29 February 0:01
      {"2024 12 31 23 58", 2025, 1},            // 366 days, then 1 January 0:01
      {"2023 12 31 23 58", 2024, 1},
  };
  for (const Case& c : runs) {
    test_host_reset();
    for (int i = 0; i < 3; i++) queue_click(STEP_FORWARD_X, STEP_ROW_Y);
    run_in(SKY_MODERN, {"2", c.text, "1"});
    EXPECT_EQ(program_state.year, c.year) << c.text;
    EXPECT_EQ(program_state.minute_of_year, c.minute) << c.text;
  }
  // The original sky's year still has 365 days: 31 December 2024 + 3 minutes is 2025.
  test_host_reset();
  for (int i = 0; i < 3; i++) queue_click(STEP_FORWARD_X, STEP_ROW_Y);
  run_in(SKY_ORIGINAL, {"2", "2024 12 31 23 58", "1"});
  EXPECT_EQ(program_state.year, 2025);
  EXPECT_EQ(program_state.minute_of_year, 1);

  // Through the Date row: x = 135 + 59 picks 29 February in 2024; the leap year's scale
  // reaches x 500, 31 December.
  constexpr int DATE_ROW_Y = 40, OK_X = 600, OK_Y = 10;
  test_host_reset();
  queue_click(60, DATE_ROW_Y);
  queue_click(135 + 59, 10);
  queue_click(OK_X, OK_Y);
  run_in(SKY_MODERN, {"2", "2024 6 1 21 0"});
  EXPECT_EQ(program_state.minute_of_year, 59 * DAY + 21 * 60);
  test_host_reset();
  queue_click(60, DATE_ROW_Y);
  queue_click(500, 10);
  queue_click(OK_X, OK_Y);
  run_in(SKY_MODERN, {"2", "2024 6 1 21 0"});
  EXPECT_EQ(program_state.minute_of_year, 365 * DAY + 21 * 60);
  test_host_reset();
  queue_click(60, DATE_ROW_Y);
  queue_click(500, 10);  // beyond a common year's scale: nothing picked
  queue_click(OK_X, OK_Y);
  run_in(SKY_MODERN, {"2", "2023 6 1 21 0"});
  EXPECT_EQ(program_state.minute_of_year, 151 * DAY + 21 * 60);

  // A year step keeps the date: 29 February 2024 + 1 year is 28 February 2025.
  test_host_reset();
  queue_click(STEP_FORWARD_X, STEP_ROW_Y);
  run_in(SKY_MODERN, {"2", "2024 2 29 21 0", "100"});
  EXPECT_EQ(program_state.year, 2124);
  EXPECT_EQ(program_state.minute_of_year, 59 * DAY + 21 * 60);  // 2124 is a leap year
  test_host_reset();
  queue_click(STEP_FORWARD_X, STEP_ROW_Y);
  run_in(SKY_MODERN, {"2", "2024 3 1 21 0", "100"});
  EXPECT_EQ(program_state.minute_of_year, 60 * DAY + 21 * 60);  // still 1 March

  // A year held at the calendar's end keeps the date: -100000 and 100000 are leap years,
  // -100001 and 100001 common ones.
  test_host_reset();
  run_in(SKY_MODERN, {"2", "100001 3 1 0 0"});
  EXPECT_EQ(program_state.year, 100000);
  EXPECT_EQ(program_state.minute_of_year, 60 * DAY);  // 1 March, not 29 February
  test_host_reset();
  run_in(SKY_MODERN, {"2", "-100001 12 31 23 59"});
  EXPECT_EQ(program_state.year, -100000);
  EXPECT_EQ(program_state.minute_of_year, 365 * DAY + 23 * 60 + 59);  // 31 December
  test_host_reset();
  for (int i = 0; i < 3; i++) queue_click(STEP_BACKWARD_X, STEP_ROW_Y);
  run_in(SKY_MODERN, {"2", "-100000 1 1 0 1", "1"});
  EXPECT_EQ(program_state.year, -100000);
  EXPECT_EQ(program_state.minute_of_year, 365 * DAY + 23 * 60 + 58);  // 31 December 23:58
  // The original's year is held with its minute, as it always was.
  test_host_reset();
  for (int i = 0; i < 3; i++) queue_click(STEP_BACKWARD_X, STEP_ROW_Y);
  run_in(SKY_ORIGINAL, {"2", "-100000 1 1 0 1", "1"});
  EXPECT_EQ(program_state.year, -100000);
  EXPECT_EQ(program_state.minute_of_year, 364 * DAY + 23 * 60 + 58);
}

TEST(Clock, TwentyNinthOfFebruaryShownOnThePanelAndTheDateScale) {
  const std::string text = "clock_feb29.txt", png = "clock_feb29.png";
  const std::string script = write_text("clock_feb29_script.txt", "click 60 40\nframes 1\n");
  for (const char* year : {"2024", "2023"}) {
    const std::string date = std::string(year) + " 2 29 21 0";
    const OrbRun r = run_program(ORB, {"--headless", "--sky", "modern", "--script", script,
                                       "--text", text, "--png", png, "66", date});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string shown = read_file(text);
    const std::vector<uint8_t> picture = read_png(png);
    const bool leap = std::string(year) == "2024";
    EXPECT_NE(shown.find(leap ? "Date    2/29" : "Date    3/ 1"), std::string::npos) << shown;
    // The Date row's scale: 1 March's full tick a day (a pixel) later in the leap year, and
    // the bar's end a pixel further (its outline white, y 4..14).
    const uint32_t white = pixel(picture, 135, 4);
    EXPECT_EQ(pixel(picture, 135 + 60, 9) == white, leap) << year;
    EXPECT_EQ(pixel(picture, 135 + 59, 9) == white, !leap) << year;
    EXPECT_EQ(pixel(picture, 501, 9) == white, leap) << year;
    if (!leap) {  // in 2024 x 500 is 31 December's short tick, in pink
      EXPECT_EQ(pixel(picture, 500, 9), white) << year;
    }
  }
}

TEST(Clock, TheSkySwitchedWhileTheProgramRuns) {
  // 29 February of the modern sky is 28 February in the original's year; 1 March of the
  // original is 1 March of the modern sky's leap year, day 60.
  test_host_reset();
  queue_click(STEP_FORWARD_X, STEP_ROW_Y);
  machine_request_sky(SKY_ORIGINAL);
  run_in(SKY_MODERN, {"2", "2024 2 29 21 0", "0"});
  EXPECT_EQ(program_state.calendar, CALENDAR_365);
  EXPECT_EQ(program_state.minute_of_year, 58 * DAY + 21 * 60);
  test_host_reset();
  queue_click(STEP_FORWARD_X, STEP_ROW_Y);
  machine_request_sky(SKY_MODERN);
  run_in(SKY_ORIGINAL, {"2", "2024 3 1 21 0", "0"});
  EXPECT_EQ(program_state.calendar, CALENDAR_GREGORIAN);
  EXPECT_EQ(program_state.minute_of_year, 60 * DAY + 21 * 60);
}

// The recording's first line gives --longitude and --zone as they were given, and a replay
// with them draws the same sky; --help lists both and F9.
TEST(Clock, TheRecordingReplaysThePlaceAndTheClock) {
  const std::string script = write_text("clock_rec_script.txt", "click 80 136\n");
  const std::string rec = "clock_rec.txt", first = "clock_rec_1.csv", again = "clock_rec_2.csv";
  const OrbRun r =
      run_program(ORB, {"--headless", "--longitude", "13.4", "--zone", "Europe/Berlin", "--script",
                        script, "--record", rec, "--positions", first, "66", "2024 7 1 22 0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = read_file(rec);
  const size_t second = text.find('\n') + 1;
  EXPECT_EQ(text.substr(second, text.find('\n', second) - second),
            "#   orb --headless --longitude '13.4' --zone 'Europe/Berlin' --script 'clock_rec.txt' "
            "'66' '2024 7 1 22 0'");
  const OrbRun replay =
      run_program(ORB, {"--headless", "--longitude", "13.4", "--zone", "Europe/Berlin", "--script",
                        rec, "--positions", again, "66", "2024 7 1 22 0"});
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(read_file(first), read_file(again));
  // The longitude is written as a person writes it, in no more digits than read back the same.
  for (const auto& [given, written] :
       std::vector<std::pair<const char*, const char*>>{{"180", "'180'"},
                                                        {"-100", "'-100'"},
                                                        {"-87.490", "'-87.49'"},
                                                        {"1e-5", "'1e-05'"},
                                                        {"-0", "'-0'"}}) {
    ASSERT_EQ(run_program(ORB, {"--headless", "--longitude", given, "--script", script, "--record",
                                rec, "66", "2024 7 1 22 0"})
                  .status,
              0);
    EXPECT_NE(read_file(rec).find(std::string("--longitude ") + written + " "), std::string::npos)
        << given << "\n"
        << read_file(rec);
  }
  // A zone without --longitude says where it puts the observer, in one line.
  const OrbRun said = run_program(ORB, {"--headless", "--zone", "Europe/Berlin", "66", "2024"});
  EXPECT_EQ(said.status, 0);
  EXPECT_EQ(said.err,
            "orb: --zone Europe/Berlin: longitude 13.37 E, its principal place in zone1970.tab "
            "(--longitude gives another)\n");
  const OrbRun tokyo = run_program(ORB, {"--headless", "--zone", "+09:00", "66", "2024"});
  EXPECT_EQ(tokyo.err,
            "orb: --zone +09:00: longitude 135.00 E, the meridian of its offset (--longitude "
            "gives another)\n");
  const std::string help = run_program(ORB, {"--help"}).out;
  EXPECT_NE(help.find("\n  --longitude DEG "), std::string::npos);
  EXPECT_NE(help.find("\n  --zone Z "), std::string::npos);
  EXPECT_NE(help.find("\n  F9 "), std::string::npos);
}

// TZ in this process, as the C library and computer_zone_read read it; null unsets it.
void set_tz(const char* tz) {
  if (tz == nullptr)
    unsetenv("TZ");
  else
    setenv("TZ", tz, 1);
  tzset();
}

// The computer's zone is the one the C library's localtime keeps: its offset at instants of
// winter, summer and the hours the clocks change, for every form TZ takes (a name, ":" and a
// name, the database's path, a POSIX rule, "" for UTC, an old name linked to a new one, no
// TZ: /etc/localtime); a TZ that is none of them, or would leave the database's folder, is
// refused with a line that names it.
TEST(Clock, TheComputersZoneIsTheCLibrarysLocalTime) {
  const char* saved = std::getenv("TZ");
  const std::string kept = saved != nullptr ? saved : "";
  struct Case {
    const char* tz;  // null: no TZ
    const char* name;
    bool longitude_found;
    double longitude;
  } cases[] = {
      {"Europe/Berlin", "Europe/Berlin", true, 13 + 22 / 60.0},
      {":America/New_York", "America/New_York", true, -(74 + 23 / 3600.0)},
      {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo", true, 139 + 44 / 60.0 + 41 / 3600.0},
      {"US/Eastern", "US/Eastern", true, -(74 + 23 / 3600.0)},  // America/New_York
      {"CET-1CEST,M3.5.0,M10.5.0/3", "", false, 0},
      {"JST-9", "", false, 0},
      {"", "", false, 0},
      {nullptr, nullptr, false, 0},  // /etc/localtime: its name where it is a link
  };
  // 15 January and 15 July 2024 at noon, and either side of Europe's change of 31 March 2024.
  const std::time_t instants[] = {1705320000, 1721044800, 1711846799, 1711846801};
  for (const Case& c : cases) {
    set_tz(c.tz);
    TimeZone zone;
    char name[ZONE_NAME_ROOM], err[MESSAGE_MAX];
    bool found = false;
    double longitude = 0;
    const char* shown = c.tz != nullptr ? c.tz : "(no TZ)";
    ASSERT_TRUE(computer_zone_read(&zone, name, &found, &longitude, err)) << shown << ": " << err;
    for (std::time_t t : instants) {
      std::tm local;
      localtime_r(&t, &local);
      EXPECT_EQ(zone_offset_at(zone, t), local.tm_gmtoff) << shown << " at " << t;
    }
    if (c.name == nullptr) continue;  // the machine's own
    EXPECT_STREQ(name, c.name) << shown;
    EXPECT_EQ(found, c.longitude_found) << shown;
    if (c.longitude_found) {
      EXPECT_NEAR(longitude, c.longitude, 1e-9) << shown;
    }
  }
  for (const std::string& tz : std::vector<std::string>{
           std::string("../../etc/passwd"), std::string("Europe/../../../etc/passwd"),
           std::string("/etc/passwd"), std::string("/usr/share/zoneinfo/../../../etc/passwd"),
           std::string(300, 'A'), std::string("Europe/Berlin\x01\xff\x1b[2J"),
           std::string("Mars/Olympus_Mons"), std::string("CET-1CEST")}) {
    set_tz(tz.c_str());
    TimeZone zone;
    char name[ZONE_NAME_ROOM], err[MESSAGE_MAX];
    bool found = false;
    double longitude = 0;
    EXPECT_FALSE(computer_zone_read(&zone, name, &found, &longitude, err)) << tz;
    EXPECT_EQ(std::string(err).rfind("the computer's time zone TZ '", 0), 0u) << err;
    EXPECT_EQ(std::string(err).find('\n'), std::string::npos) << err;
  }
  set_tz(saved != nullptr ? kept.c_str() : nullptr);
}

// The year, month, day, hour and minute the status panel of a --text dump shows.
struct PanelTime {
  int year, month, day, hour, minute;
};
PanelTime panel_time(const std::string& text) {
  PanelTime p{};
  const size_t y = text.find("Year"), d = text.find("Date"), t = text.find("Time");
  EXPECT_TRUE(y != std::string::npos && d != std::string::npos && t != std::string::npos) << text;
  if (y == std::string::npos || d == std::string::npos || t == std::string::npos) return p;
  std::sscanf(text.c_str() + y + 4, "%d", &p.year);
  std::sscanf(text.c_str() + d + 4, "%d/%d", &p.month, &p.day);
  std::sscanf(text.c_str() + t + 4, "%d:%d", &p.hour, &p.minute);
  return p;
}

// True when the panel shows the C library's local (or, utc, UT) minute of an instant from
// before to after.
bool panel_shows_clock(const PanelTime& p, std::time_t before, std::time_t after, bool utc) {
  for (std::time_t t = before; t <= after; ++t) {
    std::tm tm;
    utc ? gmtime_r(&t, &tm) : localtime_r(&t, &tm);
    if (tm.tm_year + 1900 == p.year && tm.tm_mon + 1 == p.month && tm.tm_mday == p.day &&
        tm.tm_hour == p.hour && tm.tm_min == p.minute)
      return true;
  }
  return false;
}

// The modern sky without a date-time shows the sky of now: the panel shows the computer's
// clock (Berlin's, TZ=Europe/Berlin), and the sky is that of the UT the C library gives for
// that local time, at Berlin's longitude; the recording replays it with the zone. The original
// sky reads the same clock as it always did: the clock's time as its local mean time.
TEST(Clock, TheModernSkyReadsTheClockInTheComputersZone) {
  const char* saved = std::getenv("TZ");
  const std::string kept = saved != nullptr ? saved : "";
  set_tz("Europe/Berlin");
  const std::string script = write_text("clock_now_script.txt", "frames 1\n");
  const std::string text = "clock_now.txt", rec = "clock_now_rec.txt", now = "clock_now.csv";
  const std::time_t before = std::time(nullptr);
  const OrbRun r = run_program(ORB,
                               {"--headless", "--sky", "modern", "--script", script, "--text", text,
                                "--positions", now, "--record", rec},
                               {"TZ=Europe/Berlin", "TZDIR"});
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "orb: the clock is read in the computer's time zone Europe/Berlin: longitude 13.37 E, "
            "its principal place in zone1970.tab (--zone and --longitude give others)\n");
  const PanelTime p = panel_time(read_file(text));
  EXPECT_TRUE(panel_shows_clock(p, before, after, false))
      << p.year << " " << p.month << " " << p.day << " " << p.hour << ":" << p.minute;

  // The UT of that local time by the C library, given as UT at Zoneinfo's 13 22' E.
  std::tm local{};
  local.tm_year = p.year - 1900;
  local.tm_mon = p.month - 1;
  local.tm_mday = p.day;
  local.tm_hour = p.hour;
  local.tm_min = p.minute;
  local.tm_isdst = -1;
  const std::time_t instant = std::mktime(&local);
  std::tm ut;
  gmtime_r(&instant, &ut);
  char ut_text[64];
  std::snprintf(ut_text, sizeof ut_text, "%d %d %d %d %d", ut.tm_year + 1900, ut.tm_mon + 1,
                ut.tm_mday, ut.tm_hour, ut.tm_min);
  char berlin[32];
  std::snprintf(berlin, sizeof berlin, "%.17g", 13 + 22 / 60.0);
  const std::string as_ut = "clock_now_ut.csv";
  const OrbRun u = run_program(ORB,
                               {"--headless", "--sky", "modern", "--zone", "+00:00", "--longitude",
                                berlin, "--script", script, "--positions", as_ut, "66", ut_text},
                               {"TZ=UTC"});
  ASSERT_EQ(u.status, 0) << u.err;
  EXPECT_TRUE(read_file(now) == read_file(as_ut)) << "the sky differs from that of UT " << ut_text;

  // The replay gives the clock's date-time and the zone, and draws the same sky anywhere.
  const std::string recorded = read_file(rec);
  char date[64];
  std::snprintf(date, sizeof date, "%d %d %d %d %d", p.year, p.month, p.day, p.hour, p.minute);
  const std::string given = "'66' '" + std::string(date) + "'";
  EXPECT_NE(recorded.find("#   orb --headless --sky modern --zone 'Europe/Berlin' --script "
                          "'clock_now_rec.txt' " +
                          given),
            std::string::npos)
      << recorded;
  const std::string again = "clock_now_again.csv";
  const OrbRun replay = run_program(ORB,
                                    {"--headless", "--sky", "modern", "--zone", "Europe/Berlin",
                                     "--script", rec, "--positions", again, "66", date},
                                    {"TZ=Asia/Tokyo"});
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_TRUE(read_file(now) == read_file(again)) << "the replay's sky differs";

  // The original sky: no line, and the clock's time read as given.
  const std::string original = "clock_now_original.txt", orig_csv = "clock_now_original.csv";
  const std::time_t before_original = std::time(nullptr);
  const OrbRun o = run_program(
      ORB, {"--headless", "--script", script, "--text", original, "--positions", orig_csv},
      {"TZ=Europe/Berlin"});
  const std::time_t after_original = std::time(nullptr);
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  const PanelTime q =
      panel_shows_clock(panel_time(read_file(original)), before_original, after_original, false)
          ? panel_time(read_file(original))
          : PanelTime{};
  ASSERT_NE(q.year, 0) << "the original's panel shows no Berlin clock time";
  char local_text[64];
  std::snprintf(local_text, sizeof local_text, "%d %d %d %d %d", q.year, q.month, q.day, q.hour,
                q.minute);
  const std::string orig_given = "clock_now_original_given.csv";
  const OrbRun g = run_program(
      ORB, {"--headless", "--script", script, "--positions", orig_given, "66", local_text},
      {"TZ=UTC"});
  ASSERT_EQ(g.status, 0) << g.err;
  EXPECT_TRUE(read_file(orig_csv) == read_file(orig_given))
      << "the original sky differs from that of " << local_text;
  set_tz(saved != nullptr ? kept.c_str() : nullptr);
}

}  // namespace
