// ORB's runs recorded with --gif, headless and in the window under Xvfb: every frame read back
// with giflib is the page it stands for, pixel for pixel. The pages are the script's shots
// after each page of a continuous run; the last frame is what --png writes when the run ends.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "platform/machine_io.h"
#include "tests/platform/host/gif_frames.h"
#include "tests/platform/host/run_util.h"
#include "tests/platform/host/xvfb_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;

constexpr const char* RUN_CELL = "click 110 136";  // ▶▶: runs on, a click again stops it

// A script that starts a continuous run, takes a shot (NAME_0.png, ...) after each of pages
// pages, then plays ending. Shots of an earlier run are removed.
std::string shot_script(const std::string& name, int pages, const std::string& ending) {
  std::string s = std::string(RUN_CELL) + "\n";
  for (int i = 0; i < pages; i++) {
    std::string shot = name + "_" + std::to_string(i) + ".png";
    std::remove(shot.c_str());
    s += "frames 1\nshot " + shot + "\n";
  }
  return write_text(name + ".script", s + ending);
}

std::vector<std::vector<uint8_t>> shots(const std::string& name, int pages) {
  std::vector<std::vector<uint8_t>> s;
  for (int i = 0; i < pages; i++) s.push_back(read_png(name + "_" + std::to_string(i) + ".png"));
  return s;
}

// The index of the first frame that is the picture, or -1.
int frame_of(const GifFrames& g, const std::vector<uint8_t>& picture) {
  for (size_t i = 0; i < g.pictures.size(); i++)
    if (g.pictures[i] == picture) return static_cast<int>(i);
  return -1;
}

// The GIF holds the shots one frame after the other (one in every kept), loops, shows each
// frame delay hundredths, and ends on the picture at end_png.
void expect_recording(const GifFrames& g, const std::vector<std::vector<uint8_t>>& shot, int every,
                      int delay, const std::string& end_png) {
  ASSERT_EQ(g.error, "");
  EXPECT_TRUE(g.loops);
  EXPECT_TRUE(g.local_tables);
  for (int d : g.delays) EXPECT_EQ(d, delay);
  int first = -1;
  for (int s = 0; s < every && first < 0; s++) {
    first = frame_of(g, shot[s]);
    if (first >= 0) {
      for (size_t i = s, f = first; i < shot.size(); i += every, f++) {
        ASSERT_LT(f, g.pictures.size());
        EXPECT_EQ(picture_difference(g.pictures[f], shot[i]), "")
            << "frame " << f << ", page " << i;
      }
    }
  }
  ASSERT_GE(first, 0) << "no frame is the first page of the run";
  EXPECT_EQ(picture_difference(g.pictures.back(), read_png(end_png)), "") << "the last frame";
}

// Waits at most seconds for the file at path to hold text (a message on standard error, a
// title written out); returns whether it came.
bool wait_for_text(const std::string& path, const std::string& text, int seconds) {
  const std::time_t give_up = std::time(nullptr) + seconds;
  while (read_file(path).find(text) == std::string::npos) {
    if (std::time(nullptr) > give_up) return false;
    usleep(10000);
  }
  return true;
}

// A run with trace: every page drawn over the last, the trails growing frame by frame.
TEST(GifRun, TraceEveryPageIsAFrame) {
  std::remove("gif_trace.gif");
  std::string script = shot_script("gif_trace", 12, std::string(RUN_CELL) + "\n");
  OrbRun r =
      run_program(ORB, {"--headless", "--script", script, "--gif", "gif_trace.gif", "--gif-delay",
                        "7", "--png", "gif_trace_end.png", "322", "1993 5 10 21 30", "5"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  expect_recording(read_gif_frames("gif_trace.gif"), shots("gif_trace", 12), 1, 7,
                   "gif_trace_end.png");
}

// Through dusk in planisphere 1 the sky's shade changes from page to page: each frame keeps
// its own colours; and one page in three is kept.
TEST(GifRun, DuskKeepsEachPagesPalette) {
  std::remove("gif_dusk.gif");
  std::remove("gif_dusk3.gif");
  std::string script = shot_script("gif_dusk", 30, std::string(RUN_CELL) + "\n");
  OrbRun r = run_program(ORB, {"--headless", "--script", script, "--gif", "gif_dusk.gif", "--png",
                               "gif_dusk_end.png", "66", "1993 5 10 18 20", "5"});
  ASSERT_EQ(r.status, 0) << r.err;
  GifFrames g = read_gif_frames("gif_dusk.gif");
  std::vector<std::vector<uint8_t>> shot = shots("gif_dusk", 30);
  expect_recording(g, shot, 1, 4, "gif_dusk_end.png");
  std::set<uint32_t> skies;  // the sky beside the panel, left of the horizon's labels
  for (const std::vector<uint8_t>& p : g.pictures) skies.insert(pixel(p, 300, 360));
  EXPECT_GE(skies.size(), 5u) << "the shade should change through dusk";

  r = run_program(ORB, {"--headless", "--script", script, "--gif", "gif_dusk3.gif", "--gif-every",
                        "3", "--png", "gif_dusk_end.png", "66", "1993 5 10 18 20", "5"});
  ASSERT_EQ(r.status, 0) << r.err;
  expect_recording(read_gif_frames("gif_dusk3.gif"), shot, 3, 4, "gif_dusk_end.png");
}

// However the run ends, the GIF is whole and ends on the screen as the run ended: the script
// run out in the middle of a run, the run stopped by a click, the quit menu with 消去 (the
// screen erased) and with 保存.
TEST(GifRun, EveryEndLeavesAWholeGif) {
  struct End {
    const char* name;
    std::string ending;
  } ends[] = {
      {"gif_end_out", ""},
      {"gif_end_click", std::string(RUN_CELL) + "\n"},
      {"gif_end_erase", "rclick 300 200\nclick 600 10\n"},
      {"gif_end_keep", "rclick 300 200\nshot gif_end_keep_menu.png\nclick 400 10\nclick 600 10\n"},
  };
  for (const End& e : ends) {
    std::string gif = std::string(e.name) + ".gif", png = std::string(e.name) + ".png";
    std::remove(gif.c_str());
    std::string script = shot_script(e.name, 4, e.ending);
    OrbRun r = run_program(ORB, {"--headless", "--script", script, "--gif", gif, "--png", png, "66",
                                 "1993 5 10 21 30", "5"});
    ASSERT_EQ(r.status, 0) << e.name << ": " << r.err;
    SCOPED_TRACE(e.name);
    expect_recording(read_gif_frames(gif), shots(e.name, 4), 1, 4, png);
  }
  // The quit menu opened while the program waits is a frame of its own.
  EXPECT_GE(frame_of(read_gif_frames("gif_end_keep.gif"), read_png("gif_end_keep_menu.png")), 0);
}

// A file that cannot be written stops the start; a write that fails later is reported at the
// end, and an older file of the name stays as it was.
TEST(GifRun, UnwritableGifs) {
  mkdir("gif_dir", 0755);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--gif", "gif_dir"}, "orb: cannot write gif_dir: Is a directory\n"},
      {{"--gif", "/dev/full"}, "orb: cannot write /dev/full: No space left on device\n"},
      {{"--gif", "gif_no_such_dir/a.gif"},
       "orb: cannot write gif_no_such_dir/a.gif: No such file or directory\n"},
      {{"--gif", "a.gif", "--gif-delay", "0"},
       "orb: option --gif-delay needs a whole number 1..65535, not '0'\n"},
      {{"--gif", "a.gif", "--gif-delay", "-5"},
       "orb: option --gif-delay needs a whole number 1..65535, not '-5'\n"},
      {{"--gif", "a.gif", "--gif-every", "0"},
       "orb: option --gif-every needs a whole number 1..1000000, not '0'\n"},
      {{"--gif", "a.gif", "--gif-every", "-1"},
       "orb: option --gif-every needs a whole number 1..1000000, not '-1'\n"},
      {{"--gif"}, "orb: option --gif needs a file name\n"},
      {{"--gif", "gif_bad.png"},
       "orb: --png gif_bad.png and --gif gif_bad.png name the same file\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--png", "gif_bad.png"});
    std::remove("gif_bad.png");
    OrbRun r = run_program(ORB, args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
    bool written;
    read_file("gif_bad.png", &written);
    EXPECT_FALSE(written) << c.err;
  }

  // Files of at most 16 blocks (8 or 16 KB, as the shell counts them): the GIF's first bytes
  // go, its frames pass the limit.
  write_text("gif_older.gif", "an older file");
  std::string script = shot_script("gif_fail", 0, "frames 30\n");
  OrbRun r = run_program(
      "/bin/sh", {"-c", "ulimit -f 16; trap '' XFSZ; exec \"$0\" \"$@\"", ORB, "--headless",
                  "--script", script, "--gif", "gif_older.gif", "66", "1993 5 10 21 30", "5"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "orb: cannot write gif_older.gif: File too large\n");
  EXPECT_EQ(read_file("gif_older.gif"), "an older file");
}

// The README's animations are what tools/animations.sh makes now (run it again when the
// pictures change).
TEST(GifRun, TheReadmeAnimationsAreCurrent) {
  mkdir("gif_docs", 0755);
  OrbRun r = run_program("/bin/bash", {ORB_SOURCE_DIR "/tools/animations.sh", "gif_docs", ORB});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name :
       {"pole_precession.gif", "big_dipper.gif", "night.gif", "mars_retrograde.gif"}) {
    bool exists;
    std::string committed = read_file(std::string(ORB_SOURCE_DIR "/docs/") + name, &exists);
    ASSERT_TRUE(exists) << name;
    EXPECT_TRUE(read_file(std::string("gif_docs/") + name) == committed)
        << "docs/" << name << " is not what tools/animations.sh makes now";
  }
}

// Each of the README's animations begins with the first page of its run, the picture the
// program shows before its first step: no black frame of the machine being set up before it.
// tools/animations.sh runs a stand-in for orb that runs orb as asked, then once more with the
// same words but no script and no GIF, which writes that first page.
TEST(GifRun, TheReadmeAnimationsBeginWithTheirFirstPage) {
  mkdir("gif_first", 0755);
  const std::string stand_in = write_text("gif_first/orb.sh", R"(#!/bin/sh
"$ORB" "$@" || exit
gif=
n=$#
while [ "$n" -gt 0 ]; do
  a=$1
  shift
  n=$((n - 1))
  case $a in
    --script | --gif-every | --gif-delay) shift; n=$((n - 1)) ;;
    --gif) gif=$1; shift; n=$((n - 1)) ;;
    *) set -- "$@" "$a" ;;
  esac
done
exec "$ORB" --png "$gif.first.png" "$@"
)");
  chmod(stand_in.c_str(), 0755);
  OrbRun r = run_program(
      "/bin/bash", {ORB_SOURCE_DIR "/tools/animations.sh", "gif_first", stand_in}, {"ORB=" + ORB});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"pole_precession.gif", "big_dipper.gif", "night.gif"}) {
    const std::string gif = std::string("gif_first/") + name;
    const GifFrames g = read_gif_frames(gif);
    ASSERT_EQ(g.error, "") << name;
    ASSERT_FALSE(g.pictures.empty()) << name;
    // The first page as the program shows it; the picture written once it waits differs in
    // the screen's last pixel at the most, which the program sets to the ground before each
    // wait for the mouse.
    std::vector<uint8_t> first = read_png(gif + ".first.png");
    const size_t corner = first.size() - RGB_BYTES;
    std::copy(g.pictures[0].begin() + corner, g.pictures[0].end(), first.begin() + corner);
    EXPECT_EQ(picture_difference(g.pictures[0], first), "")
        << name << ": its first frame is not the first page";
  }
}

// The window: the same run gives the same GIF as headless, also when the window is closed in
// the middle of the run; the title says that it records.
TEST_F(XvfbFixture, GifInTheWindow) {
  // With trace, and through dusk (the palette changing page by page), each stopped by a click.
  struct Run {
    const char* name;
    std::vector<std::string> words;
  } runs[] = {
      {"gif_window", {"322", "1993 5 10 21 30", "5"}},
      {"gif_window_dusk", {"66", "1993 5 10 18 50", "5"}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    std::string name = run.name, gif = name + ".gif", end = name + "_end.png";
    std::string script = shot_script(name, 8, std::string(RUN_CELL) + "\n");
    std::remove(end.c_str());
    std::remove(gif.c_str());
    std::vector<std::string> args = {ORB, "--script", script, "--gif", gif, "--png", end};
    args.insert(args.end(), run.words.begin(), run.words.end());
    pid_t orb = start_child(args, window_env());
    std::string window = find_window();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(wait_for_file(name + "_7.png", 60));
    sleep(1);
    EXPECT_EQ(xdo({"getwindowname", window}).rfind("ORB (recording " + gif + ")", 0), 0u);
    close_window(orb);
    expect_recording(read_gif_frames(gif), shots(name, 8), 1, 4, end);
  }

  // Closed while the run goes on.
  std::remove("gif_window_20.png");
  std::remove("gif_window_close.gif");
  write_text("gif_window_close.script",
             std::string(RUN_CELL) + "\nframes 20\nshot gif_window_20.png\n");
  pid_t orb =
      start_child({ORB, "--script", "gif_window_close.script", "--gif", "gif_window_close.gif",
                   "--png", "gif_window_close.png", "322", "1993 5 10 21 30", "5"},
                  window_env());
  ASSERT_TRUE(wait_for_file("gif_window_20.png", 60));
  close_window(orb);
  GifFrames g = read_gif_frames("gif_window_close.gif");
  ASSERT_EQ(g.error, "");
  ASSERT_GE(frame_of(g, read_png("gif_window_20.png")), 0);
  EXPECT_EQ(picture_difference(g.pictures.back(), read_png("gif_window_close.png")), "");
}

// F11 starts and stops a recording into the next free orb-NNNN.gif, beside older files that
// it never overwrites, and says where; the title shows it while it records.
TEST_F(XvfbFixture, F11RecordsIntoTheNextNumbers) {
  ASSERT_EQ(
      run_program(ORB, {"--headless", "--png", "gif_f11_want.png", "66", "1993 5 10 21 30"}).status,
      0);
  for (const char* name :
       {"orb-0001.gif", "orb-0002.gif", "orb-0003.gif", "orb-0004.gif", "orb-0005.gif"})
    std::remove(name);
  write_text("orb-0001.gif", "older");
  write_text("orb-0002.gif", "older too");
  pid_t orb = start_child({ORB, "66", "1993 5 10 21 30"}, window_env(), "gif_f11.err");
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  sleep(1);
  auto title = [&] { return xdo({"getwindowname", window}); };
  EXPECT_EQ(title().rfind("ORB (recording", 0), std::string::npos);
  xdo({"key", "F11"});
  sleep(1);
  EXPECT_EQ(title().rfind("ORB (recording orb-0003.gif)", 0), 0u) << title();
  xdo({"key", "F11"});
  // The name is taken when the recording starts: the file is whole once it is said to be.
  ASSERT_TRUE(wait_for_text("gif_f11.err", "orb: the animation is in ", 30));
  EXPECT_EQ(title().rfind("ORB (recording", 0), std::string::npos) << title();
  xdo({"key", "F11"});
  sleep(1);
  xdo({"key", "F11"});
  ASSERT_TRUE(wait_for_text("gif_f11.err", "/orb-0004.gif\norb: the animation is in ", 30));
  close_window(orb);

  EXPECT_EQ(read_file("orb-0001.gif"), "older");
  EXPECT_EQ(read_file("orb-0002.gif"), "older too");
  char dir[4096];
  ASSERT_NE(getcwd(dir, sizeof dir), nullptr);
  std::string d = dir;
  EXPECT_EQ(read_file("gif_f11.err"), "orb: recording the animation into " + d + "/orb-0003.gif\n" +
                                          "orb: the animation is in " + d + "/orb-0003.gif\n" +
                                          "orb: recording the animation into " + d +
                                          "/orb-0004.gif\n" + "orb: the animation is in " + d +
                                          "/orb-0004.gif\n");
  // F11 during --gif's recording ends it, whole, and says where it is; the next starts a
  // numbered one.
  std::remove("orb-0005.gif");
  std::remove("gif_f11_given.gif");
  orb = start_child({ORB, "--gif", "gif_f11_given.gif", "66", "1993 5 10 21 30"}, window_env(),
                    "gif_f11_given.err");
  window = find_window();
  ASSERT_FALSE(window.empty());
  sleep(1);
  EXPECT_EQ(title().rfind("ORB (recording gif_f11_given.gif)", 0), 0u) << title();
  xdo({"key", "F11"});
  ASSERT_TRUE(wait_for_text("gif_f11_given.err", "orb: the animation is in gif_f11_given.gif", 30));
  xdo({"key", "F11"});
  ASSERT_TRUE(wait_for_text("gif_f11_given.err", "orb: recording the animation into ", 30));
  sleep(1);
  close_window(orb);
  EXPECT_EQ(read_file("gif_f11_given.err"), "orb: the animation is in gif_f11_given.gif\n"
                                            "orb: recording the animation into " +
                                                d +
                                                "/orb-0005.gif\n"
                                                "orb: the animation is in " +
                                                d + "/orb-0005.gif\n");
  EXPECT_EQ(read_gif_frames("gif_f11_given.gif").error, "");
  EXPECT_EQ(read_gif_frames("orb-0005.gif").error, "");

  // The program waited all the while: one frame each, the screen as it was.
  for (const char* name : {"orb-0003.gif", "orb-0004.gif"}) {
    GifFrames g = read_gif_frames(name);
    ASSERT_EQ(g.error, "") << name;
    ASSERT_EQ(g.pictures.size(), 1u) << name;
    EXPECT_EQ(picture_difference(g.pictures[0], read_png("gif_f11_want.png")), "") << name;
  }
}

// Two windows in one folder pressing F11 together: each says the file it really writes, when
// it starts and when it ends, and its title names that file while it records; the two take two
// numbers.
TEST_F(XvfbFixture, TwoWindowsRecordIntoTheFilesTheySay) {
  mkdir("gif_two", 0755);
  for (const char* name : {"gif_two/orb-0001.gif", "gif_two/orb-0002.gif", "gif_two/orb-0003.gif"})
    std::remove(name);
  const std::string errs[2] = {"gif_two_a.err", "gif_two_b.err"};
  pid_t orbs[2];
  std::string windows[2];
  for (int i = 0; i < 2; i++) {
    orbs[i] = start_child(
        {"/bin/sh", "-c", "cd gif_two && exec \"$0\" \"$@\"", ORB, "66", "1993 5 10 21 30"},
        window_env(), errs[i]);
    const std::time_t give_up = std::time(nullptr) + 30;
    while (windows[i].empty() && std::time(nullptr) < give_up) {
      windows[i] =
          run_program(xdotool, {"search", "--onlyvisible", "--pid", std::to_string(orbs[i])},
                      {"DISPLAY=" + display})
              .out;
      windows[i] = windows[i].substr(0, windows[i].find('\n'));
      if (windows[i].empty()) usleep(10000);
    }
    ASSERT_FALSE(windows[i].empty()) << "window " << i;
  }
  auto press_f11 = [&](int i) {
    xdo({"windowfocus", "--sync", windows[i]});
    xdo({"key", "F11"});
  };
  press_f11(0);
  press_f11(1);
  const std::string start = "orb: recording the animation into ", end = "orb: the animation is in ";
  std::string names[2];
  for (int i = 0; i < 2; i++) {
    ASSERT_TRUE(wait_for_text(errs[i], start, 30)) << read_file(errs[i]);
    const std::string said = read_file(errs[i]);
    const size_t at = said.find("/orb-");
    ASSERT_NE(at, std::string::npos) << said;
    names[i] = said.substr(at + 1, std::string("orb-0001.gif").size());
    // The title says the same name while it records.
    const std::time_t give_up = std::time(nullptr) + 30;
    std::string title;
    do {
      title = xdo({"getwindowname", windows[i]});
    } while (title.rfind("ORB (recording orb-", 0) != 0 && std::time(nullptr) < give_up &&
             usleep(10000) == 0);
    EXPECT_EQ(title.rfind("ORB (recording " + names[i] + ")", 0), 0u) << title;
  }
  EXPECT_NE(names[0], names[1]);
  press_f11(0);
  press_f11(1);
  char dir[4096];
  ASSERT_NE(getcwd(dir, sizeof dir), nullptr);
  for (int i = 0; i < 2; i++) {
    ASSERT_TRUE(wait_for_text(errs[i], end, 30)) << read_file(errs[i]);
    const std::string where = std::string(dir) + "/gif_two/" + names[i] + "\n";
    EXPECT_EQ(read_file(errs[i]), start + where + end + where);
    EXPECT_EQ(read_gif_frames("gif_two/" + names[i]).error, "") << names[i];
    close_window(orbs[i]);
  }
}

}  // namespace
