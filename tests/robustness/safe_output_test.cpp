// The real orb where writing goes wrong: a full disk (a tmpfs of 128 KB of the test's own, so
// root only; skipped elsewhere), /dev/full, a write, fsync or rename made to fail and a kill
// between two writes (write_fault_shim.cpp), two options naming one file, a recording whose
// opening comment would be long. Every file is written whole or not at all: the older file
// stays as it was, nothing is left beside it, and the failure is reported.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/pacing/mouse_script.h"
#include "tests/platform/host/run_util.h"
#include "tests/platform/host/xvfb_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
const std::string SHIM = WRITE_FAULT_SHIM;
const std::string DATE = "1993 5 10 21 30";
const std::string NO_SPACE = "No space left on device";

// The names in dir, sorted, without . and ..
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The environment that puts the fault shim into orb: fault as ORB_WRITE_FAULT says it. The
// sanitizer runtime is told that it need not come first.
std::vector<std::string> fault_env(const std::string& fault) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string options = asan != nullptr ? std::string(asan) + ":" : "";
  return {"LD_PRELOAD=" + SHIM, "ORB_WRITE_FAULT=" + fault,
          "ASAN_OPTIONS=" + options + "verify_asan_link_order=0"};
}

// A directory of the test's own, emptied.
std::string fresh_dir(const std::string& name) {
  std::string dir = "safe_output_" + name;
  run_program("/bin/rm", {"-rf", dir});
  mkdir(dir.c_str(), 0755);
  return dir;
}

// A tmpfs of 128 KB mounted on a directory of the test's own; the test is skipped where the
// system does not let us mount one (not root).
class SmallDisk {
 public:
  bool mount_on(const std::string& name, std::string* why) {
    dir = fresh_dir(name);
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=128k") != 0) {
      *why = std::string("cannot mount a tmpfs (") + std::strerror(errno) + "): run as root";
      return false;
    }
    mounted = true;
    return true;
  }
  // Takes every byte left, in a file of its own.
  void fill() {
    std::FILE* f = std::fopen((dir + "/filler").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    static const char block[4096] = {};
    while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
    }
    std::fclose(f);
  }
  void unfill() { std::remove((dir + "/filler").c_str()); }
  ~SmallDisk() {
    if (mounted) umount2(dir.c_str(), MNT_DETACH);
    rmdir(dir.c_str());
  }
  std::string dir;
  bool mounted = false;
};

// A GIF that fails on a full disk gives its space back at once: the script's shot taken later
// in the run and --text at its end are written, the older GIF stays, and the one failure is
// the one reported.
TEST(SafeOutput, AGifThatFailsGivesItsSpaceBackAtOnce) {
  SmallDisk disk;
  std::string why;
  if (!disk.mount_on("starve", &why)) GTEST_SKIP() << why;
  const std::string d = disk.dir;
  write_text(d + "/g.gif", "older");
  const std::string script =
      write_text("safe_output_starve.script",
                 "click 110 136\nframes 3000\nshot " + d + "/s.png\nframes 2000\n");
  OrbRun r = run_program(ORB, {"--headless", "--script", script, "--gif", d + "/g.gif", "--text",
                               d + "/t.txt", "66", DATE});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write " + d + "/g.gif: " + NO_SPACE + "\n");
  EXPECT_EQ(read_file(d + "/g.gif"), "older");
  EXPECT_NE(read_file(d + "/t.txt").find("Year    1993"), std::string::npos);
  read_png(d + "/s.png");
  EXPECT_EQ(names_in(d), (std::vector<std::string>{"g.gif", "s.png", "t.txt"}));
}

// The files of a run: their paths and what they held.
struct Outputs {
  std::vector<std::string> paths;
  std::vector<std::string> bytes;
  void keep() {
    bytes.clear();
    for (const std::string& p : paths) bytes.push_back(read_file(p));
  }
  void expect_kept() {
    for (size_t i = 0; i < paths.size(); i++)
      EXPECT_EQ(read_file(paths[i]), bytes[i]) << paths[i] << " was not left as it was";
  }
};

// A full disk: every file of the run (the end-of-run files, the script's shot, the recording)
// fails with the reason, the older files stay whole, and nothing else appears on the disk.
TEST(SafeOutput, AFullDiskLeavesTheOlderFilesAsTheyWere) {
  SmallDisk disk;
  std::string why;
  if (!disk.mount_on("full", &why)) GTEST_SKIP() << why;
  const std::string d = disk.dir;
  std::string script = write_text("safe_output_full.script",
                                  "click 300 200\nshot " + d + "/shot.png\nclick 40 24\n");
  Outputs out{{d + "/a.png", d + "/a.txt", d + "/a.csv", d + "/a.rec", d + "/shot.png"}, {}};
  std::vector<std::string> args = {"--headless", "--script", script,       "--png",
                                   out.paths[0], "--text",   out.paths[1], "--positions",
                                   out.paths[2], "--record", out.paths[3]};
  std::vector<std::string> first = args, second = args;
  first.insert(first.end(), {"66", DATE});
  second.insert(second.end(), {"82", DATE, "5", "52", "0"});
  OrbRun r = run_program(ORB, first);
  ASSERT_EQ(r.status, 0) << r.err;
  out.keep();
  for (const std::string& b : out.bytes) ASSERT_FALSE(b.empty());

  disk.fill();
  r = run_program(ORB, second);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write " + out.paths[3] + ": " + NO_SPACE + "\n" +
                       "orb: safe_output_full.script:2: cannot write " + out.paths[4] + ": " +
                       NO_SPACE + "\n" + "orb: cannot write " + out.paths[0] + ": " + NO_SPACE +
                       "\n" + "orb: cannot write " + out.paths[1] + ": " + NO_SPACE + "\n" +
                       "orb: cannot write " + out.paths[2] + ": " + NO_SPACE + "\n");
  out.expect_kept();
  EXPECT_EQ(names_in(d),
            (std::vector<std::string>{"a.csv", "a.png", "a.rec", "a.txt", "filler", "shot.png"}));

  // With room again the same run replaces them all.
  disk.unfill();
  r = run_program(ORB, second);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_file(out.paths[0]), out.bytes[0]);
  EXPECT_EQ(names_in(d).size(), 5u);
}

// /dev/full and other files that are not regular are written as they are, never replaced: a
// recording to /dev/full is reported at its first line, and once.
TEST(SafeOutput, DevFullIsReportedAndNeverReplaced) {
  std::string script = write_text("safe_output_devfull.script", "click 300 200\nclick 40 24\n");
  OrbRun r = run_program(ORB, {"--headless", "--script", script, "--record", "/dev/full", "--png",
                               "/dev/null", "66", DATE});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write /dev/full: " + NO_SPACE + "\n");
  struct stat st;
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A write, the fsync or the rename that fails: the older file stays, nothing is left beside
// it, and the reason is reported.
TEST(SafeOutput, AFailedWriteFsyncOrRenameLeavesTheOlderFile) {
  std::string d = fresh_dir("faults");
  Outputs out{{d + "/a.png", d + "/a.txt", d + "/a.csv"}, {}};
  std::vector<std::string> args = {"--headless", "--png",      out.paths[0],
                                   "--text",     out.paths[1], "--positions",
                                   out.paths[2], "66",         DATE};
  ASSERT_EQ(run_program(ORB, args).status, 0);
  out.keep();
  args.insert(args.end(), {"5", "52", "0"});  // another sky: other bytes
  struct Case {
    const char* fault;
    const char* reason;
  } cases[] = {
      {"fail-write:1", "No space left on device"},
      {"fail-write:3", "No space left on device"},  // the PNG fails after two of its writes
      {"fail-fsync", "Input/output error"},
      {"fail-rename", "Invalid cross-device link"},
  };
  for (const Case& c : cases) {
    OrbRun r = run_program(ORB, args, fault_env(c.fault));
    EXPECT_EQ(r.status, 2) << c.fault;
    std::string want;
    for (const std::string& p : out.paths)
      want += "orb: cannot write " + p + ": " + c.reason + "\n";
    EXPECT_EQ(r.err, want) << c.fault;
    out.expect_kept();
    EXPECT_EQ(names_in(d), (std::vector<std::string>{"a.csv", "a.png", "a.txt"})) << c.fault;
  }
}

// A directory where no new file may be made: a file that is there and may be written is
// written in place, as it always could be; a new one cannot be made and is reported.
TEST(SafeOutput, ADirectoryWithoutRoomForANewFileKeepsItsFilesWritable) {
  std::string d = fresh_dir("denied");
  std::string a = d + "/a.txt";
  ASSERT_EQ(run_program(ORB, {"--headless", "--text", a, "66", DATE}).status, 0);
  std::string older = read_file(a);
  struct stat before, after;
  ASSERT_EQ(stat(a.c_str(), &before), 0);
  OrbRun r =
      run_program(ORB, {"--headless", "--text", a, "--positions", d + "/b.csv", "66", "2000 1 1"},
                  fault_env("deny-create"));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write " + d + "/b.csv: Permission denied\n");
  ASSERT_EQ(stat(a.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
  EXPECT_NE(read_file(a), older);
  EXPECT_EQ(names_in(d), std::vector<std::string>{"a.txt"});
}

// Another user's files keep their owner's will: one made read-only stays as it is, though the
// directory would let the file be replaced; one they may write stays the owner's (run as
// nobody; root only, skipped elsewhere).
TEST(SafeOutput, AnotherUsersFileStaysTheirs) {
  if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0)
    GTEST_SKIP() << "needs root and setpriv to run orb as another user";
  char real[PATH_MAX];
  std::string d = fresh_dir("readonly");
  ASSERT_NE(realpath(d.c_str(), real), nullptr);
  chmod(real, 0777);
  std::string a = std::string(real) + "/a.txt";
  write_text(a, "older");
  chmod(a.c_str(), 0444);
  OrbRun r = run_program("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                              ORB, "--headless", "--text", a});
  if (r.err.find("cannot write") == std::string::npos && r.status != 0)
    GTEST_SKIP() << "orb cannot run as nobody here: " << r.err;
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write " + a + ": Permission denied\n");
  EXPECT_EQ(read_file(a), "older");
  EXPECT_EQ(names_in(d), std::vector<std::string>{"a.txt"});

  // One they may write is written in place: it stays root's.
  std::string b = std::string(real) + "/b.txt";
  write_text(b, "older");
  chmod(b.c_str(), 0666);
  r = run_program("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", ORB,
                                       "--headless", "--text", b});
  EXPECT_EQ(r.status, 0) << r.err;
  struct stat st;
  ASSERT_EQ(stat(b.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_NE(read_file(b), "older");
  EXPECT_EQ(names_in(d), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// Killed between two writes of the recording: the older recording stays whole, and the file
// beside it holds whole lines only, every one a command the script reader takes, so that it
// replays; killed in the middle of the PNG, the older picture stays whole.
TEST(SafeOutput, AKillBetweenTwoWritesCutsNoLine) {
  std::string d = fresh_dir("kill");
  std::string clicks = "click 300 200\n";  // the sky recentred, then the view turned and turned
  for (int i = 0; i < 40; i++) clicks += "click 600 395\n";
  std::string script = write_text("safe_output_kill.script", clicks);
  std::string rec = d + "/a.rec", png = d + "/a.png";
  std::vector<std::string> args = {"--headless", "--script", script, "--record", rec,
                                   "--png",      png,        "66",   DATE};
  ASSERT_EQ(run_program(ORB, args).status, 0);
  std::string old_rec = read_file(rec), old_png = read_file(png);
  for (int at : {2, 7, 31}) {
    OrbRun r = run_program(ORB, args, fault_env("kill-write:" + std::to_string(at)));
    EXPECT_EQ(r.status, 128 + SIGKILL) << at;
    EXPECT_EQ(read_file(rec), old_rec) << at;
    EXPECT_EQ(read_file(png), old_png) << at;
    std::vector<std::string> names = names_in(d);
    ASSERT_EQ(names.size(), 3u) << at;  // a.png, a.rec and what was being written
    std::string partial = d + "/" + names[0];
    EXPECT_EQ(names[0].rfind(".a.rec.orb-", 0), 0u) << names[0];
    std::string lines = read_file(partial);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), at - 1) << lines;
    EXPECT_EQ(lines.back(), '\n') << lines;
    OrbRun replay = run_program(ORB, {"--headless", "--script", partial, "66", DATE});
    EXPECT_EQ(replay.status, 0) << replay.err;
    std::remove(partial.c_str());
  }
  // The end-of-run PNG is written after the last line of the recording: kill it in the middle.
  int lines = static_cast<int>(std::count(old_rec.begin(), old_rec.end(), '\n'));
  OrbRun r = run_program(ORB, args, fault_env("kill-write:" + std::to_string(lines + 2)));
  EXPECT_EQ(r.status, 128 + SIGKILL);
  EXPECT_EQ(read_file(png), old_png);
}

// Two options naming one file: refused before anything is written, in one line that names
// both, status 2. Devices may be named twice.
TEST(SafeOutput, TwoOptionsNamingOneFileAreRefused) {
  std::string d = fresh_dir("same");
  std::string f = d + "/f", g = d + "/g";
  write_text(f, "older");
  write_text(g, "click 1 1\n");
  ASSERT_EQ(link(f.c_str(), (d + "/hard").c_str()), 0);
  ASSERT_EQ(symlink("f", (d + "/soft").c_str()), 0);
  ASSERT_EQ(symlink("new", (d + "/dangling").c_str()), 0);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--png", f, "--text", f}, "orb: --png " + f + " and --text " + f + " name the same file\n"},
      {{"--record", f, "--png", d + "/./f"},
       "orb: --png " + d + "/./f and --record " + f + " name the same file\n"},
      {{"--script", g, "--record", g},
       "orb: --script " + g + " and --record " + g + " name the same file\n"},
      {{"--text", f, "--positions", d + "/hard"},
       "orb: --text " + f + " and --positions " + d + "/hard name the same file\n"},
      {{"--png", d + "/soft", "--positions", f},
       "orb: --png " + d + "/soft and --positions " + f + " name the same file\n"},
      // Files yet to be made: the same name, also through a link that points to it.
      {{"--png", d + "/new", "--text", d + "/../" + d + "/new"},
       "orb: --png " + d + "/new and --text " + d + "/../" + d + "/new name the same file\n"},
      {{"--png", d + "/new", "--text", d + "/dangling"},
       "orb: --png " + d + "/new and --text " + d + "/dangling name the same file\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    OrbRun r = run_program(ORB, args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(read_file(f), "older") << c.err;
    EXPECT_EQ(read_file(g), "click 1 1\n") << c.err;
    EXPECT_EQ(names_in(d), (std::vector<std::string>{"dangling", "f", "g", "hard", "soft"}))
        << c.err;
  }
  OrbRun r = run_program(ORB, {"--headless", "--png", "/dev/null", "--text", "/dev/null"});
  EXPECT_EQ(r.status, 0) << r.err;
}

// The replay command of a recording: its lines that begin with "#   ", taken without it.
std::string replay_command(const std::string& recording) {
  std::istringstream lines(read_file(recording));
  std::string command;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("#   ", 0) == 0) command += line.substr(4) + "\n";
  return command;
}

// Runs the command in a POSIX shell with orb standing for the function given; returns what it
// prints.
OrbRun run_in_shell(const std::string& orb_function, const std::string& command) {
  return run_program("/bin/sh", {"-c", "orb() { " + orb_function + "; }\n" + command, ORB}, {}, 60);
}

// A recording's opening comment is a command that a POSIX shell runs to replay the session:
// every argument whole, whatever it holds (quotes, a backslash, "$(...)", a newline, a word
// that looks like an option, words too long for one line), the date-time the clock gave when
// there was none (and the modern sky's zone it was read in), every line one the script reader
// takes; run, it gives the same picture.
TEST(SafeOutput, ARecordingsCommandReplaysItInAShell) {
  std::string script = write_text("safe_output_shell.script", "click 300 200\nclick 40 24\n");
  std::vector<std::string> many = {"66", DATE, "5", "35", "180"};
  for (int i = 1; i <= 200; i++) many.push_back(std::to_string(i));
  many.push_back(std::string(300, 'x'));
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> words;
  } cases[] = {
      {{},
       {"66", DATE, "5", "35", "180'\"\\ $(touch safe_output_shell.ran)\nz", "--png",
        std::string(1500, 'q') + "'" + std::string(1500, 'r')}},
      {{}, many},
      {{"--sky", "modern"}, {}},
      {{}, {"--", "1993 5 10"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string rec = "safe_output_shell_" + std::to_string(n) + ".rec";
    const std::string png = "safe_output_shell_" + std::to_string(n++) + ".png";
    std::vector<std::string> args = {"--headless", "--script", script, "--record",
                                     rec,          "--png",    png};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("--");
    args.insert(args.end(), c.words.begin(), c.words.end());
    OrbRun r = run_program(ORB, args, {"TZ=Asia/Tokyo"});  // the computer's zone, for the clock
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(read_file(rec));
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), static_cast<size_t>(SCRIPT_LINE_MAX));
    const std::string command = replay_command(rec);

    // The words the shell hands over, one a line in brackets.
    std::vector<std::string> want = {"--headless"};
    want.insert(want.end(), c.options.begin(), c.options.end());
    // The modern sky read the clock in the computer's zone: the replay gives that zone.
    if (c.words.empty() && !c.options.empty() && c.options.back() == "modern")
      want.insert(want.end(), {"--zone", "Asia/Tokyo"});
    want.insert(want.end(), {"--script", rec});
    std::vector<std::string> words = c.words;
    if (words.empty()) {  // the clock's date-time, as the recording names it
      const std::string text = read_file(rec);
      const size_t at = text.find("# the clock read \"");
      ASSERT_NE(at, std::string::npos) << text;
      const size_t from = at + std::string("# the clock read \"").size();
      words = {"66", text.substr(from, text.find('"', from) - from)};
    }
    if (std::find_if(words.begin(), words.end(),
                     [](const std::string& w) { return w.rfind("--", 0) == 0; }) != words.end())
      want.push_back("--");
    want.insert(want.end(), words.begin(), words.end());
    std::string listed;
    for (const std::string& w : want) listed += "[" + w + "]\n";
    r = run_in_shell("for a; do printf '[%s]\\n' \"$a\"; done", command);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, listed) << command;
    EXPECT_FALSE(read_file("safe_output_shell.ran", nullptr) != "" ||
                 access("safe_output_shell.ran", F_OK) == 0)
        << "the shell ran what an argument held";

    // And run: the same picture.
    const std::string replayed = "safe_output_shell_replay.png";
    r = run_in_shell("\"$0\" --png " + replayed + " \"$@\"", command);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(picture_difference(read_png(replayed), read_png(png)), "") << command;
  }
}

// The window's F12 and F11 on a full disk: each picture or animation that cannot be written is
// reported with its directory, and leaves no file and takes no number; with room again the next one
// is orb-0001.png. A recording to /dev/full is reported at once, while the window stays open.
class SafeOutputWindow : public XvfbFixture {};

TEST_F(SafeOutputWindow, F12OnAFullDiskAndARecordingThatFailsAtOnce) {
  SmallDisk disk;
  std::string why;
  if (!disk.mount_on("f12", &why)) GTEST_SKIP() << why;
  char real[PATH_MAX];
  ASSERT_NE(realpath(disk.dir.c_str(), real), nullptr);
  const std::string dir = real;
  disk.fill();
  std::string err_path = "safe_output_f12.err";
  // orb started in the disk's directory, as a person would from there.
  pid_t orb = start_child(
      {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", dir, ORB, "--record", "/dev/full", "66", DATE},
      window_env(), err_path);
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  const std::string recording = "orb: cannot write /dev/full: " + NO_SPACE + "\n";
  std::time_t give_up = std::time(nullptr) + 30;
  while (read_file(err_path) != recording && std::time(nullptr) < give_up) usleep(10000);
  EXPECT_EQ(read_file(err_path), recording) << "reported while the window is open";
  int status;
  EXPECT_FALSE(child_ended(orb, &status));

  const std::string failed = "orb: cannot write " + dir + "/orb-0001.png: " + NO_SPACE + "\n";
  std::string want = recording;
  for (int i = 0; i < 3; i++) {
    xdo({"key", "F12"});
    want += failed;
    give_up = std::time(nullptr) + 30;
    while (read_file(err_path) != want && std::time(nullptr) < give_up) usleep(10000);
  }
  // F11 names the animation it cannot write as its start and F12 name theirs, and leaves
  // nothing behind.
  xdo({"key", "F11"});
  want += "orb: cannot write " + dir + "/orb-0001.gif: " + NO_SPACE + "\n";
  give_up = std::time(nullptr) + 30;
  while (read_file(err_path) != want && std::time(nullptr) < give_up) usleep(10000);
  EXPECT_EQ(read_file(err_path), want);
  EXPECT_EQ(names_in(dir), std::vector<std::string>{"filler"});
  disk.unfill();
  xdo({"key", "F12"});
  ASSERT_TRUE(wait_for_file(dir + "/orb-0001.png", 30));
  kill(orb, SIGTERM);
  EXPECT_EQ(wait_child(orb, 30), 2);  // files could not be written
  EXPECT_EQ(read_file(err_path), want + "orb: the picture is in " + dir + "/orb-0001.png\n");
  EXPECT_EQ(names_in(dir), std::vector<std::string>{"orb-0001.png"});
  read_png(dir + "/orb-0001.png");
}

}  // namespace
