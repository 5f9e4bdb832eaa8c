// Xvfb and xdotool for the window tests.
#include "tests/platform/host/xvfb_util.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "tests/platform/host/run_util.h"

// The full path of program on PATH, or "".
static std::string find_program(const char* program) {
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
                  const std::string& err_path) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (const std::string& e : env) {
    size_t eq = e.find('=');
    setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
  }
  int null_fd = open("/dev/null", O_WRONLY);
  dup2(null_fd, 1);
  int err_fd =
      err_path.empty() ? null_fd : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

bool child_ended(pid_t pid, int* status) {
  int s = 0;
  if (waitpid(pid, &s, WNOHANG) != pid) return false;
  *status = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
  return true;
}

void XvfbFixture::SetUp() {
  std::string xvfb = find_program("Xvfb");
  xdotool = find_program("xdotool");
  if (xvfb.empty() || xdotool.empty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Xvfb picks a free display and writes its number to the pipe.
  xvfb_pid = start_child(
      {xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
       std::to_string(DISPLAY_W) + "x" + std::to_string(DISPLAY_H) + "x24", "-nolisten", "tcp"},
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

void XvfbFixture::TearDown() {
  if (xvfb_pid > 0) {
    kill(xvfb_pid, SIGTERM);
    wait_child(xvfb_pid, 10);
  }
}

std::string XvfbFixture::xdo(const std::vector<std::string>& args) {
  OrbRun r = run_program(xdotool, args, {"DISPLAY=" + display}, 30);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

std::string XvfbFixture::find_window() {
  // By its class (the executable's name, orb or orb_test_card): its title changes with what
  // lies under the pointer, and xdotool's search does not read a UTF-8 title.
  std::string window = xdo({"search", "--sync", "--classname", "^orb"});
  return window.substr(0, window.find('\n'));
}

void XvfbFixture::click() {
  xdo({"click", "1"});
  sleep(1);
}

void XvfbFixture::close_window(pid_t orb) {
  kill(orb, SIGTERM);
  EXPECT_EQ(wait_child(orb, 30), 0);
}

XvfbFixture::Geometry XvfbFixture::geometry(const std::string& window) {
  std::string shell = xdo({"getwindowgeometry", "--shell", window});
  Geometry g{-1, -1, -1, -1};
  std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &g.x, &g.y, &g.w, &g.h);
  return g;
}

void XvfbFixture::expect_full_screen(const std::string& window) {
  Geometry g = geometry(window);
  EXPECT_EQ(g.x, 0);
  EXPECT_EQ(g.y, 0);
  EXPECT_EQ(g.w, DISPLAY_W);
  EXPECT_EQ(g.h, DISPLAY_H);
}
