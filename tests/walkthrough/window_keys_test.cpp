// The window's keys under Xvfb with real X key events (xdotool): a date-time and a latitude
// typed into their boxes, the panel keys and the language key go where the program takes them,
// what the boxes refuse (a latitude beyond the pole, letters, an overlong text) hands nothing
// over, and the session's recording replays headless to the window's picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/host/run_util.h"
#include "tests/platform/host/xvfb_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
constexpr int TAKEN_IN_S = 60;  // the longest a key may take to reach the program

class WindowKeys : public XvfbFixture {
 protected:
  // The recording while orb runs, as far as it is written (xvfb_util's recording_so_far).
  std::string recording_text() {
    const std::string path = recording_so_far(tag + ".rec", orb);
    return path.empty() ? "" : read_file(path);
  }
  // Lines of the recording so far that are line.
  int count(const std::string& line) {
    std::istringstream lines(recording_text());
    int n = 0;
    for (std::string l; std::getline(lines, l);) n += l == line;
    return n;
  }
  // Waits until the recording holds line once more than it did before (the program has
  // been handed it).
  void wait_for(const std::string& line, int before) {
    ASSERT_TRUE(wait_until([&] { return count(line) != before; }, TAKEN_IN_S))
        << "'" << line << "' did not reach the program";
  }
  // Presses keys (xdotool's names) and waits for the recording to show line.
  void keys_then(const std::vector<std::string>& keys, const std::string& text,
                 const std::vector<std::string>& after, const std::string& line) {
    int before = count(line);
    press(keys, text, after);
    wait_for(line, before);
  }
  void press(const std::vector<std::string>& keys, const std::string& text,
             const std::vector<std::string>& after) {
    std::vector<std::string> k = {"key", "--window", window};
    if (!keys.empty()) {
      k.insert(k.end(), keys.begin(), keys.end());
      xdo(k);
    }
    if (!text.empty()) xdo({"type", "--delay", "5", text});
    if (!after.empty()) {
      k = {"key", "--window", window};
      k.insert(k.end(), after.begin(), after.end());
      xdo(k);
    }
  }
  std::string tag = "window_keys", window;
  pid_t orb = -1;
};

TEST_F(WindowKeys, TypedValuesAndPanelKeysReplay) {
  const std::vector<std::string> args = {"66", "1993 5 10 21 30"};
  std::vector<std::string> words = {ORB,          "--record", tag + ".rec", "--png",
                                    tag + ".png", "--text",   tag + ".txt"};
  words.insert(words.end(), args.begin(), args.end());
  for (const char* end : {".png", ".txt", ".rec"}) std::remove((tag + end).c_str());
  orb = start_child(words, window_env(), tag + ".err");
  window = find_window();
  ASSERT_FALSE(window.empty());
  xdo({"windowfocus", "--sync", window});

  keys_then({"F2"}, "2026 12 20 21 0", {"Return"}, "type date-time 2026 12 20 21 0");
  // Refused, nothing handed over: beyond the pole (the box stays open), letters (not taken:
  // Enter on an empty box closes it), an overlong text (cut; Escape closes the box).
  press({"F4"}, "95", {"Return", "Escape"});
  press({"F2"}, "noon", {"Return"});
  press({"F4"}, std::string(200, '1'), {"Escape"});
  keys_then({"F4"}, "52", {"Return"}, "type latitude 52");
  keys_then({"period"}, "", {}, "up left");  // one step forward: 21:05
  int ups = count("up left");
  press({"period", "comma"}, "", {});  // forward and back again
  wait_for("up left", ups + 1);
  keys_then({"Left"}, "", {}, "move 220 392");  // the bottom strip: the view turns left
  keys_then({"F8"}, "", {}, "type language en");
  close_window(orb);

  const std::string rec = read_file(tag + ".rec");
  EXPECT_EQ(rec.find("type latitude 95"), std::string::npos) << rec;
  EXPECT_EQ(rec.find("noon"), std::string::npos) << rec;
  EXPECT_EQ(rec.find("111"), std::string::npos) << rec;
  std::istringstream text(read_file(tag + ".txt"));
  std::vector<std::string> rows;
  for (std::string l; std::getline(text, l);) rows.push_back(l);
  ASSERT_GE(rows.size(), 8u);
  EXPECT_EQ(rows[1], " Year    2026");
  EXPECT_EQ(rows[2], " Date   12/20");
  EXPECT_EQ(rows[3], " Time   21: 5");
  EXPECT_EQ(rows[5], " Planisphere 1");
  EXPECT_EQ(rows[6], " Azi.     155\xEF\xBE\x9F");  // "ﾟ": 180 less 100 pixels of 0.247 degrees
  EXPECT_EQ(rows[7], " Lat.    52.0\xEF\xBE\x9F");

  std::vector<std::string> replay = {"--headless",        "--script", tag + ".rec",       "--png",
                                     tag + "_replay.png", "--text",   tag + "_replay.txt"};
  replay.insert(replay.end(), args.begin(), args.end());
  OrbRun r = run_program(ORB, replay);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(picture_difference(read_png(tag + "_replay.png"), read_png(tag + ".png")), "");
  EXPECT_EQ(read_file(tag + "_replay.txt"), read_file(tag + ".txt"));
}

// The name box: an unknown name is not handed over (the box shows the nearest names); a known
// one is, and the view goes where --centre sends it: the picture of a run started there, but
// for the first picture's credit.
TEST_F(WindowKeys, TheNameBoxGoesWhereCentreDoes) {
  tag = "window_name";
  const std::vector<std::string> args = {"0", "2000 1 1 0 0"};
  std::vector<std::string> words = {ORB, "--record", tag + ".rec", "--png", tag + ".png"};
  words.insert(words.end(), args.begin(), args.end());
  for (const char* end : {".png", ".rec"}) std::remove((tag + end).c_str());
  orb = start_child(words, window_env(), tag + ".err");
  window = find_window();
  ASSERT_FALSE(window.empty());
  xdo({"windowfocus", "--sync", window});
  press({"F3"}, "Vgea", {"Return", "Escape"});
  keys_then({"F3"}, "Vega", {"Return", "Escape"}, "type name Vega");
  close_window(orb);
  EXPECT_EQ(read_file(tag + ".rec").find("Vgea"), std::string::npos);

  std::vector<std::string> centred = {"--headless", "--centre", "Vega", "--png",
                                      tag + "_centre.png"};
  centred.insert(centred.end(), args.begin(), args.end());
  OrbRun r = run_program(ORB, centred);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<uint8_t> a = read_png(tag + ".png"), b = read_png(tag + "_centre.png");
  int differ = 0;
  for (int y = 0; y < 400; y++)
    for (int x = 0; x < 640; x++)
      if (!(x >= 380 && y >= 360 && y < 378)) differ += pixel(a, x, y) != pixel(b, x, y);
  EXPECT_EQ(differ, 0);
}

}  // namespace
