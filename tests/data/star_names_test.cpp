// The names table: stars worked out by hand from bsc5.dat's name field and the IAU list, and
// every name of the table against the IAU list's own line for the star.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "data/star_catalog.h"
#include "data/star_names.h"

namespace {

int star_of_hr(int hr) {
  for (int n = 0; n < STAR_COUNT; n++)
    if (STAR_HR[n] == hr) return n;
  return -1;
}

TEST(StarNames, StarsWorkedOutByHand) {
  struct Case {
    int hr;
    const char* proper;
    const char* designation;
    int v_centi;
  };
  // bsc5.dat's name field, its V, and the IAU list's line for the HR number:
  const Case cases[] = {
      {2061, "Betelgeuse", "α Ori", 50},    // " 58Alp Ori", V 0.50; "Betelgeuse ... HR 2061"
      {1713, "Rigel", "β Ori", 12},         // " 19Bet Ori", V 0.12
      {424, "Polaris", "α UMi", 202},       // "  1Alp UMi", V 2.02
      {5460, "Toliman", "α² Cen", 133},     // "   Alp2Cen": the superscript digit after the letter
      {6247, "Xamidimura", "μ¹ Sco", 308},  // "   Mu 1Sco": a two-letter abbreviation
      {546, "Mesarthim", "γ² Ari", 475},    // "  5Gam2Ari": Bayer before Flamsteed
      {3, "", "33 Psc", 461},               // " 33    Psc": a Flamsteed number only, no IAU name
      {244, "", "", 482},                   // a blank name field and no IAU name
  };
  for (const Case& c : cases) {
    const int n = star_of_hr(c.hr);
    ASSERT_GE(n, 0) << "HR " << c.hr;
    EXPECT_STREQ(STAR_NAMES[n].proper, c.proper) << "HR " << c.hr;
    EXPECT_STREQ(STAR_NAMES[n].designation, c.designation) << "HR " << c.hr;
    EXPECT_EQ(STAR_NAMES[n].v_centi, c.v_centi) << "HR " << c.hr;
  }
  EXPECT_STREQ(STAR_NAMES[SUN_STAR].proper, "Sun");
  EXPECT_STREQ(STAR_NAMES[SUN_STAR].designation, "");
  EXPECT_EQ(STAR_NAMES[SUN_STAR].v_centi, -2674);
}

// Every line of the IAU list with an HR designation whose star is in the catalog gives that
// star its name, and no other star has one: read here with nothing but "HR n" and the name
// standing in the line.
TEST(StarNames, EveryIauNameOfACatalogStarAndNoOther) {
  std::ifstream in(std::string(ORB_DATA_SOURCE) + "/IAU-CSN.txt");
  ASSERT_TRUE(in.good());
  std::map<int, std::string> line_of_hr;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '$') continue;
    const size_t at = line.find(" HR ");
    if (at != std::string::npos) line_of_hr[std::atoi(line.c_str() + at + 4)] = line;
  }
  EXPECT_EQ(line_of_hr.size(), 333u);  // as the list's README counts them
  int named = 0;
  for (int n = 0; n < STAR_COUNT; n++) {
    auto it = line_of_hr.find(STAR_HR[n]);
    if (it == line_of_hr.end()) {
      EXPECT_STREQ(STAR_NAMES[n].proper, "") << "HR " << STAR_HR[n];
      continue;
    }
    ++named;
    ASSERT_GT(std::strlen(STAR_NAMES[n].proper), 0u) << "HR " << STAR_HR[n];
    EXPECT_NE(it->second.find(std::string(STAR_NAMES[n].proper) + " "), std::string::npos)
        << it->second;
  }
  EXPECT_EQ(named, 306);
}

}  // namespace
