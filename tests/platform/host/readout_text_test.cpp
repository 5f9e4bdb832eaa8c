// The read-out as the title and the label show it: each part, the rounding that carries into
// the next unit, the signs, and nothing off the sky.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/text/readout_text.h"

// The program's answer the title reads, set by the test.
static bool bodies_out_of_range = false;
bool program_bodies_out_of_range() { return bodies_out_of_range; }

namespace {

PointerReadout place(double ra, double dec, int equinox) {
  PointerReadout r{};
  r.on_sky = true;
  r.star = READOUT_NO_STAR;
  r.name = r.designation = "";
  r.ra_deg = ra;
  r.dec_deg = dec;
  r.equinox = equinox;
  return r;
}

std::string text(const PointerReadout& r, const char* separator = " — ") {
  char out[READOUT_TEXT_MAX];
  const int n = readout_text(r, separator, out, sizeof out);
  EXPECT_EQ(n, static_cast<int>(std::string(out).size()));
  return out;
}

TEST(ReadoutText, EachPart) {
  PointerReadout r = place(88.675, 7.467, 1993);
  r.star = 386, r.hr = 2061, r.name = "Betelgeuse", r.designation = "α Ori", r.v_centi = 50;
  EXPECT_EQ(text(r),
            "Betelgeuse, α Ori, HR 2061, mag 0.50 — R.A. 5h 54.7m, Dec. +7° 28′ (equinox 1993)");
  r.name = "";
  EXPECT_EQ(text(r, "\n"), "α Ori, HR 2061, mag 0.50\nR.A. 5h 54.7m, Dec. +7° 28′ (equinox 1993)");
  r.designation = "";
  r.v_centi = 482;
  EXPECT_EQ(text(r).substr(0, 18), "HR 2061, mag 4.82 ");
  // The Sun: no HR number, a negative magnitude; a planisphere adds the horizon.
  r = place(90.4, 23.47, 1993);
  r.star = 1615, r.name = "Sun", r.v_centi = -2674;
  r.horizontal = true, r.altitude_deg = 78.46, r.azimuth_deg = 179.93;
  EXPECT_EQ(
      text(r),
      "Sun, mag −26.74 — R.A. 6h 01.6m, Dec. +23° 28′ (equinox 1993) — Alt. +78.5°, Az. 179.9°");
}

TEST(ReadoutText, RoundingAndSigns) {
  // 23h 59.97m rounds to 0h 00.0m, 359.96 degrees of azimuth to 0.0, 7° 59.7′ to 8° 00′.
  PointerReadout r = place(359.9999, -7.995, -3000);
  r.horizontal = true, r.altitude_deg = -0.26, r.azimuth_deg = 359.96;
  EXPECT_EQ(text(r), "R.A. 0h 00.0m, Dec. −8° 00′ (equinox −3000) — Alt. −0.3°, Az. 0.0°");
  // Off the sky, nothing; a buffer too small holds the beginning.
  r.on_sky = false;
  EXPECT_EQ(text(r), "");
  r.on_sky = true;
  char small[8];
  EXPECT_EQ(readout_text(r, " — ", small, sizeof small), 7);
  EXPECT_EQ(std::string(small), "R.A. 0h");
}

// The modern sky's bodies: the magnitude to a tenth, rounded, no minus sign for a rounded 0;
// the title names the sky and, outside the bodies' years, says they are not drawn.
TEST(ReadoutText, BodiesAndTheTitle) {
  PointerReadout r = place(302.5, -20.5, 2020);
  r.star = 1621;
  r.name = "Jupiter";
  r.v_tenths = true;
  const struct {
    int v_centi;
    const char* magnitude;
  } cases[] = {{-200, "mag \u22122.0"},
               {-246, "mag \u22122.5"},
               {-4, "mag 0.0"},
               {149, "mag 1.5"},
               {-1274, "mag \u221212.7"}};
  for (const auto& c : cases) {
    r.v_centi = c.v_centi;
    EXPECT_EQ(text(r).substr(0, text(r).find(" — ")), std::string("Jupiter, ") + c.magnitude)
        << c.v_centi;
  }
  EXPECT_STREQ(host_title_name(SKY_ORIGINAL), "ORB");
  EXPECT_STREQ(host_title_name(SKY_MODERN), "ORB \u2014 modern sky");
  bodies_out_of_range = true;
  EXPECT_STREQ(host_title_name(SKY_MODERN),
               "ORB \u2014 modern sky, no Moon or planets before \u22122000 or after 3000");
  EXPECT_STREQ(host_title_name(SKY_ORIGINAL), "ORB");
  bodies_out_of_range = false;
}

}  // namespace
