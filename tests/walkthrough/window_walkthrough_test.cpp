// The walkthroughs in the window under Xvfb, done with real X events (xdotool) as a person
// would: the window's picture is the headless run's, pixel for pixel; and what was done,
// recorded with --record, replays headless to the same picture, also where a continuous run
// went on for as long as the person let it, and where the window was closed during one.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine_io.h"
#include "tests/platform/host/run_util.h"
#include "tests/platform/host/xvfb_util.h"
#include "tests/walkthrough/walkthrough.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
constexpr int PAGES_PER_SECOND = 60;  // a shown page stays one refresh; Xvfb reports none: 60 Hz
constexpr int TAKEN_IN_S = 60;        // the longest a click may take to be taken in

// Lines of the recording at path that start with word ("up ", "frames ").
int lines_starting(const std::string& path, const std::string& word) {
  std::istringstream lines(read_file(path));
  int n = 0;
  for (std::string line; std::getline(lines, line);) n += line.rfind(word, 0) == 0;
  return n;
}

// orb in the window, its end-of-run files and its recording under names of tag.
class WindowWalkthrough : public XvfbFixture {
 protected:
  // Starts orb in the window with args after the options; true once its window is there.
  bool start(const std::string& tag, const std::vector<std::string>& args) {
    this->tag = tag;
    for (const char* end : {".png", ".txt", ".csv", ".rec"}) std::remove((tag + end).c_str());
    std::vector<std::string> words = {ORB, "--record", tag + ".rec", "--png", tag + ".png",
                                      "--text", tag + ".txt", "--positions", tag + ".csv"};
    words.insert(words.end(), args.begin(), args.end());
    this->args = args;
    orb = start_child(words, window_env(), tag + ".err");
    window = find_window();
    return !window.empty();
  }
  // A click of button (1 left, 3 right) at screen pixel (x, y), in the middle of its square
  // of the window; returns once the program has taken the release in (the recording shows
  // it) or has ended.
  void click_at(int button, int x, int y) {
    xdo({"mousemove", "--window", window, std::to_string(x * SCALE + SCALE / 2),
         std::to_string(y * SCALE + SCALE / 2)});
    int ups = lines_starting(recording_so_far(), "up ");
    xdo({"click", std::to_string(button)});
    std::time_t give_up = std::time(nullptr) + TAKEN_IN_S;
    while (lines_starting(recording_so_far(), "up ") == ups && !ended()) {
      ASSERT_LT(std::time(nullptr), give_up) << "the click at " << x << "," << y << " was not taken in";
      usleep(10000);
    }
  }
  // The recording while orb runs: it is written beside its name, as .NAME.orb-PID-N, and
  // takes the name when the run ends.
  std::string recording_so_far() {
    std::string prefix = "." + tag + ".rec.orb-" + std::to_string(orb) + "-", found;
    if (DIR* d = opendir(".")) {
      while (dirent* e = readdir(d))
        if (std::string(e->d_name).rfind(prefix, 0) == 0) found = e->d_name;
      closedir(d);
    }
    return found;
  }
  // Does a walkthrough's commands; the file commands are the headless run's business.
  void play(const std::vector<std::string>& commands) {
    for (const std::string& c : commands) {
      char op[16];
      int a = 0, b = 0;
      if (std::sscanf(c.c_str(), "%15s %d %d", op, &a, &b) < 1) continue;
      std::string o = op;
      if (o == "click" || o == "rclick") click_at(o == "click" ? 1 : 3, a, b);
      if (o == "frames") usleep(static_cast<useconds_t>(a) * 1000000 / PAGES_PER_SECOND);
    }
  }
  // True once orb has ended; status holds its exit status.
  bool ended() {
    if (!has_ended) has_ended = child_ended(orb, &status);
    return has_ended;
  }
  // Closes the window unless the program has ended by itself; expects status 0 either way.
  void finish() {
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
    std::vector<std::string> words = {"--headless", "--script", tag + ".rec", "--png",
                                      tag + "_replay.png", "--text", tag + "_replay.txt",
                                      "--positions", tag + "_replay.csv"};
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
  sleep(1);  // the first picture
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
  std::vector<std::string> words = {"--headless", "--script", script, "--png",
                                    tag + "_script.png", "--text", tag + "_script.txt"};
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
  sleep(1);
  click_at(1, 110, 136);  // fast forward
  sleep(1);
  kill(orb, SIGTERM);
  status = wait_child(orb, 10);
  has_ended = true;
  EXPECT_EQ(status, 0) << read_file(tag + ".err");
  EXPECT_EQ(read_file(tag + ".err"), "");
  EXPECT_GT(lines_starting(tag + ".rec", "frames "), 0);
  expect_replay_matches();
}

}  // namespace
