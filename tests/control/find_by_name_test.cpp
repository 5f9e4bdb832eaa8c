// Finding a star by name and the names on the chart: the look-up of the forms a person types,
// the view it turns to through the real orb executable (--centre WHAT), and the names the
// program places on its pictures (--labels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "data/constellation_names.h"
#include "data/star_catalog.h"
#include "data/star_names.h"
#include "draw/labels.h"
#include "platform/machine.h"
#include "platform/machine_io.h"
#include "platform/program.h"
#include "sky/sky_globals.h"
#include "tests/control/program_test_host.h"
#include "tests/platform/host/run_util.h"

namespace {

const std::string ORB = ORB_EXECUTABLE;

std::string temp_path(const std::string& name) {
  // CTest runs the tests of this file side by side in one folder: each test's files are its own.
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string("find_by_name_") + t->test_suite_name() + "_" + t->name() + "_" + name;
}

// The HR number of what WHAT names (0 for the Sun), or -1 when it names nothing.
int hr_of(const char* what) {
  FoundTarget f;
  program_find_by_name(what, &f);
  if (f.result != FIND_FOUND) return -1;
  return STAR_HR[f.place.star];
}

TEST(FindByName, TheFormsAPersonTypes) {
  const struct {
    const char* what;
    int hr;
  } cases[] = {
      {"Vega", 7001},
      {"vega", 7001},
      {"  VEGA ", 7001},
      {"α Lyr", 7001},
      {"alpha Lyr", 7001},
      {"alf lyr", 7001},
      {"ALPHA   LYRAE", 7001},
      {"alpha Lyra", 7001},
      {"HR 7001", 7001},
      {"hr7001", 7001},
      {"Betelgeuse", 2061},
      {"alpha Ori", 2061},
      {"HR 2061", 2061},
      {"beta Ori", 1713},
      {"Rigel", 1713},
      {"α Cen", 5459},
      {"alpha2 Cen", 5460},
      {"α² Cen", 5460},
      {"alpha-2 Cen", 5460},
      {"Α Cen", 5459},
      {"63 Cyg", 8089},
      {"alpha Canis Majoris", 2491},
      {"Sun", 0},
      {"sun", 0},
      {"Polaris", 424},
      {"\xCE\xB1 UMi", 424},
      // Nothing: no such number, no constellation, a letter without one, not in the catalog.
      {"HR 99999", -1},
      {"HR 7001x", -1},
      {"alpha", -1},
      {"Lyr", -1},
      {"alpha Xyz", -1},
      {"theta Ori", -1},
      {"61 Cyg", -1},
      {"omega Lyr", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(hr_of(c.what), c.hr) << c.what;
}

// What is found says where it stands in the state's view: Betelgeuse in star chart 1 of 1993,
// its J2000 place (R.A. 88.793, Dec. +7.407) precessed by -7 years, and the centre to apply.
TEST(FindByName, TheTextAndTheCentre) {
  test_host_reset();
  const char* words[] = {"0", "1993 1 1", "5", "90", "0"};
  run_program(5, words);
  FoundTarget f;
  program_find_by_name("betelgeuse", &f);
  ASSERT_EQ(f.result, FIND_FOUND);
  EXPECT_STREQ(f.text,
               "Betelgeuse, \xCE\xB1 Ori, HR 2061: R.A. 5h 54.8m, Dec. +7\xC2\xB0 24\xE2\x80\xB2 "
               "(equinox 1993)");
  EXPECT_FALSE(f.planisphere);
  EXPECT_NEAR(f.chart_ra, 88.70 * 65536 / 360, 10);
  EXPECT_NEAR(f.chart_dec, 7.41 * 65536 / 360, 10);
  const ProgramState before = program_state;
  program_go_to_found(f);
  EXPECT_EQ(program_state.chart_ra, f.chart_ra);
  EXPECT_EQ(program_state.chart_dec, f.chart_dec);
  EXPECT_EQ(program_state.year, before.year);
  FoundTarget unknown;
  program_find_by_name("Vgea", &unknown);
  program_go_to_found(unknown);  // changes nothing
  EXPECT_EQ(program_state.chart_ra, f.chart_ra);
}

TEST(FindByName, AnUnknownNameOffersTheNearest) {
  FoundTarget f;
  program_find_by_name("Betelguese", &f);
  ASSERT_EQ(f.result, FIND_UNKNOWN);
  ASSERT_GE(f.suggestion_count, 1);
  EXPECT_STREQ(f.suggestions[0], "Betelgeuse");
  EXPECT_NE(std::string(f.text).find("Betelgeuse"), std::string::npos) << f.text;
  program_find_by_name("Vgea", &f);
  ASSERT_GE(f.suggestion_count, 1);
  EXPECT_STREQ(f.suggestions[0], "Vega");
  program_find_by_name("alpha Lyn", &f);  // α Lyn is in the catalog
  EXPECT_EQ(f.result, FIND_FOUND);
  program_find_by_name("alpha Lyx", &f);
  ASSERT_EQ(f.result, FIND_UNKNOWN);
  EXPECT_LE(f.suggestion_count, FIND_SUGGESTIONS_MAX);
  program_find_by_name("qqqqqqqqqqqq", &f);
  EXPECT_EQ(f.result, FIND_UNKNOWN);
  EXPECT_EQ(f.suggestion_count, 0);
}

TEST(FindByName, HostileTextIsNoName) {
  const std::string huge(100000, 'x');
  const char* cases[] = {nullptr,  "",         "   ",      "\t \t",      "\xFF\xFE",
                         "Ve\nga", "Vega\x7F", "\xC0\xAF", huge.c_str(), "\xED\xA0\x80"};
  for (const char* what : cases) {
    FoundTarget f;
    program_find_by_name(what, &f);
    EXPECT_EQ(f.result, FIND_NOT_A_NAME) << (what ? what : "(null)");
    EXPECT_EQ(std::string(f.text).find('\n'), std::string::npos);
    EXPECT_GT(std::string(f.text).size(), 0u);
  }
  // 64 bytes are looked up, 65 are not.
  FoundTarget f;
  program_find_by_name(std::string(FIND_NAME_MAX, 'v').c_str(), &f);
  EXPECT_EQ(f.result, FIND_UNKNOWN);
  program_find_by_name(std::string(FIND_NAME_MAX + 1, 'v').c_str(), &f);
  EXPECT_EQ(f.result, FIND_NOT_A_NAME);
}

// The place of one star in a --positions file: its x and y, or false.
bool position_of(const std::string& csv, int hr, int* x, int* y) {
  const std::string key = "," + std::to_string(hr) + ",";
  for (size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 1)) {
    int star, h;
    if (std::sscanf(csv.c_str() + at + 1, "%d,%d,%d,%d", &star, &h, x, y) == 4 && h == hr)
      return true;
  }
  return false;
}

struct Centred {
  int status;
  std::string err;
  std::string csv;
  std::vector<uint8_t> png;
};

Centred run_centred(const std::string& what, std::vector<std::string> words) {
  const std::string csv = temp_path("centre.csv"), png = temp_path("centre.png");
  std::vector<std::string> args = {"--headless", "--positions", csv, "--png",
                                   png,          "--centre",    what};
  args.insert(args.end(), words.begin(), words.end());
  const OrbRun r = run_program(ORB, args);
  Centred c{r.status, r.err, read_file(csv), {}};
  if (r.status == 0) c.png = read_png(png);
  std::remove(csv.c_str());
  std::remove(png.c_str());
  return c;
}

// --centre Vega: star chart 1 has Vega on its centre pixel (320, 200) in 2000, in -12000 (the
// original sky's own precession, far from the real one) and in the modern sky of -50000.
TEST(CentreOnAStar, VegaOnTheCentrePixel) {
  const std::vector<std::string> cases[] = {
      {"0", "2000 1 1"},
      {"0", "-12000 1 1"},
      {"--sky", "modern", "0", "-50000 1 1"},
      {"1", "-30000 6 1"},  // star chart 2: the equinox of 2000, the stars of -30000
  };
  for (const auto& words : cases) {
    const Centred c = run_centred("Vega", words);
    ASSERT_EQ(c.status, 0) << c.err;
    int x = 0, y = 0;
    ASSERT_TRUE(position_of(c.csv, 7001, &x, &y)) << words[1];
    EXPECT_NEAR(x, 320, 1) << words[words.size() - 1];
    EXPECT_NEAR(y, 200, 1) << words[words.size() - 1];
    EXPECT_EQ(c.err, "");  // a star chart says nothing
  }
}

// The place of a named row (a body: HR 0) in a --positions file.
bool position_of_name(const std::string& csv, const std::string& name, int* x, int* y) {
  for (size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 1)) {
    const size_t end = csv.find('\n', at + 1);
    const std::string row = csv.substr(at + 1, end == std::string::npos ? end : end - at - 1);
    int star, hr;
    if (std::sscanf(row.c_str(), "%d,%d,%d,%d", &star, &hr, x, y) == 4 &&
        row.find("," + name + ",") != std::string::npos)
      return true;
  }
  return false;
}

// In the modern sky the Sun, the Moon and the planets of the instant: each on the centre
// pixel of star chart 1; in the original sky a planet is refused with one line.
TEST(CentreOnAStar, TheModernSkysBodies) {
  for (const char* body : {"Jupiter", "moon", "Sun", "Venus"}) {
    const Centred c = run_centred(body, {"--sky", "modern", "0", "2026 12 20 21 0"});
    ASSERT_EQ(c.status, 0) << c.err;
    std::string name = body;
    name[0] = static_cast<char>(std::toupper(name[0]));
    int x = 0, y = 0;
    ASSERT_TRUE(position_of_name(c.csv, name, &x, &y)) << body;
    EXPECT_NEAR(x, 320, 1) << body;
    EXPECT_NEAR(y, 200, 1) << body;
  }
  const Centred original = run_centred("Jupiter", {"0", "2026 12 20 21 0"});
  EXPECT_EQ(original.status, 2);
  EXPECT_EQ(original.err,
            "orb: --centre: Jupiter: the Moon and the planets are drawn in the modern sky only "
            "(--sky modern)\n");
  const Centred far = run_centred("Mars", {"--sky", "modern", "0", "-20000 1 1"});
  EXPECT_EQ(far.status, 2);
  EXPECT_NE(far.err.find("in the years -2000 to 3000 only"), std::string::npos) << far.err;
}

TEST(CentreOnAStar, EveryNameOfBetelgeuseGivesOnePicture) {
  const std::vector<std::string> words = {"80", "2026 12 20 21 0"};
  const Centred first = run_centred("Betelgeuse", words);
  ASSERT_EQ(first.status, 0) << first.err;
  int x = 0, y = 0;
  ASSERT_TRUE(position_of(first.csv, 2061, &x, &y));
  EXPECT_NEAR(x, 320, 1);
  EXPECT_NEAR(y, 200, 1);
  for (const char* what : {"alpha Ori", "HR 2061", "α Ori", "alpha orionis"}) {
    const Centred c = run_centred(what, words);
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(picture_difference(c.png, first.png), "") << what;
  }
}

// A planisphere turns its azimuth toward the star, which then stands on the vertical middle
// line, and says where it stands in one line. At 52 N on 20 December Sirius culminates near
// local midnight; at noon it is near its lower culmination, about 55 degrees below the
// horizon (90 - 52 + 16.7), and not on the picture.
TEST(CentreOnAStar, APlanisphereTurnsTowardSirius) {
  const Centred night = run_centred("Sirius", {"66", "2026 12 20 23 0", "5", "52", "0"});
  ASSERT_EQ(night.status, 0) << night.err;
  int x = 0, y = 0;
  ASSERT_TRUE(position_of(night.csv, 2491, &x, &y));
  EXPECT_NEAR(x, 320, 1);
  EXPECT_LT(y, 384);
  EXPECT_EQ(night.err.rfind("orb: Sirius, \xCE\xB1 CMa, HR 2491: Alt. +", 0), 0u) << night.err;
  EXPECT_EQ(night.err.find("below"), std::string::npos);
  const Centred noon = run_centred("sirius", {"66", "2026 12 20 12 0", "5", "52", "0"});
  ASSERT_EQ(noon.status, 0) << noon.err;
  double alt = 0;
  const size_t at = noon.err.find("Alt. \xE2\x88\x92");
  ASSERT_NE(at, std::string::npos) << noon.err;
  ASSERT_EQ(std::sscanf(noon.err.c_str() + at + 8, "%lf", &alt), 1);
  EXPECT_NEAR(alt, 90 - 52 + 16.7, 3.0);
  EXPECT_NE(noon.err.find("(below the horizon)\n"), std::string::npos) << noon.err;
  EXPECT_EQ(noon.err.find('\n'), noon.err.size() - 1);  // one line
}

// An unknown or hostile WHAT stops orb before it starts: one line, status 2.
TEST(CentreOnAStar, AnUnknownNameExitsWithSuggestions) {
  const Centred c = run_centred("Betelgeuze", {"0", "2000 1 1"});
  EXPECT_EQ(c.status, 2);
  EXPECT_EQ(
      c.err.rfind("orb: --centre: no star or body is named \"Betelgeuze\"; the nearest names: "
                  "Betelgeuse",
                  0),
      0u)
      << c.err;
  EXPECT_EQ(c.err.find('\n'), c.err.size() - 1);
  for (const std::string& what : {std::string("   "), std::string("\xFF\xFE\x01"),
                                  std::string(100000, 'a'), std::string("Ve\tga\n")}) {
    const Centred h = run_centred(what, {"0", "2000 1 1"});
    EXPECT_EQ(h.status, 2) << what.size();
    EXPECT_EQ(h.err.rfind("orb: --centre: ", 0), 0u) << h.err;
    EXPECT_EQ(h.err.find('\n'), h.err.size() - 1) << h.err;
  }
  EXPECT_EQ(run_centred("", {"0"}).status, 2);
  // --help names the option.
  EXPECT_NE(run_program(ORB, {"--help"}).out.find("\n  --centre WHAT "), std::string::npos);
}

// A recording of a run turned toward a star names --labels and --centre in its replay command.
TEST(CentreOnAStar, TheRecordingReplaysTheCentre) {
  const std::string script = temp_path("rec.script"), recording = temp_path("rec.txt");
  write_text(script, "click 300 200\n");
  const OrbRun r = run_program(ORB, {"--headless", "--labels", "--centre", "alpha Lyr", "--script",
                                     script, "--record", recording, "0", "2000 1 1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = read_file(recording);
  std::remove(script.c_str());
  std::remove(recording.c_str());
  EXPECT_NE(text.find("\n#   orb --headless --labels --centre 'alpha Lyr' --script '" + recording +
                      "' '0' "
                      "'2000 1 1'\n"),
            std::string::npos)
      << text;
}

// ---- The names on the chart ----

bool overlap(const LabelBox& a, const LabelBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The program run here with the names on or off: placed_labels holds what it placed.
void labelled(std::vector<const char*> words, bool on) {
  test_host_reset();
  program_set_labels(on);
  run_program(static_cast<int>(words.size()), words.data());
  program_set_labels(false);
}

// The picture of the real orb with these words, with --labels or without.
std::vector<uint8_t> picture_of(const std::vector<const char*>& words, bool on) {
  const std::string png = temp_path("labels.png");
  std::vector<std::string> args = {"--headless", "--png", png};
  if (on) args.push_back("--labels");
  args.insert(args.end(), words.begin(), words.end());
  const OrbRun r = run_program(ORB, args);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<uint8_t> rgb = read_png(png);
  std::remove(png.c_str());
  return rgb;
}

TEST(NamesOnTheChart, PlacedOnTheScreenApartAndAtTheirFigures) {
  const std::vector<const char*> views[] = {
      {"80", "2026 12 20 21 0", "5", "88.8", "7.4"},  // star chart 1 around Orion
      {"66", "2026 12 20 21 0", "5", "52", "180"},    // planisphere 1, a December night
      {"67", "1993 7 1 22 0", "5", "-33", "180"},     // planisphere 2, a southern winter
  };
  for (const auto& words : views) {
    const std::vector<uint8_t> off = picture_of(words, false);
    const std::vector<uint8_t> on = picture_of(words, true);
    labelled(words, true);
    const bool planisphere = std::string(words[0]) != "80";
    int stars = 0, figures = 0;
    const LabelBox panel{0, 0, 125, 146};
    for (int i = 0; i < placed_label_count; ++i) {
      const PlacedLabel& l = placed_labels[i];
      EXPECT_GE(l.box.left, 0);
      EXPECT_GE(l.box.top, 0);
      EXPECT_LE(l.box.right, 639);
      EXPECT_LE(l.box.bottom, planisphere ? 383 : 399);  // above the horizon bar
      EXPECT_FALSE(overlap(l.box, panel)) << i;
      for (int j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(l.box, placed_labels[j].box)) << i << " " << j;
      if (l.kind == LABEL_STAR) {
        ++stars;
        // Beside its own star: the star's place within 5 pixels of the box.
        const int x = star_x[l.index], y = star_y[l.index];
        EXPECT_TRUE(x >= l.box.left - 5 && x <= l.box.right + 5 && y >= l.box.top - 5 &&
                    y <= l.box.bottom + 5)
            << STAR_NAMES[l.index].proper;
        EXPECT_EQ(l.box.right - l.box.left + 1,
                  8 * static_cast<int>(std::string(STAR_NAMES[l.index].proper).size()));
      } else if (l.kind == LABEL_CONSTELLATION) {
        ++figures;
        const int cx = (l.box.left + l.box.right) / 2, cy = (l.box.top + l.box.bottom) / 2;
        EXPECT_TRUE(cx >= l.figure.left && cx <= l.figure.right && cy >= l.figure.top &&
                    cy <= l.figure.bottom)
            << CONSTELLATIONS[CONSTELLATION_FIGURES[l.index].constellation].name;
      }
    }
    EXPECT_GE(stars, 8) << words[0];
    EXPECT_GE(figures, 6) << words[0];
    // The names change only the pixels of their boxes.
    int changed = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x) {
        if (pixel(on, x, y) == pixel(off, x, y)) continue;
        ++changed;
        bool inside = false;
        for (int i = 0; i < placed_label_count && !inside; ++i)
          inside = x >= placed_labels[i].box.left && x <= placed_labels[i].box.right &&
                   y >= placed_labels[i].box.top && y <= placed_labels[i].box.bottom;
        EXPECT_TRUE(inside) << x << "," << y;
      }
    EXPECT_GT(changed, 500) << words[0];
  }
}

// In the modern sky the Moon and the planets the picture draws are named beside them: the
// Moon and Saturn on a December evening of 2026, looking south at 52 N.
TEST(NamesOnTheChart, TheModernSkysBodies) {
  program_set_sky(SKY_MODERN);
  labelled({"66", "2026 12 20 21 0", "5", "52", "180"}, true);
  program_set_sky(SKY_ORIGINAL);
  int bodies = 0;
  for (int i = 0; i < placed_label_count; ++i) {
    const PlacedLabel& l = placed_labels[i];
    if (l.kind != LABEL_BODY) continue;
    ++bodies;
    const int x = body_x[l.index], y = body_y[l.index];
    EXPECT_TRUE(x >= l.box.left - 7 && x <= l.box.right + 7 && y >= l.box.top - 7 &&
                y <= l.box.bottom + 7)
        << l.index;
  }
  EXPECT_GE(bodies, 2);
}

// Orion's name lies among its stars: inside the box of Betelgeuse, Bellatrix, Rigel and Saiph,
// as the position export of the real program gives them.
TEST(NamesOnTheChart, OrionAmongItsStars) {
  const Centred c = run_centred("Betelgeuse", {"80", "2026 12 20 21 0"});
  ASSERT_EQ(c.status, 0) << c.err;
  int left = 640, right = 0, top = 400, bottom = 0;
  for (int hr : {2061, 1790, 1713, 2004}) {
    int x, y;
    ASSERT_TRUE(position_of(c.csv, hr, &x, &y));
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
    bottom = std::max(bottom, y);
  }
  labelled({"80", "2026 12 20 21 0", "5", "88.79", "7.41"}, true);
  bool found = false;
  for (int i = 0; i < placed_label_count; ++i) {
    const PlacedLabel& l = placed_labels[i];
    if (l.kind != LABEL_CONSTELLATION ||
        std::string(CONSTELLATIONS[CONSTELLATION_FIGURES[l.index].constellation].name) != "Orion")
      continue;
    found = true;
    const int cx = (l.box.left + l.box.right) / 2, cy = (l.box.top + l.box.bottom) / 2;
    EXPECT_TRUE(cx >= left && cx <= right && cy >= top && cy <= bottom) << cx << "," << cy;
  }
  EXPECT_TRUE(found);
}

}  // namespace
