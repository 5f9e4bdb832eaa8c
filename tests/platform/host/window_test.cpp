// The window host on a real X server (Xvfb): the window opens, the script's "frames" and
// "shot" run on the display's refreshes, real X clicks (xdotool) reach the program through
// the scale and, after a resize, through the letterbox, and closing ends the run with the
// files written. Each step waits for what it needs to see (the window mapped, its size, a
// file, the click in the run's recording), never for a time. Skipped where Xvfb or xdotool
// is not installed.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics_memory.h"
#include "platform/machine_io.h"
#include "tests/platform/host/run_util.h"
#include "tests/platform/host/xvfb_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;

// The last line of the recording at path that moves the pointer ("move X Y"), or "".
std::string last_move(const std::string& path) {
  std::istringstream lines(read_file(path));
  std::string last;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("move ", 0) == 0) last = line;
  return last;
}

// "ｸﾘｯｸ N: x=X y=Y", the test card's report of its Nth click, in UTF-8.
std::string click_report(int n, const char* place) {
  return "\xEF\xBD\xB8\xEF\xBE\x98\xEF\xBD\xAF\xEF\xBD\xB8 " + std::to_string(n) + ": " + place;
}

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
                           "--text", "window_end.txt", "--record", "window_click.rec", "66"},
                          window_env());
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(wait_for_file("window_shot.png")) << "the script's shot was not written";
  // A real click at window pixel (200, 100): screen pixel (100, 50) at scale 2, taken in
  // before the window changes its size.
  xdo({"mousemove", "--window", window, std::to_string(100 * SCALE), std::to_string(50 * SCALE)});
  click(orb, "window_click.rec");
  // Resized to 1000 x 900 the picture is drawn at scale 1, centred: its pixel (0, 0) lies at
  // window pixel (180, 250), so a click at (500, 450) is screen pixel (320, 200). X tells the
  // program of the size before it tells it of the click.
  xdo({"windowsize", window, "1000", "900"});
  wait_for_size(window, 1000, 900);
  xdo({"mousemove", "--window", window, "500", "450"});
  click(orb, "window_click.rec");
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
  ASSERT_TRUE(wait_for_file("window_clicks.txt", 3 * WAIT_S))
      << "the script's text was not written";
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
  wait_for_size(window, SCREEN_W, SCREEN_H);
  close_window(orb);
  EXPECT_EQ(read_file("window_scale.err"),
            "orb: the display shows 1600 x 1000 pixels: the window opens at scale 2, not 16\n");
}

// Full screen on an X server without a window manager: the window covers the display, and a
// click lands where it was made (the picture at scale 2, centred: its (0, 0) at (160, 100)).
TEST_F(XvfbFixture, FullscreenWithoutAWindowManager) {
  std::remove("window_full.txt");
  pid_t orb =
      start_child({ORB, "--fullscreen", "--text", "window_full.txt", "--record", "window_full.rec"},
                  window_env());
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  expect_full_screen(window);
  int left = (DISPLAY_W - SCREEN_W * SCALE) / 2, top = (DISPLAY_H - SCREEN_H * SCALE) / 2;
  xdo({"mousemove", "--window", window, std::to_string(left + 100 * SCALE),
       std::to_string(top + 50 * SCALE)});
  click(orb, "window_full.rec");
  close_window(orb);
  std::string text = read_file("window_full.txt");
  EXPECT_NE(text.find(click_report(1, "x=100 y= 50")), std::string::npos) << text;
}

// The card brings the pointer back to the centre after each click: the person's cursor goes
// there too, so that the next motion goes on from the centre.
TEST_F(XvfbFixture, ThePersonsCursorFollowsThePointerTheProgramMoves) {
  std::remove("window_pointer.txt");
  pid_t orb = start_child({ORB, "--text", "window_pointer.txt", "--record", "window_pointer.rec"},
                          window_env());
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  xdo({"mousemove", "--window", window, "200", "100"});
  click(orb, "window_pointer.rec");
  Geometry g = geometry(window);
  // The middle of screen pixel (320, 200) at scale 2, once the program has moved its pointer.
  std::string want = "x:" + std::to_string(g.x + 320 * SCALE + SCALE / 2) +
                     " y:" + std::to_string(g.y + 200 * SCALE + SCALE / 2) + " ";
  std::string seen;
  EXPECT_TRUE(wait_until([&] { return (seen = xdo({"getmouselocation"})).rfind(want, 0) == 0; }))
      << "the cursor did not come to " << want << "; it is at " << seen;
  xdo({"mousemove_relative", "10", "0"});
  click(orb, "window_pointer.rec");
  close_window(orb);
  std::string text = read_file("window_pointer.txt");
  EXPECT_NE(text.find(click_report(2, "x=325 y=200")), std::string::npos) << text;
}

}  // namespace

namespace {

// The host's keys, never seen by the program: Alt+Enter makes the window full screen and back;
// F12 writes the picture the person sees (the pointer too) under the next free name and says
// where. The window's title names the program.
TEST_F(XvfbFixture, AltEnterAndF12) {
  const struct {
    int x, y;
  } POINTER_AT = {100, 60};  // where the person's pointer is when F12 is pressed
  ASSERT_EQ(run_program(ORB, {"--headless", "--png", "window_keys_card.png", "66"}).status, 0);
  for (const char* name : {"orb-0001.png", "orb-0002.png", "orb-0003.png"}) std::remove(name);
  write_text("orb-0001.png", "an older file");
  pid_t orb = start_child({ORB, "--text", "window_keys.txt", "--record", "window_keys.rec", "66"},
                          window_env(), "window_keys.err");
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(title(window), "ORB");
  Geometry windowed = geometry(window);
  xdo({"key", "alt+Return"});
  expect_full_screen(window);
  xdo({"key", "alt+Return"});
  // Back at its place and size.
  wait_for_geometry(window, {windowed.x, windowed.y, SCREEN_W * SCALE, SCREEN_H * SCALE});
  // SDL puts the X pointer back where it was in the window as the switches take effect: the
  // person's pointer is moved to a place of its own, and F12 pressed once the program has it.
  xdo({"mousemove", "--window", window, std::to_string(POINTER_AT.x * SCALE + SCALE / 2),
       std::to_string(POINTER_AT.y * SCALE + SCALE / 2)});
  const std::string moved =
      "move " + std::to_string(POINTER_AT.x) + " " + std::to_string(POINTER_AT.y);
  EXPECT_TRUE(wait_until([&] {
    return last_move(recording_so_far("window_keys.rec", orb)) == moved;
  })) << "the pointer's move was not taken in";
  xdo({"key", "F12"});
  xdo({"key", "F12"});
  ASSERT_TRUE(wait_for_file("orb-0003.png"));
  close_window(orb);

  EXPECT_EQ(read_file("orb-0001.png"), "an older file");
  char dir[4096];
  ASSERT_NE(getcwd(dir, sizeof dir), nullptr);
  EXPECT_EQ(read_file("window_keys.err"), std::string("orb: the picture is in ") + dir +
                                              "/orb-0002.png\n" + "orb: the picture is in " + dir +
                                              "/orb-0003.png\n");
  // The card as drawn, with the pointer where the X pointer is.
  std::vector<uint8_t> card = read_png("window_keys_card.png");
  std::vector<uint8_t> shot = read_png("orb-0002.png");
  EXPECT_EQ(read_file("orb-0002.png"), read_file("orb-0003.png"));
  int pointer = 0, elsewhere = 0;
  for (int y = 0; y < SCREEN_H; y++)
    for (int x = 0; x < SCREEN_W; x++) {
      bool under_pointer =
          x >= POINTER_AT.x && x < POINTER_AT.x + 12 && y >= POINTER_AT.y && y < POINTER_AT.y + 18;
      (under_pointer ? pointer : elsewhere) += pixel(shot, x, y) != pixel(card, x, y);
    }
  EXPECT_EQ(elsewhere, 0);
  EXPECT_GT(pointer, 20) << "the pointer is part of what the person sees";
  // The keys never reached the program: no click, no report.
  EXPECT_EQ(read_file("window_keys.txt").find(click_report(1, "")), std::string::npos);
}

// A window the X server is asked to make 32767 x 32767 (no window manager holds it to a
// maximum) is held to the display: the run goes on, the picture is drawn at the scale of that
// size, clicks land where it shows them, and the end-of-run files are written.
TEST_F(XvfbFixture, AHugeWindowIsHeldToTheDisplay) {
  std::remove("window_huge.txt");
  pid_t orb = start_child({ORB, "--text", "window_huge.txt", "--record", "window_huge.rec", "66"},
                          window_env());
  std::string window = find_window();
  ASSERT_FALSE(window.empty());
  xdo({"windowsize", window, "32767", "32767"});
  wait_for_size(window, DISPLAY_W, DISPLAY_H);
  // 1600 x 1000 shows the picture at scale 2 with its pixel (0, 0) at window pixel (160, 100).
  xdo({"mousemove", "--window", window, "200", "104"});
  click(orb, "window_huge.rec");
  int status;
  EXPECT_FALSE(child_ended(orb, &status)) << "the window survives its size";
  close_window(orb);
  std::string text = read_file("window_huge.txt");
  EXPECT_NE(text.find(click_report(1, "x= 20 y=  2")), std::string::npos) << text;
}

// Alt+Enter pressed 20 to 23 times 12 ms apart: each switch takes effect before the next, so
// the window ends windowed or full screen as the count says, and a click lands on the pixel
// the picture shows under it. The program has taken in every press once it has taken in an
// F11 pressed after them (the title says it records); from then on the window comes to its
// last size and stays there.
TEST_F(XvfbFixture, AnAltEnterStormLeavesTheClicksWhereThePictureIs) {
  struct Case {
    int presses;
    bool full;
    const char* place;  // the click at window pixel (200, 104)
  } cases[] = {{20, false, "x=100 y= 52"},
               {21, true, "x= 20 y=  2"},
               {22, false, "x=100 y= 52"},
               {23, true, "x= 20 y=  2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    std::string tag = "window_storm_" + std::to_string(c.presses), text_path = tag + ".txt";
    std::remove(text_path.c_str());
    pid_t orb =
        start_child({ORB, "--text", text_path, "--record", tag + ".rec", "66"}, window_env());
    std::string window = find_window();
    ASSERT_FALSE(window.empty());
    std::vector<std::string> keys = {"key", "--delay", "12"};
    for (int i = 0; i < c.presses; i++) keys.push_back("alt+Return");
    keys.push_back("F11");
    xdo(keys);
    const std::string recording =
        wait_for_title(
            window, [](const std::string& t) { return t.rfind("ORB (recording orb-", 0) == 0; },
            "one that says it records")
            .substr(std::string("ORB (recording ").size(), std::string("orb-0000.gif").size());
    // A switch has taken effect once the window is at its place and size and, full screen,
    // shows the picture in the middle of the display (black to its left, where the windowed
    // picture has the card): SDL moves the X pointer back into place on the way.
    if (c.full) {
      expect_full_screen(window);
      const int left = (DISPLAY_W - SCREEN_W * SCALE) / 2;
      EXPECT_TRUE(wait_until([&] {
        const std::string p = pixels(window);
        bool black = p.size() == static_cast<size_t>(DISPLAY_W) * DISPLAY_H * RGB_BYTES &&
                     p.find_first_not_of('\0') != std::string::npos;
        for (int y = 0; y < DISPLAY_H && black; y++)
          black = p.find_first_not_of('\0', static_cast<size_t>(y) * DISPLAY_W * RGB_BYTES) >=
                  (static_cast<size_t>(y) * DISPLAY_W + left) * RGB_BYTES;
        return black;
      })) << "the picture was not drawn in the middle of the display";
    } else {
      wait_for_geometry(window,
                        {(DISPLAY_W - SCREEN_W * SCALE) / 2, (DISPLAY_H - SCREEN_H * SCALE) / 2,
                         SCREEN_W * SCALE, SCREEN_H * SCALE});
    }
    xdo({"mousemove", "--window", window, "200", "104"});
    click(orb, tag + ".rec");
    close_window(orb);
    std::remove(recording.c_str());
    std::string text = read_file(text_path);
    EXPECT_NE(text.find(click_report(1, c.place)), std::string::npos) << text;
  }
}

}  // namespace
