// An X server of the test's own (Xvfb, no window manager) and real X events on it (xdotool),
// for the tests of the window host. A test of the fixture is skipped where Xvfb or xdotool is
// not installed.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <string>
#include <vector>

constexpr int SCALE = 2;                           // the window's default scale
constexpr int DISPLAY_W = 1600, DISPLAY_H = 1000;  // the test's X screen

// Starts a child with args; its standard output goes to /dev/null, its standard error to
// err_path (or /dev/null). env: "NAME=value" set in the child.
pid_t start_child(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::string& err_path = "");

// Waits for pid at most timeout_s seconds; returns its exit status, or -1 (then it is killed).
int wait_child(pid_t pid, int timeout_s);

// Whether pid has ended; then *status holds its exit status (the child is reaped).
bool child_ended(pid_t pid, int* status);

// Waits at most timeout_s seconds for the file at path to be there, and a moment for its
// writer to finish it.
bool wait_for_file(const std::string& path, int timeout_s);

class XvfbFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs xdotool with args on the test's display; returns its standard output.
  std::string xdo(const std::vector<std::string>& args);
  // The environment of orb in the window on the test's display: nothing else, as a person
  // would start it (the sanitizer build too).
  std::vector<std::string> window_env() { return {"DISPLAY=" + display}; }
  // The id of orb's window (its title "ORB", or "ORB" and what it shows), once it is there.
  std::string find_window();
  // A real click of the left button where the X pointer is, and time for the program to take
  // it in.
  void click();
  // Ends orb as closing its window does (SDL takes SIGTERM so): the run ends with status 0.
  void close_window(pid_t orb);
  // The window's place and size on the X screen.
  struct Geometry {
    int x, y, w, h;
  };
  Geometry geometry(const std::string& window);
  // Expects the window to cover the whole X screen, as full screen does.
  void expect_full_screen(const std::string& window);
  std::string xdotool;
  std::string display;
  pid_t xvfb_pid = -1;
};
