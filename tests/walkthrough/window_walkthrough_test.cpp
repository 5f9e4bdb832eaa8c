// The walkthroughs in the window under Xvfb, done with real X events (xdotool) as a person
// would: the window's picture is the headless run's, pixel for pixel; and what was done,
// recorded with --record, replays headless to the same picture, also where a continuous run
// went on for as long as the person let it, and where the window was closed during one; and
// after a 保存 exit the window stays open on the kept picture until the person closes it.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/machine_io.h"
#include "tests/platform/host/run_util.h"
#include "tests/platform/host/xvfb_util.h"
#include "tests/walkthrough/walkthrough.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
constexpr int TAKEN_IN_S = 60;                        // the longest a click may take to be taken in
const char* const KEPT_PICTURE_TITLE = "ORB (ended";  // the window's title on a kept picture

// orb in the window, its end-of-run files and its recording under names of tag.
class WindowWalkthrough : public XvfbFixture {
 protected:
  // Starts orb in the window with args after the options; true once its window is there.
  bool start(const std::string& tag, const std::vector<std::string>& args) {
    this->tag = tag;
    for (const char* end : {".png", ".txt", ".csv", ".rec"}) std::remove((tag + end).c_str());
    std::vector<std::string> words = {ORB,          "--record",    tag + ".rec",
                                      "--png",      tag + ".png",  "--text",
                                      tag + ".txt", "--positions", tag + ".csv"};
    words.insert(words.end(), args.begin(), args.end());
    this->args = args;
    orb = start_child(words, window_env(), tag + ".err");
    window = find_window();
    return !window.empty();
  }
  // A click of button (1 left, 3 right) at screen pixel (x, y), in the middle of its square
  // of the window; returns once the program has taken the release in (the recording shows
  // it) or the run has ended (its end-of-run picture is there; a kept picture leaves the
  // window open).
  void click_at(int button, int x, int y) {
    xdo({"mousemove", "--window", window, std::to_string(x * SCALE + SCALE / 2),
         std::to_string(y * SCALE + SCALE / 2)});
    const std::string recording = tag + ".rec";
    int ups = lines_starting(recording_so_far(recording, orb), "up ");
    xdo({"click", std::to_string(button)});
    EXPECT_TRUE(wait_until(
        [&] {
          return lines_starting(recording_so_far(recording, orb), "up ") > ups || ended() ||
                 run_ended();
        },
        TAKEN_IN_S))
        << "the click at " << x << "," << y << " was not taken in";
  }
  // Does a walkthrough's commands; the file commands are the headless run's business. The
  // person lets a continuous run go on ("frames N") until the window has shown a page of it:
  // how many pages go by is the recording's business.
  void play(const std::vector<std::string>& commands) {
    for (const std::string& c : commands) {
      char op[16];
      int a = 0, b = 0;
      if (std::sscanf(c.c_str(), "%15s %d %d", op, &a, &b) < 1) continue;
      std::string o = op;
      if (o == "click" || o == "rclick") click_at(o == "click" ? 1 : 3, a, b);
      if (o == "frames") wait_for_other_picture(window, picture(window));
    }
  }
  // True once the run has ended: the end-of-run picture has been written.
  bool run_ended() { return !read_file(tag + ".png").empty(); }
  // True once orb has ended; status holds its exit status.
  bool ended() {
    if (!has_ended) has_ended = child_ended(orb, &status);
    return has_ended;
  }
  // Whether the window holds the picture a 保存 exit kept: its title says so. False also
  // once the window is gone.
  bool holds_kept_picture() { return title(window).rfind(KEPT_PICTURE_TITLE, 0) == 0; }
  // Waits for the window to hold the picture a 保存 exit kept, or for orb to end (a test
  // failure when neither comes within WAIT_S).
  void wait_for_kept_picture() {
    EXPECT_TRUE(wait_until([&] { return holds_kept_picture() || ended(); }))
        << "the window did not come to hold the kept picture";
  }
  // Closes the window unless the program has ended by itself; expects status 0 either way.
  // A run that has ended closes its window by itself unless it keeps its picture: the one or
  // the other is waited for first.
  void finish() {
    wait_until([&] { return !run_ended() || ended() || holds_kept_picture(); });
    if (!ended()) {
      kill(orb, SIGTERM);
      status = wait_child(orb, 30);
      has_ended = true;
    }
    EXPECT_EQ(status, 0) << read_file(tag + ".err");
  }
  // The recording replayed headless with the same arguments: the same picture, text and
  // positions as the window left.
  void expect_replay_matches() {
    std::vector<std::string> words = {
        "--headless",        "--script", tag + ".rec",        "--png",
        tag + "_replay.png", "--text",   tag + "_replay.txt", "--positions",
        tag + "_replay.csv"};
    words.insert(words.end(), args.begin(), args.end());
    OrbRun r = run_program(ORB, words);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(picture_difference(read_png(tag + "_replay.png"), read_png(tag + ".png")), "");
    EXPECT_EQ(read_file(tag + "_replay.txt"), read_file(tag + ".txt"));
    EXPECT_EQ(read_file(tag + "_replay.csv"), read_file(tag + ".csv"));
  }
  std::string tag, window;
  std::vector<std::string> args;
  pid_t orb = -1;
  bool has_ended = false;
  int status = -1;
};

class EachWalkthrough : public WindowWalkthrough,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(EachWalkthrough, InTheWindowAsHeadless) {
  const std::string name = GetParam();
  const std::vector<std::string> commands = walkthrough_commands(name);
  ASSERT_TRUE(start("window_" + name, walkthrough_arguments(name)));
  play(commands);
  finish();
  expect_replay_matches();
  // Without a continuous run, nothing depends on how fast the person was: the window's
  // picture is the headless run's of the script itself.
  bool timed = false;
  for (const std::string& c : commands) timed |= c.rfind("frames", 0) == 0;
  if (timed) {
    EXPECT_GT(lines_starting(tag + ".rec", "frames "), 0) << "the run's frames are recorded";
    return;
  }
  std::string script = walkthrough_mouse_only(name, tag + "_mouse.txt");
  std::vector<std::string> words = {
      "--headless", "--script",         script, "--png", tag + "_script.png",
      "--text",     tag + "_script.txt"};
  words.insert(words.end(), args.begin(), args.end());
  OrbRun r = run_program(ORB, words);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(picture_difference(read_png(tag + ".png"), read_png(tag + "_script.png")), "");
  EXPECT_EQ(read_file(tag + ".txt"), read_file(tag + "_script.txt"));
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EachWalkthrough,
                         ::testing::ValuesIn(WALKTHROUGHS, WALKTHROUGHS + WALKTHROUGH_COUNT));

// The window closed while a continuous run with trace goes on: the program leaves through its
// exit sequence at once, the end-of-run files and the recording are complete, and the
// recording replays to the picture the window showed when it was closed.
TEST_F(WindowWalkthrough, ClosedDuringAContinuousRun) {
  ASSERT_TRUE(start("window_close_run", {"322", "1993 5 10 21 30", "5"}));
  click_at(1, 110, 136);  // fast forward
  wait_for_other_picture(window, picture(window));
  kill(orb, SIGTERM);
  status = wait_child(orb, 30);
  has_ended = true;
  EXPECT_EQ(status, 0) << read_file(tag + ".err");
  EXPECT_EQ(read_file(tag + ".err"), "");
  EXPECT_GT(lines_starting(tag + ".rec", "frames "), 0);
  expect_replay_matches();
}

// 保存: the program has ended, and the window stays open on the picture it kept (without the
// pointer), for as long as the person likes; closing it ends ORB with status 0.
TEST_F(WindowWalkthrough, TheKeptPictureStaysUntilTheWindowIsClosed) {
  ASSERT_TRUE(start("window_kept", walkthrough_arguments("quit_keep")));
  play(walkthrough_commands("quit_keep"));
  ASSERT_TRUE(wait_for_file(tag + ".png"));
  wait_for_kept_picture();
  ASSERT_FALSE(ended()) << "the window closed with the picture kept";
  std::remove("orb-0001.png");
  xdo({"key", "F12"});  // the window's own key still works: the picture the window shows
  ASSERT_TRUE(wait_for_file("orb-0001.png"));
  EXPECT_EQ(picture_difference(read_png("orb-0001.png"), read_png(tag + ".png")), "");
  EXPECT_FALSE(ended());
  finish();
  expect_replay_matches();
}

// Without a mouse driver the program ends at once with its message on the text screen: the
// window stays open on it, as on the kept picture, for the person to read.
TEST_F(WindowWalkthrough, TheMissingMouseMessageStaysUntilTheWindowIsClosed) {
  ASSERT_TRUE(start("window_no_mouse", {"--no-mouse", "66"}));
  ASSERT_TRUE(wait_for_file(tag + ".png"));
  wait_for_kept_picture();
  EXPECT_FALSE(ended()) << "the window closed on the message";
  finish();
  EXPECT_EQ(
      read_file(tag + ".txt").rfind("マウスドライバが常駐していません。 強制終了します。\n", 0),
      0u);
}

// A click in the window or a key closes the kept picture too; with 消去 the window closes at
// once, by itself.
TEST_F(WindowWalkthrough, AClickOrAKeyClosesTheKeptPictureAndEraseClosesAtOnce) {
  struct Case {
    const char* walkthrough;
    std::vector<std::string> then;  // what the person does once the run has ended
  };
  const Case cases[] = {
      {"quit_keep", {"click", "1"}}, {"quit_keep", {"key", "q"}}, {"quit_erase", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.walkthrough) + " " + (c.then.empty() ? "" : c.then[1]));
    has_ended = false;
    ASSERT_TRUE(start("window_closes", walkthrough_arguments(c.walkthrough)));
    play(walkthrough_commands(c.walkthrough));
    ASSERT_TRUE(wait_for_file(tag + ".png"));
    if (!c.then.empty()) {
      wait_for_kept_picture();
      ASSERT_FALSE(ended());
      xdo(c.then);
    }
    EXPECT_TRUE(wait_until([&] { return ended(); })) << "the window stayed open";
    finish();
  }
}

}  // namespace
