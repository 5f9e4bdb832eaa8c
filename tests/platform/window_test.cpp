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

#include "platform/host.h"
#include "platform/png_file.h"
#include "tests/platform/host_run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
const std::string LSAN_SUPPRESSIONS = ORB_LSAN_SUPPRESSIONS;
constexpr int RGB = 3;
constexpr int SCALE = 2;  // the window's default scale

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

// Starts a child with args; its output goes to /dev/null unless out_fd is given.
pid_t start_child(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  int keep_fd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (const std::string& e : env) {
    size_t eq = e.find('=');
    setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
  }
  int null_fd = open("/dev/null", O_WRONLY);
  dup2(null_fd, 1);
  if (keep_fd < 0) dup2(null_fd, 2);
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

std::vector<uint8_t> read_png(const std::string& path) {
  std::vector<uint8_t> rgb(static_cast<size_t>(SCREEN_W) * SCREEN_H * RGB);
  char err[PNG_ERROR_MAX];
  EXPECT_TRUE(png_read_rgb(path.c_str(), rgb.data(), SCREEN_W, SCREEN_H, err)) << err;
  return rgb;
}

void write_text(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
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
                            "1600x1000x24", "-nolisten", "tcp"},
                           {}, fds[1]);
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
  // The environment of orb in the window on the test's display.
  std::vector<std::string> window_env() {
    std::vector<std::string> env = {"DISPLAY=" + display,
                                    "LSAN_OPTIONS=suppressions=" + LSAN_SUPPRESSIONS};
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers SDL draws without OpenGL: the GL driver that Mesa loads and unloads
    // leaves allocations that LeakSanitizer can no longer name, so no suppression could match.
    env.insert(env.end(), {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
#endif
    return env;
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
  std::string window = xdo({"search", "--sync", "--name", "^ORB$"});
  window = window.substr(0, window.find('\n'));
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(wait_for_file("window_shot.png", 30)) << "the script's shot was not written";
  // A real click at window pixel (200, 100): screen pixel (100, 50) at scale 2.
  xdo({"mousemove", "--window", window, std::to_string(100 * SCALE), std::to_string(50 * SCALE)});
  xdo({"click", "1"});
  sleep(1);  // the program draws the mark and reports it
  // Resized to 1000 x 900 the picture is drawn at scale 1, centred: its pixel (0, 0) lies at
  // window pixel (180, 250), so a click at (500, 450) is screen pixel (320, 200).
  xdo({"windowsize", window, "1000", "900"});
  sleep(1);
  xdo({"mousemove", "--window", window, "500", "450"});
  xdo({"click", "1"});
  sleep(1);
  kill(orb, SIGTERM);  // SDL takes it as the window being closed
  ASSERT_EQ(wait_child(orb, 30), 0);

  EXPECT_EQ(picture_difference(read_png("window_shot.png"), read_png("window_want_card.png")), "");
  EXPECT_EQ(picture_difference(read_png("window_end.png"), read_png("window_want_click.png")), "");
  std::string text = read_file("window_end.txt");
  // "ｸﾘｯｸ 2: x=320 y=200", the second click's report
  EXPECT_NE(text.find("\xEF\xBD\xB8\xEF\xBE\x98\xEF\xBD\xAF\xEF\xBD\xB8 2: x=320 y=200"),
            std::string::npos)
      << text;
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
  kill(orb, SIGTERM);
  ASSERT_EQ(wait_child(orb, 30), 0);
  std::string text = read_file("window_clicks.txt");
  // "ｸﾘｯｸ 100: x=299 y=150"
  EXPECT_NE(text.find("\xEF\xBD\xB8\xEF\xBE\x98\xEF\xBD\xAF\xEF\xBD\xB8 100: x=299 y=150"),
            std::string::npos)
      << text;
}

}  // namespace
