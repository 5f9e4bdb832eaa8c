// What lies under the pointer, in the window under Xvfb with the pointer moved by xdotool: the
// star under it named in the title with its place, the empty sky's place only, nothing over
// the status panel; the Sun and the horizon of a planisphere; the label key; the names key;
// and the picture of --png the same as without a window, whatever the title and the label
// showed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/host/run_util.h"
#include "tests/platform/host/xvfb_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;
constexpr int TITLE_WAIT_S = 20;  // the longest the title may take to follow the pointer

struct Pixel {
  int x = -1, y = -1;
};

// The cache place of a star from a --positions file ("star,hr,x,y,..."), by star number.
Pixel place_of_star(const std::string& csv, int star) {
  std::istringstream lines(csv);
  Pixel p;
  for (std::string line; std::getline(lines, line);) {
    int n, hr, x, y;
    if (std::sscanf(line.c_str(), "%d,%d,%d,%d", &n, &hr, &x, &y) == 4 && n == star) p = {x, y};
  }
  return p;
}

// A pixel right of the panel with no star of the file within 8 pixels of it.
Pixel empty_sky(const std::string& csv) {
  for (int y = 250; y < 380; y += 5)
    for (int x = 200; x < 600; x += 5) {
      bool near = false;
      std::istringstream lines(csv);
      for (std::string line; std::getline(lines, line) && !near;) {
        int n, hr, sx, sy;
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d", &n, &hr, &sx, &sy) == 4)
          near = (sx - x) * (sx - x) + (sy - y) * (sy - y) <= 64;
      }
      if (!near) return {x, y};
    }
  return {};
}

// R.A. and Dec. in degrees from a title's "R.A. 5h 54.7m, Dec. +7° 28′".
bool title_place(const std::string& title, double* ra, double* dec) {
  const size_t at = title.find("R.A. ");
  const size_t d = title.find("Dec. ");
  int h = 0, deg = 0, arcmin = 0;
  double m = 0;
  if (at == std::string::npos || d == std::string::npos) return false;
  if (std::sscanf(title.c_str() + at, "R.A. %dh %lfm", &h, &m) != 2) return false;
  const bool minus = title.compare(d + 5, 3, "\xE2\x88\x92") == 0;
  if (std::sscanf(title.c_str() + d + (minus ? 8 : 6), "%d° %d′", &deg, &arcmin) != 2) return false;
  *ra = (h + m / 60.0) * 15.0;
  *dec = (minus ? -1 : 1) * (deg + arcmin / 60.0);
  return true;
}

class WindowReadout : public XvfbFixture {
 protected:
  // The headless run of args, its picture and positions under tag's names; then orb in the
  // window at scale 1 with the same args and --png, and its window.
  void start(const std::string& tag, const std::vector<std::string>& args) {
    this->tag = tag;
    std::vector<std::string> words = {"--headless", "--png", tag + "_want.png", "--positions",
                                      tag + ".csv"};
    words.insert(words.end(), args.begin(), args.end());
    OrbRun r = run_program(ORB, words);
    ASSERT_EQ(r.status, 0) << r.err;
    csv = read_file(tag + ".csv");
    std::remove((tag + ".png").c_str());
    words = {ORB, "--scale", "1", "--png", tag + ".png"};
    words.insert(words.end(), args.begin(), args.end());
    orb = start_child(words, window_env(), tag + ".err");
    window = find_window();
    ASSERT_FALSE(window.empty());
    sleep(1);  // the first picture
  }
  // The pointer to screen pixel (x, y); returns the title once it satisfies want (or the last
  // one seen after TITLE_WAIT_S).
  template <typename Want>
  std::string point(Pixel p, Want want) {
    xdo({"mousemove", "--window", window, std::to_string(p.x), std::to_string(p.y)});
    std::string title;
    for (std::time_t give_up = std::time(nullptr) + TITLE_WAIT_S; std::time(nullptr) < give_up;) {
      title = xdo({"getwindowname", window});
      if (!title.empty()) title.pop_back();  // the newline
      if (want(title)) break;
      usleep(50000);
    }
    return title;
  }
  // The window as the X server shows it (ImageMagick's import), at scale 1 the screen's
  // 640 x 400; empty where import is not installed.
  std::vector<uint8_t> capture(const std::string& name) {
    if (access("/usr/bin/import", X_OK) != 0) return {};
    OrbRun r = run_program("/usr/bin/import", {"-window", window, "PNG24:" + name},
                           {"DISPLAY=" + display});
    EXPECT_EQ(r.status, 0) << r.err;
    return read_png(name);
  }
  // Closes the window; its --png must be the headless run's picture (or the one at want).
  void finish(const std::string& want = "") {
    close_window(orb);
    EXPECT_EQ(picture_difference(read_png(tag + ".png"),
                                 read_png(want.empty() ? tag + "_want.png" : want)),
              "");
  }
  std::string tag, csv, window;
  pid_t orb = -1;
};

bool starts(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

TEST_F(WindowReadout, StarChart) {
  start("readout_chart", {"0", "1993 1 1", "5", "90", "0"});
  // Betelgeuse, star 386 (HR 2061): the title names it with its own place in 1993: R.A.
  // 88.70, Dec. +7.41 (its J2000 place 88.79, +7.41 precessed by -7 years).
  const Pixel betelgeuse = place_of_star(csv, 386);
  ASSERT_GE(betelgeuse.x, 0);
  const std::string star_head = "ORB — Betelgeuse, α Ori, HR 2061, mag 0.50 — R.A. ";
  std::string title = point(betelgeuse, [&](const std::string& t) { return starts(t, star_head); });
  EXPECT_TRUE(starts(title, star_head)) << title;
  EXPECT_NE(title.find("(equinox 1993)"), std::string::npos) << title;
  EXPECT_EQ(title.find("Alt."), std::string::npos) << "a star chart has no horizon: " << title;
  double ra = 0, dec = 0;
  ASSERT_TRUE(title_place(title, &ra, &dec)) << title;
  EXPECT_NEAR(ra, 88.70, 0.05) << title;
  EXPECT_NEAR(dec, 7.41, 0.05) << title;
  // The empty sky: the place only.
  const Pixel empty = empty_sky(csv);
  ASSERT_GE(empty.x, 0);
  const std::string on_star = title;
  title = point(empty, [](const std::string& t) { return starts(t, "ORB — R.A. "); });
  EXPECT_TRUE(starts(title, "ORB — R.A. ")) << title;
  // Three pixels beside it, still Betelgeuse, and its own place: the same title.
  title = point({betelgeuse.x + 3, betelgeuse.y},
                [&](const std::string& t) { return starts(t, star_head); });
  EXPECT_EQ(title, on_star);
  // The status panel is no sky.
  title = point({60, 60}, [](const std::string& t) { return t == "ORB"; });
  EXPECT_EQ(title, "ORB");

  // The label key: F10 shows the read-out beside the pointer, over the picture; F10 again
  // takes it away. Apart from the pointer (11 x 17 from its tip), the window shows the
  // headless picture without the label, and with it only to the right of the pointer.
  point(betelgeuse, [&](const std::string& t) { return starts(t, star_head); });
  const std::vector<uint8_t> want = read_png(tag + "_want.png");
  auto differences = [&](const std::vector<uint8_t>& seen, bool* beside_only) {
    int n = 0;
    *beside_only = true;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool pointer = x >= betelgeuse.x && x < betelgeuse.x + 11 && y >= betelgeuse.y &&
                             y < betelgeuse.y + 17;
        if (pointer || pixel(seen, x, y) == pixel(want, x, y)) continue;
        ++n;
        *beside_only &= x > betelgeuse.x && y > betelgeuse.y && y < betelgeuse.y + 60;
      }
    return n;
  };
  bool beside = false;
  const std::vector<uint8_t> before = capture(tag + "_before.png");
  if (before.empty()) GTEST_SKIP() << "ImageMagick's import is not installed";
  EXPECT_EQ(differences(before, &beside), 0);
  xdo({"key", "F10"});
  sleep(1);
  EXPECT_GT(differences(capture(tag + "_label.png"), &beside), 500) << "the label is shown";
  EXPECT_TRUE(beside) << "and only beside the pointer";
  xdo({"key", "F10"});
  sleep(1);
  EXPECT_EQ(differences(capture(tag + "_after.png"), &beside), 0) << "the label is gone";

  // The names key: F7 draws the names on the chart into the picture, as --labels does
  // headless; F7 again takes them off. Each is a picture drawn again, which like any other no
  // longer carries the first picture's credit: headless, the quit menu opened and closed by
  // two right clicks draws the same.
  write_text(tag + "_redraw.txt", "rclick 300 200\nrclick 300 200\n");
  auto redrawn_picture = [&](const std::string& png, bool labels) {
    std::vector<std::string> args = {"--headless", "--script", tag + "_redraw.txt", "--png", png};
    if (labels) args.push_back("--labels");
    args.insert(args.end(), {"0", "1993 1 1", "5", "90", "0"});
    const OrbRun r = run_program(ORB, args);
    EXPECT_EQ(r.status, 0) << r.err;
    return read_png(png);
  };
  const std::vector<uint8_t> names = redrawn_picture(tag + "_names.png", true);
  const std::vector<uint8_t> redrawn = redrawn_picture(tag + "_redrawn.png", false);
  auto apart_from_pointer = [&](const std::vector<uint8_t>& seen, const std::vector<uint8_t>& w) {
    int n = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool pointer = x >= betelgeuse.x && x < betelgeuse.x + 11 && y >= betelgeuse.y &&
                             y < betelgeuse.y + 17;
        n += !pointer && pixel(seen, x, y) != pixel(w, x, y);
      }
    return n;
  };
  xdo({"key", "F7"});
  sleep(1);
  const std::vector<uint8_t> named = capture(tag + "_named.png");
  EXPECT_EQ(apart_from_pointer(named, names), 0) << "the names as --labels draws them";
  EXPECT_GT(apart_from_pointer(named, redrawn), 500);
  xdo({"key", "F7"});
  sleep(1);
  EXPECT_EQ(apart_from_pointer(capture(tag + "_unnamed.png"), redrawn), 0) << "the names are gone";
  finish(tag + "_redrawn.png");
}

// F10's label reads over whatever lies beneath it: over the grid of a star chart, its box is
// an opaque backdrop, nothing of the picture showing through between the letters (white text
// on black, with a grey edge: every pixel of the box grey).
TEST_F(WindowReadout, TheLabelHidesThePictureBehindIt) {
  start("readout_label", {"16", "1993 1 1", "5", "90", "0"});
  const Pixel empty = empty_sky(csv);
  ASSERT_GE(empty.x, 0);
  point(empty, [](const std::string& t) { return starts(t, "ORB — R.A. "); });
  const std::vector<uint8_t> want = read_png(tag + "_want.png");
  if (capture(tag + "_before.png").empty()) GTEST_SKIP() << "ImageMagick's import is not installed";
  xdo({"key", "F10"});
  // The label's box: the pixels right of the pointer (11 x 17 from its tip) that differ from
  // the headless picture, once there are enough of them to be the label.
  int left = 640, right = -1, top = 400, bottom = -1;
  std::vector<uint8_t> seen;
  for (std::time_t give_up = std::time(nullptr) + TITLE_WAIT_S;
       right - left < 100 && std::time(nullptr) < give_up;) {
    seen = capture(tag + "_label.png");
    left = 640, right = -1, top = 400, bottom = -1;
    for (int y = 0; y < 400; ++y)
      for (int x = empty.x + 11; x < 640; ++x)
        if (pixel(seen, x, y) != pixel(want, x, y)) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
  }
  ASSERT_GE(right - left, 100) << "no label";
  auto grey = [](uint32_t c) { return (c >> 16) == ((c >> 8) & 0xFF) && (c >> 16) == (c & 0xFF); };
  int covered = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      covered += !grey(pixel(want, x, y));
      EXPECT_TRUE(grey(pixel(seen, x, y)))
          << "(" << x << ", " << y << ") shows the picture through the label";
    }
  EXPECT_GT(covered, 10) << "the label lies over the grid";
  xdo({"key", "F10"});
  finish();
}

TEST_F(WindowReadout, PlanisphereSunAndHorizon) {
  // Noon of 21 June 1993 at 35 N, looking south: the Sun stands high in the south.
  start("readout_planisphere", {"2", "1993 6 21 12 0", "5", "35", "180"});
  const Pixel sun = place_of_star(csv, 1615);
  ASSERT_GE(sun.x, 0);
  std::string title =
      point(sun, [](const std::string& t) { return starts(t, "ORB — Sun, mag −26.74 — R.A. "); });
  EXPECT_TRUE(starts(title, "ORB — Sun, mag −26.74 — R.A. ")) << title;
  EXPECT_NE(title.find(" — Alt. +7"), std::string::npos) << "about 78 degrees high: " << title;
  // The horizon point of the view: altitude 0 at the azimuth of the view as drawn, 180
  // degrees as the program turns it (32760 units, 179.93 degrees after its 10431 per radian).
  title =
      point({320, 384}, [](const std::string& t) { return t.find("Alt.") != std::string::npos; });
  EXPECT_NE(title.find(" — Alt. +0.0°, Az. 179.9°"), std::string::npos) << title;
  finish();
}

// --sky modern: the title says so, before what lies under the pointer, and the window shows
// the headless picture of the modern sky.
TEST_F(WindowReadout, ModernSkyInTheTitle) {
  // In -20000 the modern sky has no Moon and no planets, and its title says so.
  start("readout_modern", {"--sky", "modern", "0", "-20000 1 1", "5", "90", "0"});
  const std::string name = "ORB — modern sky, no Moon or planets before −2000 or after 3000";
  std::string title = point({60, 60}, [&name](const std::string& t) { return t == name; });
  EXPECT_EQ(title, name);
  const Pixel empty = empty_sky(csv);
  ASSERT_GE(empty.x, 0);
  title = point(empty, [&name](const std::string& t) { return starts(t, name + " — R.A. "); });
  EXPECT_TRUE(starts(title, name + " — R.A. ")) << title;
  EXPECT_NE(title.find("(equinox −20000)"), std::string::npos) << title;
  finish();
}

}  // namespace
