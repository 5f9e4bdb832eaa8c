// Runs of the real orb executable for the host tests.
#include "tests/platform/host/run_util.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/host/files/png_file.h"
#include "platform/machine_io.h"

// Starts a program as a child process, gathers its exit status and output, and compares the files
// it leaves with stored goldens. The run's output goes through temporary files in the working
// directory, which are read back once the child has ended. The picture helpers work on flat RGB
// buffers of SCREEN_W by SCREEN_H pixels, filled from PNG files. The golden checks build on these
// readers and first ask the environment whether to compare or to rewrite. Problems are reported as
// test failures, so the helpers belong inside a running test.
extern char** environ;

std::string read_file(const std::string& path, bool* exists) {
  std::ifstream f(path, std::ios::binary);
  if (exists != nullptr) *exists = static_cast<bool>(f);
  std::ostringstream s;
  s << f.rdbuf();
  return f ? s.str() : std::string();
}

OrbRun run_program(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, int timeout_s,
                   const std::string& stdout_path) {
  static int serial = 0;
  // The process id keeps test programs running side by side in one directory apart, the serial
  // keeps the runs of one process apart.
  std::string tag = std::to_string(getpid()) + "_" + std::to_string(serial++);
  std::string out_path = "run_out_" + tag + ".txt", err_path = "run_err_" + tag + ".txt";

  std::vector<std::string> env_words;
  for (char** e = environ; *e != nullptr; e++) {
    std::string word = *e;
    bool replaced = false;
    for (const std::string& change : env) {
      std::string name = change.substr(0, change.find('='));
      // The "=" is part of the comparison, so a change to "ORB" leaves "ORB_X=1" alone. A change
      // without "=" is its own name, because substr then takes the whole word.
      if (word.compare(0, name.size() + 1, name + "=") == 0) replaced = true;
    }
    if (!replaced) env_words.push_back(word);
  }
  // A change that is a bare name has done its work above by dropping the inherited word, so
  // nothing is added for it.
  for (const std::string& change : env)
    if (change.find('=') != std::string::npos) env_words.push_back(change);
  // The pointers are taken only once env_words is complete: a later push_back could move the
  // strings and leave them dangling. The list must end in a null pointer, as must argv below.
  std::vector<char*> envp;
  for (std::string& w : env_words) envp.push_back(w.data());
  envp.push_back(nullptr);

  std::vector<std::string> words = args;
  words.insert(words.begin(), program);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1,
                                   stdout_path.empty() ? out_path.c_str() : stdout_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid;
  OrbRun r{-1, "", ""};
  // posix_spawn takes the path as it stands, without a search of PATH, and returns the error
  // number instead of setting errno.
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    r.err = std::string("cannot start ") + program + ": " + std::strerror(rc);
    return r;
  }
  int status = 0;
  std::time_t give_up = std::time(nullptr) + timeout_s;
  for (;;) {
    // WNOHANG makes waitpid return 0 while the child still runs, so the loop can watch the clock
    // between polls.
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::time(nullptr) > give_up) {
      kill(pid, SIGKILL);
      // The killed child is still waited for, so that it is reaped and writes nothing more before
      // its files are read.
      waitpid(pid, &status, 0);
      status = -1;
      break;
    }
    usleep(10000);
  }
  // After a timeout r.status keeps its initial -1. A child ended by signal 6 gives 134.
  if (status != -1) r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // With a stdout_path the file out_path was not created, and read_file turns that into an empty
  // string.
  r.out = read_file(out_path);
  r.err = read_file(err_path);
  std::remove(out_path.c_str());
  std::remove(err_path.c_str());
  return r;
}

std::string picture_difference(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  // Equal sizes are needed before the loop, which indexes both buffers with the same offset.
  if (got.size() != want.size()) return "the pictures differ in size";
  size_t differ = 0, first = 0;
  // differ++ runs only for a pixel that differs, so first keeps the byte offset of the earliest
  // one while differ goes on counting.
  for (size_t i = 0; i < got.size(); i += RGB_BYTES)
    if (std::memcmp(&got[i], &want[i], RGB_BYTES) != 0 && differ++ == 0) first = i;
  if (differ == 0) return "";
  char line[160];
  // The byte offset becomes a pixel index, then column and row: index 1282 at width 640 is (2, 2).
  int x = static_cast<int>(first / RGB_BYTES % SCREEN_W),
      y = static_cast<int>(first / RGB_BYTES / SCREEN_W);
  std::snprintf(line, sizeof line,
                "%zu pixels differ, the first at (%d, %d): %02X%02X%02X, want %02X%02X%02X", differ,
                x, y, got[first], got[first + 1], got[first + 2], want[first], want[first + 1],
                want[first + 2]);
  return line;
}

std::vector<uint8_t> read_png(const std::string& path) {
  std::vector<uint8_t> rgb(SCREEN_RGB_BYTES);
  char err[MESSAGE_MAX];
  // The fatal ASSERT macros need a function returning void, so this one records the failure and
  // goes on.
  EXPECT_TRUE(png_read_rgb(path.c_str(), rgb.data(), SCREEN_W, SCREEN_H, err)) << err;
  return rgb;
}

bool write_png(const std::string& path, const std::vector<uint8_t>& rgb) {
  return png_write_file(path.c_str(), rgb.data(), SCREEN_W, SCREEN_H) == 0;
}

std::string write_text(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr) << path;
  if (f == nullptr) return path;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return path;
}

uint32_t pixel(const std::vector<uint8_t>& rgb, int x, int y) {
  // x and y must lie inside the picture, as nothing here checks them.
  const uint8_t* p = &rgb[(static_cast<size_t>(y) * SCREEN_W + x) * RGB_BYTES];
  return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

static bool updating_goldens() {
  const char* u = std::getenv("ORB_UPDATE_GOLDEN");
  // Only the exact value "1" turns updating on; unset, empty or "0" compares.
  return u != nullptr && std::string(u) == "1";
}

void expect_golden_picture(const std::string& path, const std::string& base) {
  std::string golden = base + ".png";
  std::vector<uint8_t> got = read_png(path);
  if (updating_goldens()) {
    ASSERT_TRUE(write_png(golden, got)) << golden;
    return;
  }
  std::vector<uint8_t> want = read_png(golden);
  std::string difference = picture_difference(got, want);
  if (!difference.empty()) {
    // The golden itself stays untouched when the comparison fails.
    std::string actual = base + ".actual.png";
    write_png(actual, got);
    ADD_FAILURE() << golden << ": " << difference << "; the picture is in " << actual;
  }
}

void expect_golden_file(const std::string& path, const std::string& golden) {
  std::string got = read_file(path);
  if (updating_goldens()) {
    write_text(golden, got);
    return;
  }
  bool exists;
  std::string want = read_file(golden, &exists);
  // Tells a missing golden from an empty one, since read_file returns "" for both.
  ASSERT_TRUE(exists) << golden;
  EXPECT_EQ(got, want) << path << " differs from " << golden;
}
