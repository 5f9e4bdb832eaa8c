// The star catalog: its walk, its records, a few known stars, and every star's place in
// 1900 against the Bright Star Catalogue's own B1900 position.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "data/star_catalog.h"
#include "sky/motion.h"
#include "sky/zone_culling.h"

namespace {

constexpr double RADIANS_PER_BAM = 2.0 * PI / 65536.0;
constexpr double ARCMIN_PER_RADIAN = 60.0 * 180.0 / PI;
constexpr int32_t CATALOG_ECLIPTIC_BAM = 4277;  // the sky pass's turn to the equator

// Word index of every record, walked from word 0 by the record-length rule.
std::vector<int32_t> walk(int32_t from) {
  std::vector<int32_t> starts;
  int32_t w = from;
  while (w < STAR_CATALOG_WORDS && STAR_CATALOG[w] != 0) {
    starts.push_back(w);
    w += catalog_record_length(STAR_CATALOG[w]);
  }
  return starts;
}

int star_of_hr(int hr) {
  for (int n = 0; n < STAR_COUNT; n++)
    if (STAR_HR[n] == hr) return n;
  return -1;
}

int16_t header_of_star(int n) { return STAR_CATALOG[walk(0)[ZONE_COUNT + n]]; }

// Unit vector of a place given in binary angles.
void direction(bangle_t lon, bangle_t lat, double* v) {
  double l = lon * RADIANS_PER_BAM, b = lat * RADIANS_PER_BAM;
  v[0] = std::cos(b) * std::cos(l), v[1] = std::cos(b) * std::sin(l), v[2] = std::sin(b);
}

TEST(CatalogWalk, RecordsAndTerminator) {
  std::vector<int32_t> r = walk(0);
  ASSERT_EQ(r.size(), size_t(CATALOG_RECORDS));
  EXPECT_EQ(r[ZONE_COUNT], FIRST_STAR_WORD);
  EXPECT_EQ(r[CATALOG_RECORDS - 1], SUN_RECORD);
  // The terminator follows the Sun and is the last word of the table.
  EXPECT_EQ(SUN_RECORD + RECORD_WORDS, STAR_CATALOG_WORDS - 1);
  EXPECT_EQ(STAR_CATALOG[STAR_CATALOG_WORDS - 1], 0);
  // The walk from the first star finds the stars and the Sun.
  EXPECT_EQ(walk(FIRST_STAR_WORD).size(), size_t(STAR_COUNT + 1));
}

// Test points and the Sun: 8040h, then the point (the Sun's 0, 0); rates 0.
TEST(CatalogWalk, TestPointsAndSun) {
  for (int z = 0; z < ZONE_COUNT; z++) {
    const int16_t* rec = STAR_CATALOG + z * RECORD_WORDS;
    EXPECT_EQ(static_cast<uint16_t>(rec[0]), 0x8040) << "zone " << z;
    EXPECT_EQ(rec[1], ZONE_TEST_POINTS[z].lon) << "zone " << z;
    EXPECT_EQ(rec[2], ZONE_TEST_POINTS[z].lat) << "zone " << z;
    EXPECT_EQ(rec[3], 0);
    EXPECT_EQ(rec[4], 0);
  }
  // The table against the units listed beside its degrees: 89 degrees is 16198, -158 is -28756.
  const struct {
    int zone;
    int16_t lon, lat;
  } listed[] = {
      {0, 0, 16198}, {4, -4004, -3458}, {16, 32760, 9646}, {20, -28756, 3458}, {31, 0, -16198}};
  for (const auto& p : listed) {
    EXPECT_EQ(ZONE_TEST_POINTS[p.zone].lon, p.lon) << "zone " << p.zone;
    EXPECT_EQ(ZONE_TEST_POINTS[p.zone].lat, p.lat) << "zone " << p.zone;
  }
  const int16_t sun[RECORD_WORDS] = {static_cast<int16_t>(0x8040), 0, 0, 0, 0};
  for (int i = 0; i < RECORD_WORDS; i++) EXPECT_EQ(STAR_CATALOG[SUN_RECORD + i], sun[i]) << i;
  EXPECT_EQ(SUN_LONGITUDE_WORD, SUN_RECORD + 1);
}

TEST(CatalogWalk, KindsOfTheStars) {
  std::vector<int32_t> r = walk(0);
  int count[8] = {0};
  for (int n = 0; n < STAR_COUNT; n++) count[header_kind(STAR_CATALOG[r[ZONE_COUNT + n]])]++;
  EXPECT_EQ(count[MOTION_UNUSED], 0);
  EXPECT_GT(count[MOTION_LINEAR], STAR_COUNT / 2);
  // Tracks: the 21 fastest stars and the few dozen whose radial velocity bends their motion
  // beyond what the polynomial records follow over 200000 years.
  EXPECT_GE(count[MOTION_TRACK], 21);
  EXPECT_LE(count[MOTION_TRACK], 100);
  int total = 0;
  for (int k = 0; k < 8; k++) total += count[k];
  EXPECT_EQ(total, STAR_COUNT);
}

// Every track's table starts at 0 and climbs: the angle along the circle grows with the
// years, by less than half a turn from one entry to the next (the rule takes the 16-bit
// difference of neighbours).
TEST(CatalogWalk, TrackTablesClimbFromZero) {
  std::vector<int32_t> r = walk(0);
  for (int n = 0; n < STAR_COUNT; n++) {
    const int16_t* rec = STAR_CATALOG + r[ZONE_COUNT + n];
    if (header_kind(rec[0]) != MOTION_TRACK) continue;
    const int16_t* table = rec + TRACK_TABLE_WORD;
    EXPECT_EQ(table[0], 0) << "HR " << STAR_HR[n];
    for (int j = 1; j < TRACK_TABLE_ENTRIES; j++)
      EXPECT_GT(table[j], table[j - 1]) << "HR " << STAR_HR[n] << " entry " << j;
  }
}

// Tracks for the fastest stars and for those whose approach or recession makes their sky
// motion speed up or slow down over the far years; ordinary stars keep a polynomial record.
TEST(KnownStars, TrackKinds) {
  struct {
    int hr;
    bool track;
  } cases[] = {
      {2491, true},   // Sirius, 1.3"/yr, among the fastest
      {5459, true},   // alpha Cen A, 3.7"/yr, passes the Sun within the far years
      {6212, true},   // zeta Her, -70 km/s: a polynomial misses by 17 degrees
      {7557, true},   // Altair, -26 km/s at 5 pc
      {1084, true},   // epsilon Eri, 3.3 pc
      {7957, true},   // eta Cep, -87 km/s
      {424, false},   // Polaris, 0.04"/yr
      {2326, false},  // Canopus, 0.03"/yr
  };
  for (const auto& c : cases) {
    int n = star_of_hr(c.hr);
    ASSERT_GE(n, 0) << "HR " << c.hr;
    EXPECT_EQ(header_kind(header_of_star(n)) == MOTION_TRACK, c.track) << "HR " << c.hr;
  }
}

TEST(KnownStars, ClassesFromTheCatalog) {
  struct {
    int hr;
    int magnitude, spectral;
  } cases[] = {
      {2491, 0, SPECTRAL_A},                       // Sirius, V -1.46
      {2326, 1, SPECTRAL_F},                       // Canopus, V -0.72
      {6134, 4, SPECTRAL_M},                       // Antares, V 0.96
      {681, MAGNITUDE_VARIABLE, SPECTRAL_M},       // Mira
      {7564, MAGNITUDE_VARIABLE, SPECTRAL_OTHER},  // Chi Cygni, type S
      {424, 7, SPECTRAL_F},                        // Polaris, V 2.02
  };
  for (const auto& c : cases) {
    int n = star_of_hr(c.hr);
    ASSERT_GE(n, 0) << "HR " << c.hr;
    int16_t h = header_of_star(n);
    EXPECT_EQ(header_magnitude(h), c.magnitude) << "HR " << c.hr;
    EXPECT_EQ(header_spectral(h), c.spectral) << "HR " << c.hr;
  }
  EXPECT_EQ(STAR_HR[SUN_STAR], 0);
}

TEST(KnownStars, EachHrOnce) {
  std::map<int, int> seen;
  for (int n = 0; n < STAR_COUNT; n++) {
    EXPECT_GT(STAR_HR[n], 0) << n;
    EXPECT_EQ(seen[STAR_HR[n]]++, 0) << "HR " << STAR_HR[n];
  }
}

struct source_row {
  double ra, dec;  // B1900 place, radians
  double pm;       // total proper motion, arcsec a year
};

// B1900 right ascension and declination and the proper motion of every star of the source
// catalog, by HR.
std::map<int, source_row> read_source() {
  std::map<int, source_row> out;
  std::ifstream in(std::string(ORB_DATA_SOURCE) + "/bsc5.dat");
  std::string l;
  while (std::getline(in, l)) {
    if (l.size() < 160 || l[60] == ' ') continue;
    auto num = [&](size_t first, size_t n) { return std::stod(l.substr(first - 1, n)); };
    double ra = (num(61, 2) + num(63, 2) / 60.0 + num(65, 4) / 3600.0) * 15.0;
    double dec = num(70, 2) + num(72, 2) / 60.0 + num(74, 2) / 3600.0;
    if (l[68] == '-') dec = -dec;
    out[std::stoi(l.substr(0, 4))] = {ra * PI / 180.0, dec * PI / 180.0,
                                      std::hypot(num(149, 6), num(155, 6))};
  }
  return out;
}

// The motion step at year 1900, turned to the equator by the sky pass's own ecliptic angle,
// against the B1900 place. The differences: quantisation (a binary-angle unit is 0.33',
// the rule's rounding adds up to one more), FK4 against FK5 (about 1"), the source's
// rounding (0.1 s, 1"), and for great-circle tracks the integer arcsine and arctangent
// (a few arcminutes, as the generator's report gives them).
TEST(KnownStars, PlacesOf1900MatchTheB1900Column) {
  std::map<int, source_row> ref = read_source();
  ASSERT_GT(ref.size(), size_t(STAR_COUNT));
  std::vector<int32_t> r = walk(0);
  MotionConstants k = compute_motion_constants(1900);
  double eps = CATALOG_ECLIPTIC_BAM * RADIANS_PER_BAM;
  double worst_rule = 0, worst_track = 0;
  for (int n = 0; n < STAR_COUNT; n++) {
    const int16_t* rec = STAR_CATALOG + r[ZONE_COUNT + n];
    bangle_t lon, lat;
    ASSERT_TRUE(motion_step(rec, k, &lon, &lat));
    double l = lon * RADIANS_PER_BAM, b = lat * RADIANS_PER_BAM;
    double x = std::cos(b) * std::cos(l), y = std::cos(b) * std::sin(l), z = std::sin(b);
    double ye = y * std::cos(eps) - z * std::sin(eps), ze = y * std::sin(eps) + z * std::cos(eps);
    const source_row& p = ref.at(STAR_HR[n]);
    double xr = std::cos(p.dec) * std::cos(p.ra), yr = std::cos(p.dec) * std::sin(p.ra),
           zr = std::sin(p.dec);
    double c = x * xr + ye * yr + ze * zr;
    double sep = std::acos(std::min(1.0, c)) * ARCMIN_PER_RADIAN;
    bool track = header_kind(rec[0]) == MOTION_TRACK;
    (track ? worst_track : worst_rule) = std::max(track ? worst_track : worst_rule, sep);
    EXPECT_LT(sep, track ? 6.0 : 1.0) << "HR " << STAR_HR[n] << " kind " << header_kind(rec[0]);
  }
  RecordProperty("worst_rule_arcmin", std::to_string(worst_rule));
  RecordProperty("worst_track_arcmin", std::to_string(worst_track));
}

// No star that the source gives a proper motion of over 3 mas a year is frozen: its record has
// a rate or an accel that is not zero, or a track whose table climbs.
TEST(KnownStars, EveryMovingStarMoves) {
  constexpr double MOVING_ARCSEC_PER_YEAR = 0.003;
  constexpr int32_t FIRST_RATE_WORD = 3;  // lon_rate or px_rate, after the header and the place
  std::map<int, source_row> ref = read_source();
  std::vector<int32_t> r = walk(0);
  int moving = 0;
  for (int n = 0; n < STAR_COUNT; n++) {
    const int16_t* rec = STAR_CATALOG + r[ZONE_COUNT + n];
    if (ref.at(STAR_HR[n]).pm <= MOVING_ARCSEC_PER_YEAR) continue;
    moving++;
    bool frozen = true;
    if (header_kind(rec[0]) == MOTION_TRACK) {
      frozen = rec[TRACK_TABLE_WORD + TRACK_TABLE_ENTRIES - 1] == rec[TRACK_TABLE_WORD];
    } else {
      for (int32_t w = FIRST_RATE_WORD; w < catalog_record_length(rec[0]); w++)
        frozen = frozen && rec[w] == 0;
    }
    EXPECT_FALSE(frozen) << "HR " << STAR_HR[n] << " kind " << header_kind(rec[0])
                         << ", proper motion " << ref.at(STAR_HR[n]).pm << "\"/yr";
  }
  EXPECT_GT(moving, STAR_COUNT / 2);
}

// Zone culling may skip a star (unzoned clear) only while the star keeps within
// ZONE_NEIGHBOURHOOD of its zone's test point: by its record's own motion, every 50 years of
// the years the main loop allows, in the catalog frame. The stars that move away are unzoned,
// among them those that zone culling hid in the middle of a chart far from 1900.
TEST(Zones, StarsThatMaySkipStayNearTheirTestPoint) {
  constexpr int32_t STEP_YEARS = 50;
  constexpr int32_t YEARS = 100000;
  std::vector<MotionConstants> ks;
  for (int32_t y = -YEARS; y <= YEARS; y += STEP_YEARS) ks.push_back(compute_motion_constants(y));
  std::vector<int32_t> r = walk(0);
  int unzoned = 0;
  for (int n = 0; n < STAR_COUNT; n++) {
    const int16_t* rec = STAR_CATALOG + r[ZONE_COUNT + n];
    if (rec[0] & HEADER_UNZONED) {
      unzoned++;
      continue;
    }
    const int16_t* point = STAR_CATALOG + header_zone(rec[0]) * RECORD_WORDS;
    double p[3], s[3];
    direction(point[1], point[2], p);
    double farthest = 0;
    int32_t farthest_year = 0;
    for (const MotionConstants& k : ks) {
      bangle_t lon, lat;
      motion_step(rec, k, &lon, &lat);
      direction(lon, lat, s);
      double d =
          std::acos(std::min(1.0, s[0] * p[0] + s[1] * p[1] + s[2] * p[2])) / RADIANS_PER_BAM;
      if (d > farthest) farthest = d, farthest_year = k.year;
    }
    EXPECT_LE(farthest, ZONE_NEIGHBOURHOOD) << "HR " << STAR_HR[n] << " in year " << farthest_year;
  }
  // Arcturus, alpha Cen A and B, epsilon Ind, HR 1008, omicron2 Eri.
  for (int hr : {5340, 5459, 5460, 8387, 1008, 1325})
    EXPECT_TRUE(header_of_star(star_of_hr(hr)) & HEADER_UNZONED) << "HR " << hr;
  // The bit stays the exception: zone culling still skips most stars of a hidden zone.
  EXPECT_LT(unzoned, STAR_COUNT / 8);
}

// A star's zone is that of the nearest test point (within a degree of a tie).
TEST(KnownStars, ZoneOfTheNearestTestPoint) {
  std::vector<int32_t> r = walk(0);
  MotionConstants k = compute_motion_constants(1900);
  for (int n = 0; n < STAR_COUNT; n++) {
    const int16_t* rec = STAR_CATALOG + r[ZONE_COUNT + n];
    bangle_t lon, lat;
    motion_step(rec, k, &lon, &lat);
    double s[3];
    direction(lon, lat, s);
    double best = 1e9, own = 0;
    for (int z = 0; z < ZONE_COUNT; z++) {
      double t[3];
      direction(STAR_CATALOG[z * RECORD_WORDS + 1], STAR_CATALOG[z * RECORD_WORDS + 2], t);
      double d = std::acos(std::min(1.0, s[0] * t[0] + s[1] * t[1] + s[2] * t[2]));
      best = std::min(best, d);
      if (z == header_zone(rec[0])) own = d;
    }
    EXPECT_LT(own - best, PI / 180.0) << "HR " << STAR_HR[n];
  }
}

}  // namespace
