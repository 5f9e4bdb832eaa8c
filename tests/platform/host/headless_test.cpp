// Runs of the test card without a window: the card and clicks from a
// script, compared with golden files; and every way the start can be refused.
//
// A golden picture that differs is written beside it as NAME.actual.png for a look.
// ORB_UPDATE_GOLDEN=1 in the environment rewrites the golden files from this run instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/machine_io.h"
#include "tests/platform/host/run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
const std::string GOLDEN = ORB_GOLDEN_DIR;

void expect_golden_png(const std::string& path, const std::string& name) {
  expect_golden_picture(path, GOLDEN + "/" + name);
}

void expect_golden_text(const std::string& path, const std::string& name) {
  expect_golden_file(path, GOLDEN + "/" + name + ".txt");
}

// The card, two left clicks from the script with a shot between them, then the end of
// the script: the end-of-run files show the screen with both marks.
TEST(Headless, ScriptedClicksMatchTheGoldenFiles) {
  std::string script =
      write_text("headless_card.script", "# two clicks on the test card\n"
                                         "click 100 300\n"
                                         "frames 3      # the program waits: no page would come\n"
                                         "shot headless_card_mid.png\n"
                                         "text headless_card_mid.txt\n"
                                         "positions headless_card_mid.csv\n"
                                         "move 5 5\n"
                                         "down left\n"
                                         "move 600 380  # pressed at (5, 5), moved while down\n"
                                         "up left\n"
                                         "click 600 380\n");
  std::remove("headless_card.png");
  OrbRun r = run_program(
      ORB, {"--headless", "--script", script, "--png", "headless_card.png", "--text",
            "headless_card.txt", "--positions", "headless_card.csv", "66", "1993 5 10 21 30"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  expect_golden_png("headless_card.png", "headless_card");
  expect_golden_text("headless_card.txt", "headless_card");
  EXPECT_EQ(read_file("headless_card.csv"), "star,hr,x,y,name,designation,drawn\n");
  EXPECT_EQ(read_file("headless_card_mid.csv"), "star,hr,x,y,name,designation,drawn\n");

  // The shot in the middle has the first mark only, and the report of the first click.
  std::vector<uint8_t> mid = read_png("headless_card_mid.png");
  std::vector<uint8_t> end = read_png("headless_card.png");
  EXPECT_EQ(pixel(mid, 100, 300), pixel(end, 100, 300));
  EXPECT_NE(pixel(mid, 600, 380), pixel(end, 600, 380));
  EXPECT_NE(pixel(mid, 5, 5), pixel(end, 5, 5));
  std::string mid_text = read_file("headless_card_mid.txt");
  EXPECT_NE(mid_text.find("\xEF\xBD\xB8\xEF\xBE\x98\xEF\xBD\xAF\xEF\xBD\xB8 1: x=100 y=300"),
            std::string::npos)
      << mid_text;  // "ｸﾘｯｸ 1: ..."
}

// Back-to-back clicks, each a press of its own to the program: the card reports the 100th.
TEST(Headless, BackToBackClicksEachCount) {
  std::string text;
  for (int i = 0; i < 100; i++) text += "click " + std::to_string(200 + i) + " 150\n";
  std::string script = write_text("headless_clicks.script", text);
  OrbRun r = run_program(ORB, {"--headless", "--script", script, "--text", "headless_clicks.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string screen = read_file("headless_clicks.txt");
  // "ｸﾘｯｸ 100: x=299 y=150"
  EXPECT_NE(screen.find("\xEF\xBD\xB8\xEF\xBE\x98\xEF\xBD\xAF\xEF\xBD\xB8 100: x=299 y=150"),
            std::string::npos)
      << screen;
}

// Without a script the run ends at the program's first wait for the mouse: the card as drawn,
// and the positional arguments reach the program unchanged.
TEST(Headless, PositionalArgumentsReachTheProgram) {
  OrbRun r = run_program(ORB, {"--headless", "--text", "headless_args.txt", "-1", "--5", "--",
                               "--png", "-500 3 21 12"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string text = read_file("headless_args.txt");
  // "引数 [-1] [--5] [--png] [-500 3 21 12]"
  EXPECT_NE(text.find("\xE5\xBC\x95\xE6\x95\xB0 [-1] [--5] [--png] [-500 3 21 12]\n"),
            std::string::npos)
      << text;
  bool png_written;
  read_file("--png", &png_written);
  EXPECT_FALSE(png_written);
}

// Without a mouse driver the program prints its message and ends by itself: the files show
// the screen after its exit sequence, the message kept.
TEST(Headless, NoMouseEndsAfterTheMessage) {
  OrbRun r = run_program(ORB, {"--headless", "--no-mouse", "--text", "headless_nomouse.txt",
                               "--png", "headless_nomouse.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  // "マウスドライバが常駐していません。 強制終了します。"
  EXPECT_EQ(read_file("headless_nomouse.txt").substr(0, 77),
            "\xE3\x83\x9E\xE3\x82\xA6\xE3\x82\xB9\xE3\x83\x89\xE3\x83\xA9\xE3\x82\xA4\xE3\x83"
            "\x90\xE3\x81\x8C\xE5\xB8\xB8\xE9\xA7\x90\xE3\x81\x97\xE3\x81\xA6\xE3\x81\x84\xE3"
            "\x81\xBE\xE3\x81\x9B\xE3\x82\x93\xE3\x80\x82 \xE5\xBC\xB7\xE5\x88\xB6\xE7\xB5\x82"
            "\xE4\xBA\x86\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x99\xE3\x80\x82\n");
  std::vector<uint8_t> rgb = read_png("headless_nomouse.png");
  EXPECT_EQ(pixel(rgb, 320, 300), 0x000000u);  // graphics closed: black
}

// A right click ends the card through its exit sequence: the screen erased.
TEST(Headless, RightClickEndsThroughTheExitSequence) {
  std::string script = write_text("headless_rclick.script", "rclick 10 10\nclick 20 20\n");
  OrbRun r = run_program(ORB, {"--headless", "--script", script, "--text", "headless_rclick.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_file("headless_rclick.txt"), std::string(25, '\n'));
}

// The program ends by itself before the script has run out: the script's file steps left are
// still written, showing the screen after the exit sequence as the end-of-run files do; its
// mouse steps left are passed over.
TEST(Headless, FileStepsLeftWhenTheProgramEndsAreWritten) {
  struct Case {
    const char* what;
    const char* option;  // "" for none
    const char* script;
  };
  const Case cases[] = {
      {"ended by a right click", "", "rclick 10 10\nclick 20 20\n"},
      {"ended without a mouse", "--no-mouse", "click 20 20\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"headless_left.txt", "headless_left.png", "headless_left_end.txt",
                             "headless_left_end.png"})
      std::remove(name);
    std::string script =
        write_text("headless_left.script",
                   std::string(c.script) + "text headless_left.txt\nshot headless_left.png\n");
    std::vector<std::string> args = {
        "--headless",           "--script", script, "--text", "headless_left_end.txt", "--png",
        "headless_left_end.png"};
    if (c.option[0] != 0) args.push_back(c.option);
    OrbRun r = run_program(ORB, args);
    ASSERT_EQ(r.status, 0) << r.err;
    bool exists = false;
    std::string text = read_file("headless_left.txt", &exists);
    ASSERT_TRUE(exists);
    EXPECT_EQ(text, read_file("headless_left_end.txt"));
    EXPECT_EQ(read_png("headless_left.png"), read_png("headless_left_end.png"));
  }
  EXPECT_EQ(read_file("headless_left.txt").substr(0, 3), "\xE3\x83\x9E");  // マ, the message
}

// Everything that stops the start: a message naming what is wrong and where, status 2,
// nothing written.
TEST(Headless, BadInputStopsBeforeTheProgramStarts) {
  write_text("headless_bad.script", "click 1 2\n\nclick 1 2 3\n");
  // A script that would write over itself, through another name for it.
  const std::string self = "click 1 2\ntext ./headless_self.script\n";
  write_text("headless_self.script", self);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--headless", "--bogus"}, "orb: unknown option '--bogus' (try --help)\n"},
      {{"--headless", "--png"}, "orb: option --png needs a file name\n"},
      {{"--headless", "--scale", "0"}, "orb: option --scale needs a whole number 1..16, not '0'\n"},
      {{"--headless", "--script", "headless_no_such.script"},
       "orb: cannot read script headless_no_such.script: No such file or directory\n"},
      {{"--headless", "--script", "headless_bad.script"},
       "orb: headless_bad.script:3: 'click' takes the form 'click X Y'\n"},
      // An endless script ends the read at its first byte.
      {{"--headless", "--script", "/dev/zero"}, "orb: /dev/zero:1: line holds a 0 byte\n"},
      {{"--headless", "--script", "headless_self.script"},
       "orb: headless_self.script:2: ./headless_self.script is the script itself\n"},
      // What the person typed reaches the terminal as printable ASCII only.
      {{"--headless", "--x\x1b]0;title\x07"},
       "orb: unknown option '--x\\x1B]0;title\\x07' (try --help)\n"},
      {{"--headless", "--script", "headless_\xE6\x98\x9F.script"},
       "orb: cannot read script headless_\\xE6\\x98\\x9F.script: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--text", "headless_bad.txt"});
    std::remove("headless_bad.txt");
    OrbRun r = run_program(ORB, args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
    bool written;
    read_file("headless_bad.txt", &written);
    EXPECT_FALSE(written) << c.err;
  }
  EXPECT_EQ(read_file("headless_self.script"), self);
}

// A file that cannot be written is reported with where it was asked for; the run goes on to
// its end and the exit status says 2.
TEST(Headless, UnwritableFilesAreReported) {
  std::string script = write_text("headless_unwritable.script",
                                  "shot no_such_dir/a.png\ntext headless_unwritable.txt\n");
  OrbRun r = run_program(ORB, {"--headless", "--script", script, "--png", "no_such_dir/b.png"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "orb: headless_unwritable.script:1: cannot write no_such_dir/a.png: No such file or "
            "directory\n"
            "orb: cannot write no_such_dir/b.png: No such file or directory\n");
  bool written;
  read_file("headless_unwritable.txt", &written);
  EXPECT_TRUE(written);

  // A full disk reads the same for every file, whether it fails at a write or at the close.
  r = run_program(
      ORB, {"--headless", "--png", "/dev/full", "--text", "/dev/full", "--positions", "/dev/full"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write /dev/full: No space left on device\n"
                   "orb: cannot write /dev/full: No space left on device\n"
                   "orb: cannot write /dev/full: No space left on device\n");
}

// A recording that cannot be made: the program does not start (no other file is written);
// one whose writes fail: reported when the run ends.
TEST(Headless, AnUnwritableRecordingIsReported) {
  std::remove("headless_record.png");
  OrbRun r = run_program(
      ORB, {"--headless", "--record", "no_such_dir/r.txt", "--png", "headless_record.png"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write no_such_dir/r.txt: No such file or directory\n");
  bool written;
  read_file("headless_record.png", &written);
  EXPECT_FALSE(written);
  std::string script = write_text("headless_record.script", "click 10 10\n");
  r = run_program(ORB, {"--headless", "--script", script, "--record", "/dev/full"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write /dev/full: No space left on device\n");
}

TEST(Headless, HelpVersionAndNoDisplay) {
  OrbRun help = run_program(ORB, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(
      help.out.rfind("Usage: orb [options] [flags [date-time [step [angle1 [angle2]]]]]\n", 0), 0u);
  for (const char* told : {"\n  flags ", "\n  date-time ", "\n  step ", "\n  angle1 ",
                           "\n  angle2 ", "\n  --record FILE ", "\nExit status:\n"})
    EXPECT_NE(help.out.find(told), std::string::npos) << told;
  OrbRun version = run_program(ORB, {"--version", "--headless"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("orb ", 0), 0u);
  // Standard output that cannot take the text: a message, and not status 0.
  for (const char* option : {"--help", "--version"}) {
    OrbRun full = run_program(ORB, {option}, {}, 60, "/dev/full");
    EXPECT_EQ(full.status, 2) << option;
    EXPECT_EQ(full.err, "orb: cannot write standard output: No space left on device\n") << option;
  }

  // No display at all: one line that names --headless.
  OrbRun r = run_program(ORB, {"--text", "headless_nodisplay.txt"},
                         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  bool written;
  read_file("headless_nodisplay.txt", &written);
  EXPECT_FALSE(written);
}

}  // namespace
