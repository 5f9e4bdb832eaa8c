// The window host on a real X server (Xvfb): the window opens, the script's "frames" and
// "shot" run on the display's refreshes, real X clicks (xdotool) reach the program through
// the scale and, after a resize, through the letterbox, and closing ends the run with the
// files written. Skipped where Xvfb or xdotool
// is not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/graphics_memory.h"
#include "tests/platform/host/run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
constexpr int SCALE = 2;  // the window's default scale
constexpr int DISPLAY_W = 1600, DISPLAY_H = 1000;  // the test's X screen, without a window manager

// "ｸﾘｯｸ N: x=X y=Y", the test card's report of its Nth click, in UTF-8.
std::string click_report(int n, const char* place) {
  return "\xEF\xBD\xB8\xEF\xBE\x98\xEF\xBD\xAF\xEF\xBD\xB8 " + std::to_string(n) + ": " + place;
}

// The full path of program on PATH, or "".
std::string find_program(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Starts a child with args; its standard output goes to /dev/null, its standard error to
// err_path (or /dev/null).
pid_t start_child(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::string& err_path = "") {
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (const std::string& e : env) {
    size_t eq = e.find('=');
    setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
  }
  int null_fd = open("/dev/null", O_WRONLY);
  dup2(null_fd, 1);
  int err_fd = err_path.empty() ? null_fd : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(err_fd, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Waits for pid at most timeout_s seconds; returns its exit status, or -1 (then it is killed).
int wait_child(pid_t pid, int timeout_s) {
  std::time_t give_up = std::time(nullptr) + timeout_s;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::time(nullptr) > give_up) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(10000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool wait_for_file(const std::string& path, int timeout_s) {
  std::time_t give_up = std::time(nullptr) + timeout_s;
  while (access(path.c_str(), R_OK) != 0) {
    if (std::time(nullptr) > give_up) return false;
    usleep(20000);
  }
  usleep(200000);  // let the writer finish the file
  return true;
}

// An X server of its own on a free display, for the length of the test.
class XvfbFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string xvfb = find_program("Xvfb");
    xdotool = find_program("xdotool");
    if (xvfb.empty() || xdotool.empty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Xvfb picks a free display and writes its number to the pipe.
    xvfb_pid = start_child({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                            std::to_string(DISPLAY_W) + "x" + std::to_string(DISPLAY_H) + "x24",
                            "-nolisten", "tcp"},
                           {});
    close(fds[1]);
    char number[32] = {};
    ssize_t n = 0, got;
    while (n < static_cast<ssize_t>(sizeof number) - 1 &&
           (got = read(fds[0], number + n, sizeof number - 1 - n)) > 0) {
      n += got;
      if (std::strchr(number, '\n') != nullptr) break;
    }
    close(fds[0]);
    ASSERT_GT(n, 0) << "Xvfb did not start";
    number[std::strcspn(number, "\n")] = '\0';
    char name[sizeof number + 1];
    std::snprintf(name, sizeof name, ":%s", number);
    display = std::string(name);
  }
  void TearDown() override {
    if (xvfb_pid > 0) {
      kill(xvfb_pid, SIGTERM);
      wait_child(xvfb_pid, 10);
    }
  }
  // Runs xdotool with args on the test's display; returns its standard output.
  std::string xdo(const std::vector<std::string>& args) {
    OrbRun r = run_program(xdotool, args, {"DISPLAY=" + display}, 30);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  }
  // The environment of orb in the window on the test's display: nothing else, as a person
  // would start it (the sanitizer build too).
  std::vector<std::string> window_env() { return {"DISPLAY=" + display}; }
  // The id of orb's window, once it is there.
  std::string find_window() {
    std::string window = xdo({"search", "--sync", "--name", "^ORB$"});
    return window.substr(0, window.find('\n'));
  }
  // A real click of the left button where the X pointer is, and time for the card to draw
  // its mark and report it.
  void click() {
    xdo({"click", "1"});
    sleep(1);
  }
  // Ends orb as closing its window does (SDL takes SIGTERM so): the run ends with status 0.
  void close_window(pid_t orb) {
    kill(orb, SIGTERM);
    EXPECT_EQ(wait_child(orb, 30), 0);
  }
  // The window's place and size on the X screen.
  struct Geometry {
    int x, y, w, h;
  };
  Geometry geometry(const std::string& window) {
    std::string shell = xdo({"getwindowgeometry", "--shell", window});
    Geometry g{-1, -1, -1, -1};
    std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &g.x, &g.y, &g.w, &g.h);
    return g;
  }
  std::string xdotool;
  std::string display;
  pid_t xvfb_pid = -1;
};

TEST_F(XvfbFixture, ClickInTheWindowReachesTheProgram) {
  // What the window must show: the card as drawn, and the card after clicks at (100, 50) and
  // (320, 200), from headless runs.
  write_text("window_click.script", "click 100 50\nclick 320 200\n");
  ASSERT_EQ(run_program(ORB, {"--headless", "--png", "window_want_card.png", "66"}).status, 0);
  ASSERT_EQ(run_program(ORB, {"--headless", "--script", "window_click.script", "--png",
                              "window_want_click.png", "66"})
                .status,
            0);

  // The script waits two refreshes once the program waits for the mouse, then takes a shot.
  write_text("window_shot.script", "frames 2\nshot window_shot.png\n");
  std::remove("window_shot.png");
  std::remove("window_end.png");
  std::remove("window_end.txt");
  pid_t orb = start_child({ORB, "--script", "window_shot.script", "--png", "window_end.png",
                           "--text", "window_end.txt", "66"},
                          window_env());
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(wait_for_file("window_shot.png", 30)) << "the script's shot was not written";
  // A real click at window pixel (200, 100): screen pixel (100, 50) at scale 2.
  xdo({"mousemove", "--window", window, std::to_string(100 * SCALE), std::to_string(50 * SCALE)});
  click();
  // Resized to 1000 x 900 the picture is drawn at scale 1, centred: its pixel (0, 0) lies at
  // window pixel (180, 250), so a click at (500, 450) is screen pixel (320, 200).
  xdo({"windowsize", window, "1000", "900"});
  sleep(1);
  xdo({"mousemove", "--window", window, "500", "450"});
  click();
  close_window(orb);

  EXPECT_EQ(picture_difference(read_png("window_shot.png"), read_png("window_want_card.png")), "");
  EXPECT_EQ(picture_difference(read_png("window_end.png"), read_png("window_want_click.png")), "");
  std::string text = read_file("window_end.txt");
  EXPECT_NE(text.find(click_report(2, "x=320 y=200")), std::string::npos) << text;
}

// A script played in the window goes at the same pace as without one: 100 back-to-back
// clicks are 100 clicks to the program.
TEST_F(XvfbFixture, ScriptedClicksInTheWindowEachCount) {
  std::string script;
  for (int i = 0; i < 100; i++) script += "click " + std::to_string(200 + i) + " 150\n";
  script += "text window_clicks.txt\n";
  write_text("window_clicks.script", script);
  std::remove("window_clicks.txt");
  pid_t orb = start_child({ORB, "--script", "window_clicks.script"}, window_env());
  ASSERT_TRUE(wait_for_file("window_clicks.txt", 60)) << "the script's text was not written";
  close_window(orb);
  std::string text = read_file("window_clicks.txt");
  EXPECT_NE(text.find(click_report(100, "x=299 y=150")), std::string::npos) << text;
}

// A scale the display cannot show is held to the largest that fits, and said so; a window made
// smaller than the picture (here by a bare X server that knows no minimum size) takes the
// picture's size back.
TEST_F(XvfbFixture, TheScaleIsHeldToTheDisplayAndTheWindowToThePicture) {
  pid_t orb = start_child({ORB, "--scale", "16"}, window_env(), "window_scale.err");
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  Geometry g = geometry(window);
  EXPECT_EQ(g.w, SCREEN_W * SCALE);
  EXPECT_EQ(g.h, SCREEN_H * SCALE);
  xdo({"windowsize", window, "300", "200"});
  sleep(1);
  g = geometry(window);
  EXPECT_EQ(g.w, SCREEN_W);
  EXPECT_EQ(g.h, SCREEN_H);
  close_window(orb);
  EXPECT_EQ(read_file("window_scale.err"),
            "orb: the display shows 1600 x 1000 pixels: the window opens at scale 2, not 16\n");
}

// Full screen on an X server without a window manager: the window covers the display, and a
// click lands where it was made (the picture at scale 2, centred: its (0, 0) at (160, 100)).
TEST_F(XvfbFixture, FullscreenWithoutAWindowManager) {
  std::remove("window_full.txt");
  pid_t orb = start_child({ORB, "--fullscreen", "--text", "window_full.txt"}, window_env());
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  sleep(1);
  Geometry g = geometry(window);
  EXPECT_EQ(g.x, 0);
  EXPECT_EQ(g.y, 0);
  EXPECT_EQ(g.w, DISPLAY_W);
  EXPECT_EQ(g.h, DISPLAY_H);
  int left = (DISPLAY_W - SCREEN_W * SCALE) / 2, top = (DISPLAY_H - SCREEN_H * SCALE) / 2;
  xdo({"mousemove", "--window", window, std::to_string(left + 100 * SCALE),
       std::to_string(top + 50 * SCALE)});
  click();
  close_window(orb);
  std::string text = read_file("window_full.txt");
  EXPECT_NE(text.find(click_report(1, "x=100 y= 50")), std::string::npos) << text;
}

// The card brings the pointer back to the centre after each click: the person's cursor goes
// there too, so that the next motion goes on from the centre.
TEST_F(XvfbFixture, ThePersonsCursorFollowsThePointerTheProgramMoves) {
  std::remove("window_pointer.txt");
  pid_t orb = start_child({ORB, "--text", "window_pointer.txt"}, window_env());
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  sleep(1);
  xdo({"mousemove", "--window", window, "200", "100"});
  click();
  Geometry g = geometry(window);
  // The middle of screen pixel (320, 200) at scale 2.
  std::string want = "x:" + std::to_string(g.x + 320 * SCALE + SCALE / 2) +
                     " y:" + std::to_string(g.y + 200 * SCALE + SCALE / 2) + " ";
  EXPECT_EQ(xdo({"getmouselocation"}).rfind(want, 0), 0u) << want;
  xdo({"mousemove_relative", "10", "0"});
  click();
  close_window(orb);
  std::string text = read_file("window_pointer.txt");
  EXPECT_NE(text.find(click_report(2, "x=325 y=200")), std::string::npos) << text;
}

}  // namespace
