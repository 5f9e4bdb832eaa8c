// The constellation names table: 88 constellations with their names, and each figure of the
// line list given to the constellation its stars belong to, told by the stars' own
// designations in the Bright Star Catalogue (a figure's stars are mostly designated in its
// constellation: "α TrA" for Triangulum Australe, not Triangulum's "Tri").
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/constellation_lines.h"
#include "data/constellation_names.h"
#include "data/star_names.h"

namespace {

TEST(ConstellationNames, EightyEightOnceEach) {
  std::set<std::string> abbreviations, names;
  for (const Constellation& c : CONSTELLATIONS) {
    EXPECT_EQ(std::strlen(c.abbreviation), 3u) << c.name;
    abbreviations.insert(c.abbreviation);
    names.insert(c.name);
    for (const char* p = c.ank_name; *p != 0; ++p) EXPECT_TRUE(*p >= 0x20 && *p < 0x7F) << c.name;
  }
  EXPECT_EQ(abbreviations.size(), 88u);
  EXPECT_EQ(names.size(), 88u);
  EXPECT_STREQ(CONSTELLATIONS[8].name, "Bo\xC3\xB6tes");
  EXPECT_STREQ(CONSTELLATIONS[8].ank_name, "Bootes");
}

TEST(ConstellationNames, EachFigureIsItsStarsConstellation) {
  int serpens = 0;
  for (int f = 0; f < CONSTELLATION_FIGURE_COUNT; ++f) {
    const ConstellationFigure& figure = CONSTELLATION_FIGURES[f];
    ASSERT_GE(figure.constellation, 0);
    ASSERT_LT(figure.constellation, CONSTELLATION_COUNT);
    const std::string own = std::string(" ") + CONSTELLATIONS[figure.constellation].abbreviation;
    serpens += own == " Ser";
    int designated = 0, in_own = 0;
    for (int w = figure.first_word; w < figure.end_word; ++w) {
      const int16_t star = CONSTELLATION_LINES[w];
      if (star < 0) continue;
      const std::string d = STAR_NAMES[star].designation;
      if (d.empty()) continue;
      ++designated;
      in_own += d.size() > own.size() && d.compare(d.size() - own.size(), own.size(), own) == 0;
    }
    EXPECT_GT(2 * in_own, designated)
        << CONSTELLATIONS[figure.constellation].name << ", figure " << f;
    const int16_t end = CONSTELLATION_LINES[figure.end_word];
    EXPECT_TRUE(end == LINE_FIGURE_END || end == LINE_LIST_END) << f;
  }
  EXPECT_EQ(serpens, 2);  // Caput and Cauda
}

}  // namespace
