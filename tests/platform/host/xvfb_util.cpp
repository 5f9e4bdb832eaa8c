// Xvfb and xdotool for the window tests.
#include "tests/platform/host/xvfb_util.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

#include "tests/platform/host/run_util.h"

constexpr int IMPORT_S = 3;  // the longest one look at the window's pixels may take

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
  return wait_until([&] { return access(path.c_str(), R_OK) == 0; }, timeout_s);
}

int lines_starting(const std::string& path, const std::string& word) {
  std::istringstream lines(read_file(path));
  int n = 0;
  for (std::string line; std::getline(lines, line);) n += line.rfind(word, 0) == 0;
  return n;
}

std::string recording_so_far(const std::string& path, pid_t pid) {
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string prefix = "." + name + ".orb-" + std::to_string(pid) + "-", found;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name).rfind(prefix, 0) == 0) found = dir + "/" + e->d_name;
    closedir(d);
  }
  return found;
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
  import_program = find_program("import");
  if (xvfb.empty() || xdotool.empty() || import_program.empty())
    GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Xvfb picks a free display and writes its number to the pipe. It never resets: by default
  // an X server starts afresh whenever its last client leaves, as the tests' short xdotool
  // and import clients do before orb has connected.
  xvfb_pid = start_child({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                          std::to_string(DISPLAY_W) + "x" + std::to_string(DISPLAY_H) + "x24",
                          "-nolisten", "tcp", "-noreset"},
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

std::string XvfbFixture::find_window(pid_t orb) {
  // By its class (the executable's name, orb or orb_test_card): its title changes with what
  // lies under the pointer, and xdotool's search does not read a UTF-8 title. SDL may map a
  // first window and put another in its place when it sets up its renderer: the window is
  // the one that shows orb's first picture (black until then), which also says that the
  // program has come to its first wait.
  std::string window;
  wait_until([&] {
    OrbRun r = run_program(
        xdotool,
        orb > 0 ? std::vector<std::string>{"search", "--onlyvisible", "--pid", std::to_string(orb)}
                : std::vector<std::string>{"search", "--onlyvisible", "--classname", "^orb"},
        {"DISPLAY=" + display}, WAIT_S);
    std::istringstream ids(r.status == 0 ? r.out : "");
    for (std::string id; std::getline(ids, id);)
      if (pixels(id).find_first_not_of('\0') != std::string::npos) window = id;
    return !window.empty();
  });
  EXPECT_FALSE(window.empty()) << "orb's window showed no picture within " << WAIT_S << " s";
  return window;
}

std::string XvfbFixture::title(const std::string& window) {
  OrbRun r = run_program(xdotool, {"getwindowname", window}, {"DISPLAY=" + display}, WAIT_S);
  if (r.status != 0) return "";
  if (!r.out.empty() && r.out.back() == '\n') r.out.pop_back();
  return r.out;
}

void XvfbFixture::click(pid_t orb, const std::string& recording, int button) {
  int ups = lines_starting(recording_so_far(recording, orb), "up ");
  xdo({"click", std::to_string(button)});
  EXPECT_TRUE(wait_until([&] {
    return lines_starting(recording_so_far(recording, orb), "up ") > ups;
  })) << "the click was not taken in within "
      << WAIT_S << " s";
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

XvfbFixture::Geometry XvfbFixture::wait_for_geometry(const std::string& window,
                                                     const Geometry& want) {
  Geometry g{-1, -1, -1, -1};
  EXPECT_TRUE(wait_until([&] {
    g = geometry(window);
    return (want.x < 0 || g.x == want.x) && (want.y < 0 || g.y == want.y) && g.w == want.w &&
           g.h == want.h;
  })) << "the window did not come to "
      << want.w << " x " << want.h << " at " << want.x << "," << want.y << " (-1: anywhere); it is "
      << g.w << " x " << g.h << " at " << g.x << "," << g.y;
  return g;
}

void XvfbFixture::expect_full_screen(const std::string& window) {
  wait_for_geometry(window, {0, 0, DISPLAY_W, DISPLAY_H});
}

std::string XvfbFixture::pixels(const std::string& window) {
  // A window that goes while import reads it can hold import up: it is given a few seconds.
  OrbRun r = run_program(import_program, {"-window", window, "-depth", "8", "RGB:-"},
                         {"DISPLAY=" + display}, IMPORT_S);
  return r.status == 0 ? r.out : "";
}

std::string XvfbFixture::picture(const std::string& window) {
  std::string p;
  EXPECT_TRUE(wait_until([&] { return !(p = pixels(window)).empty(); }))
      << "the window's pixels could not be read within " << WAIT_S << " s";
  return p;
}

void XvfbFixture::wait_for_other_picture(const std::string& window, const std::string& before) {
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(wait_until([&] {
    std::string now = pixels(window);
    return !now.empty() && now != before;
  })) << "the window showed no other picture within "
      << WAIT_S << " s";
}
