// An X server of the test's own (Xvfb, no window manager) and real X events on it (xdotool),
// for the tests of the window host; ImageMagick's import looks at the window. A test of the
// fixture is skipped where one of them is not installed.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

constexpr int SCALE = 2;                           // the window's default scale
constexpr int DISPLAY_W = 1600, DISPLAY_H = 1000;  // the test's X screen
// The longest a test waits for what it needs of the X server or of orb (a window mapped, a
// title, a size, a file, a click taken in, a picture presented) before it fails saying what
// it waited for. Only a machine far too busy to run the test takes this long.
constexpr int WAIT_S = 20;
constexpr useconds_t POLL_US = 10000;  // between two looks at what is waited for

// Looks at condition every POLL_US until it holds or timeout_s seconds have passed; returns
// whether it held.
template <typename Condition>
bool wait_until(Condition condition, int timeout_s = WAIT_S) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    usleep(POLL_US);
  }
  return true;
}

// Starts a child with args; its standard output goes to /dev/null, its standard error to
// err_path (or /dev/null). env: "NAME=value" set in the child.
pid_t start_child(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::string& err_path = "");

// Waits for pid at most timeout_s seconds; returns its exit status, or -1 (then it is killed).
int wait_child(pid_t pid, int timeout_s);

// Whether pid has ended; then *status holds its exit status (the child is reaped).
bool child_ended(pid_t pid, int* status);

// Waits at most timeout_s seconds for the file at path to be there. orb writes every file
// under a temporary name and gives it its own once it is whole: a file there is complete.
bool wait_for_file(const std::string& path, int timeout_s = WAIT_S);

// Lines of the file at path that start with word ("up ", "frames ").
int lines_starting(const std::string& path, const std::string& word);

// orb's recording (--record path) while orb (pid) runs: it is written as it goes beside its
// name, as .NAME.orb-PID-N in the same directory, and takes the name when the run ends. The
// path of the one being written, or "" when there is none (not yet, or no longer).
std::string recording_so_far(const std::string& path, pid_t pid);

class XvfbFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs xdotool with args on the test's display; returns its standard output.
  std::string xdo(const std::vector<std::string>& args);
  // The environment of orb in the window on the test's display: nothing else, as a person
  // would start it (the sanitizer build too).
  std::vector<std::string> window_env() { return {"DISPLAY=" + display}; }
  // The id of orb's window (its title "ORB", or "ORB" and what it shows), once it is mapped
  // and shows the program's first picture (a test failure, and "", when it does not within
  // WAIT_S); with orb, the window of that process among others.
  std::string find_window(pid_t orb = 0);
  // The window's title; "" when it cannot be read (the window is gone).
  std::string title(const std::string& window);
  // Waits for the window's title to satisfy want (a test failure saying what was waited for,
  // when it does not within WAIT_S); returns the last title seen.
  template <typename Want>
  std::string wait_for_title(const std::string& window, Want want, const std::string& what) {
    std::string t;
    bool held = wait_until([&] { return want(t = title(window)); });
    EXPECT_TRUE(held) << "the title did not come to " << what << "; it is \"" << t << "\"";
    return t;
  }
  // A real click of button 1 (left) or 3 (right) where the X pointer is, that returns once
  // orb (pid), recording with --record recording, has taken the release in: the recording
  // shows one more. A test failure when it does not within WAIT_S.
  void click(pid_t orb, const std::string& recording, int button = 1);
  // Ends orb as closing its window does (SDL takes SIGTERM so): the run ends with status 0.
  void close_window(pid_t orb);
  // The window's place and size on the X screen.
  struct Geometry {
    int x, y, w, h;
  };
  Geometry geometry(const std::string& window);
  // Waits for the window to have the geometry want, a place of -1 standing for any (a test
  // failure saying so when it has not within WAIT_S); returns its geometry then.
  Geometry wait_for_geometry(const std::string& window, const Geometry& want);
  Geometry wait_for_size(const std::string& window, int w, int h) {
    return wait_for_geometry(window, {-1, -1, w, h});
  }
  // Waits for the window to cover the whole X screen, as full screen does (a test failure when
  // it does not within WAIT_S).
  void expect_full_screen(const std::string& window);
  // The window's pixels as the X server shows them (ImageMagick's import), RGB, row by row;
  // "" where they cannot be read.
  std::string pixels(const std::string& window);
  // The window's pixels as pixels gives them, once they can be read (a test failure, and "",
  // when they cannot within WAIT_S).
  std::string picture(const std::string& window);
  // Waits for the window to show other pixels than before (from picture): a picture presented
  // since (a test failure when none is within WAIT_S).
  void wait_for_other_picture(const std::string& window, const std::string& before);
  std::string xdotool, import_program;  // the programs (import: ImageMagick's)
  std::string display;
  pid_t xvfb_pid = -1;
};
