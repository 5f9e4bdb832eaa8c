// The real orb executable, headless, on hostile input: positional arguments that are huge,
// empty, binary or out of every range run to a defined picture (status 0, a year the panel
// shows within -100000..100000, warnings at most); scripts that are binary, endless or enormous
// either run or stop with one message line and status 2; nothing crashes or hangs (each run has a
// time limit).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/program.h"
#include "tests/platform/host/run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
constexpr int RUN_SECONDS = 60;  // a run past this is a hang

// The year the status panel's Year row shows in a --text dump ("Year %7ld"), or a value
// outside every range when the row is missing.
long shown_year(const std::string& text) {
  const size_t at = text.find("Year");
  if (at == std::string::npos) return 1L << 40;
  return std::strtol(text.c_str() + at + 4, nullptr, 10);
}

TEST(HostileInput, PositionalArgumentsGiveADefinedPicture) {
  const std::string digits(60000, '9');  // one argument word may hold 128 KiB
  const std::vector<std::vector<std::string>> cases = {
      {""},
      {"", ""},
      {"", "", "", "", ""},
      {"99999999999999999999999", "99999999999 99999999999 99999999999 9999999999 99999999999"},
      {"-99999999999999999999999", "-99999999999 -99999999999 -99999999999 -9999999 -9999999"},
      {"66", digits},
      {"66", "1993 " + digits + " " + digits},
      {digits, "1e400 1e400", digits, digits, digits},
      {"1", "1993 13 40 25 61"},
      {"1", "1993 0 0 -25 -61"},
      {"2", "--5"},
      {"3", "- - - - -"},
      {"0", "...... ------ ...", "nan", "nan", "nan"},
      {"0", "inf -inf", "inf", "inf", "-inf"},
      {"0", "2000", "-inf", "1e308", "-1e308"},
      {"66", "1993 5 10", "-2147483649", "0x10", "1e-400"},
      {"\x01\xff\x80", "\xff\xfe\x01 \x81\x40 \x1b[2J", "\x7f", "\x80\x81", "\xef\xbb\xbf"},
      {"\t16", "\t1993", "\t5", "\t35", "\t180"},
      {"66", "1993 5 10 21 30", "5", "35", "180", "extra", "words", "ignored"},
  };
  int n = 0;
  for (const auto& words : cases) {
    const std::string text = "hostile_positional_" + std::to_string(n++) + ".txt";
    std::vector<std::string> args = {
        "--headless", "--script", write_text("hostile_click.txt", "click 400 300\n"),
        "--text",     text,       "--"};
    args.insert(args.end(), words.begin(), words.end());
    std::remove(text.c_str());
    const OrbRun r = run_program(ORB, args, {}, RUN_SECONDS);
    const std::string shown = read_file(text);
    EXPECT_EQ(r.status, 0) << "case " << n - 1 << ": " << r.err;
    // Only warnings, one line for each odd argument at the most, saying how it is read, the
    // person's bytes quoted.
    std::istringstream lines(r.err);
    int warnings = 0;
    for (std::string line; std::getline(lines, line); warnings++) {
      EXPECT_EQ(line.rfind("orb: warning: ", 0), 0u) << "case " << n - 1 << ": " << line;
      for (char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "case " << n - 1 << ": " << line;
    }
    EXPECT_LE(warnings, ARGUMENT_NOTES_MAX) << "case " << n - 1;
    const long year = shown_year(shown);
    EXPECT_TRUE(year >= -100000 && year <= 100000)
        << "case " << n - 1 << " shows year " << year << "\n"
        << shown;
  }
}

// Scripts a person should not write: each stops the start with one line naming file and line
// (status 2), or runs to its end (status 0).
TEST(HostileInput, ScriptsRunOrStopWithOneMessage) {
  std::string binary;
  uint32_t s = 5;
  for (int i = 0; i < 100000; ++i)
    binary.push_back(static_cast<char>((s = s * 1664525u + 1013904223u) >> 24));
  std::string many_clicks;
  for (int i = 0; i < 20000; ++i)
    many_clicks +=
        "click " + std::to_string(i * 7 % 640) + " " + std::to_string(i * 13 % 400) + "\n";
  struct Case {
    std::string name, content;
    int status;
    std::string err;  // the start of standard error
  } cases[] = {
      {"hostile_binary.txt", binary, 2, "orb: hostile_binary.txt:"},
      {"hostile_empty.txt", "", 0, ""},
      {"hostile_blank.txt", std::string(100000, '\n'), 0, ""},
      {"hostile_crlf.txt", "click 400 300\r\nrclick 1 1\r\n", 0, ""},
      {"hostile_long_line.txt", std::string(100000, 'x') + "\n", 2,
       "orb: hostile_long_line.txt:1: line longer than"},
      {"hostile_huge_number.txt", "click 99999999999999999999 1\n", 2,
       "orb: hostile_huge_number.txt:1: x '"},
      {"hostile_negative.txt", "move -1 0\n", 2, "orb: hostile_negative.txt:1: x '-1'"},
      {"hostile_waiting_frames.txt", "frames 1000000000\nclick 400 300\n", 0, ""},
      {"hostile_many_clicks.txt", many_clicks, 0, ""},
      {"hostile_unpaired.txt", "up left\nup right\ndown left\ndown right\ndown left\n", 0, ""},
  };
  for (Case& c : cases) {
    write_text(c.name, c.content);
    const OrbRun r = run_program(ORB, {"--headless", "--script", c.name}, {}, RUN_SECONDS);
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.compare(0, c.err.size(), c.err), 0) << c.name << ": " << r.err;
    if (c.status == 2) {
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.name << ": one line";
    } else {
      EXPECT_EQ(r.err, "") << c.name;
    }
  }
}

// The place and the clock: a longitude that is no number or outside -180..180, a zone the
// database does not hold, a name that would leave its folder, and zone files that are no TZif
// file each stop the start with one line and status 2.
TEST(HostileInput, PlaceAndClockStopWithOneMessage) {
  // A folder of zone files of its own (TZDIR, as the C library reads it).
  const std::string dir = "hostile_zoneinfo";
  std::system(("mkdir -p " + dir + "/Bad").c_str());
  std::string cut = read_file("/usr/share/zoneinfo/Europe/Berlin");
  ASSERT_GT(cut.size(), 100u);
  write_text(dir + "/Bad/Cut", cut.substr(0, cut.size() / 2));
  std::string counts = cut;
  counts[35] = '\x7f';  // the change count of the first header: far beyond the file
  write_text(dir + "/Bad/Counts", counts);
  write_text(dir + "/Bad/Empty", "");
  write_text(dir + "/Bad/Text", "Europe/Berlin\n");
  std::string footer = cut;
  footer.replace(footer.rfind("CET-1"), 5, "CET-X");
  write_text(dir + "/Bad/Footer", footer);
  std::remove((dir + "/Bad/Fifo").c_str());
  ASSERT_EQ(mkfifo((dir + "/Bad/Fifo").c_str(), 0600), 0);  // no writer: a read would wait
  const std::vector<std::string> tzdir = {"TZDIR=" + dir};
  struct Case {
    std::vector<std::string> options;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"--longitude", "abc"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "181"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "-180.5"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "nan"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "inf"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "1e400"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "12abc"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "0x10"}, "orb: option --longitude needs degrees"},
      {{"--longitude", "\xff\x1b[2J"}, "orb: option --longitude needs degrees"},
      {{"--longitude"}, "orb: option --longitude needs"},
      {{"--zone"}, "orb: option --zone needs"},
      {{"--zone", "Mars/Olympus_Mons"}, "orb: option --zone: no time zone 'Mars/Olympus_Mons'"},
      {{"--zone", "../../etc/passwd"}, "orb: option --zone needs a time zone"},
      {{"--zone", "/etc/passwd"}, "orb: option --zone needs a time zone"},
      {{"--zone", "Europe//Berlin"}, "orb: option --zone needs a time zone"},
      {{"--zone", "Europe/Berlin\x01"}, "orb: option --zone needs a time zone"},
      {{"--zone", std::string(300, 'A')}, "orb: option --zone needs a time zone"},
      {{"--zone", "+24:00"}, "orb: option --zone needs a time zone"},
      {{"--zone", "+09:60"}, "orb: option --zone needs a time zone"},
      {{"--zone", "Europe"}, "orb: option --zone: no time zone 'Europe'"},  // a folder
      {{"--zone", "Bad/Cut"}, "orb: option --zone: the time-zone database's file of 'Bad/Cut'"},
      {{"--zone", "Bad/Counts"}, "orb: option --zone: the time-zone database's file of"},
      {{"--zone", "Bad/Empty"}, "orb: option --zone: the time-zone database's file of"},
      {{"--zone", "Bad/Text"}, "orb: option --zone: the time-zone database's file of"},
      {{"--zone", "Bad/Footer"}, "orb: option --zone: the time-zone database's file of"},
      {{"--zone", "Bad/Fifo"}, "orb: option --zone: no time zone 'Bad/Fifo'"},  // no file
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const bool own_folder = c.options.size() > 1 && c.options[1].rfind("Bad/", 0) == 0;
    const OrbRun r =
        run_program(ORB, args, own_folder ? tzdir : std::vector<std::string>{}, RUN_SECONDS);
    EXPECT_EQ(r.status, 2) << c.options.back() << ": " << r.err;
    EXPECT_EQ(r.err.compare(0, c.err.size(), c.err), 0) << c.options.back() << ": " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.options.back() << ": one line";
  }
}

// A zone1970.tab that is no regular file (a pipe with no writer, a folder) gives no principal
// place: the zone's own file is read, and the longitude is its offset's meridian.
TEST(HostileInput, ZoneTableThatIsNoFileGivesTheOffsetsMeridian) {
  const std::string dir = "hostile_zoneinfo_table";
  std::system(("mkdir -p " + dir + "/Europe").c_str());
  write_text(dir + "/Europe/Berlin", read_file("/usr/share/zoneinfo/Europe/Berlin"));
  const std::string table = dir + "/zone1970.tab";
  for (const bool pipe : {true, false}) {
    std::system(("rm -rf " + table).c_str());
    ASSERT_EQ(pipe ? mkfifo(table.c_str(), 0600) : mkdir(table.c_str(), 0700), 0);
    const OrbRun r = run_program(
        ORB, {"--headless", "--sky", "modern", "--zone", "Europe/Berlin", "66", "2024 1 1 22 0"},
        {"TZDIR=" + dir}, RUN_SECONDS);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "orb: --zone Europe/Berlin: longitude 15.00 E, the meridian of its offset "
                     "(--longitude gives another)\n");
  }
}

// The computer's zone, from TZ, where the modern sky reads the clock without --zone: a TZ that
// would leave the database's folder, names a file that is no TZif file, is too long or holds
// bytes no name holds, is refused with one line, and the run goes on with the clock read as
// UTC (or, where the C library read a part of a rule, at the offset it keeps): the panel shows
// the computer's clock, the C library's local time now.
TEST(HostileInput, AComputersZoneThatCannotBeReadFallsBackToUtc) {
  const std::string script = write_text("hostile_tz_script.txt", "frames 1\n");
  const std::string text = "hostile_tz.txt";
  const char* saved = std::getenv("TZ");
  const std::string kept = saved != nullptr ? saved : "";
  for (const std::string& tz :
       std::vector<std::string>{"../../etc/passwd", "/etc/passwd", "Europe/../../../etc/passwd",
                                std::string(5000, 'A'), "Europe/Berlin\x01\xff\x1b[2J",
                                "\xef\xbb\xbf"
                                "CET-1",
                                "<<<>>>-1", "CET-1CEST,M13"}) {
    std::remove(text.c_str());
    const std::time_t before = std::time(nullptr);
    const OrbRun r =
        run_program(ORB, {"--headless", "--sky", "modern", "--script", script, "--text", text},
                    {"TZ=" + tz, "TZDIR"}, RUN_SECONDS);
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.rfind("orb: the computer's time zone TZ '", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(": the clock is read as UTC"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no escape reaches the terminal";
    const std::string shown = read_file(text);
    const size_t at = shown.find("Time");
    ASSERT_NE(at, std::string::npos) << shown;
    int hour = -1, minute = -1;
    std::sscanf(shown.c_str() + at + 4, "%d:%d", &hour, &minute);
    setenv("TZ", tz.c_str(), 1);
    tzset();
    bool now = false;
    long offset = 0;
    for (std::time_t t = before; t <= after; ++t) {
      std::tm local;
      localtime_r(&t, &local);
      now |= local.tm_hour == hour && local.tm_min == minute;
      offset = local.tm_gmtoff;
    }
    EXPECT_TRUE(now) << hour << ":" << minute << " is not the computer's clock";
    if (offset == 0) {
      EXPECT_NE(r.err.find(": the clock is read as UTC, longitude 0.00 E (--zone and --longitude "
                           "give others)\n"),
                std::string::npos)
          << r.err;
    }
  }
  if (saved != nullptr)
    setenv("TZ", kept.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
