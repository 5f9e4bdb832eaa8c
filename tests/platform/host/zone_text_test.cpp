// Time zones as the host reads them and the program evaluates them: UTC offsets as a person
// writes them, POSIX TZ rules, the system's TZif files (Debian's tzdata) with their changes
// and the rule beyond them, zone1970.tab's longitudes, and TZif files cut short or spoilt
// byte by byte. The expected offsets are those Python's zoneinfo gives for the same files.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/text/zone_text.h"
#include "platform/time_zone.h"

namespace {

const std::string ZONEINFO = "/usr/share/zoneinfo/";

std::vector<uint8_t> file_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

TimeZone& zone_named(const std::string& name) {
  static TimeZone z;
  const std::vector<uint8_t> b = file_bytes(ZONEINFO + name);
  EXPECT_TRUE(read_tzif(b.data(), b.size(), &z)) << name;
  return z;
}

// UT seconds of a Gregorian date and time (days from 1970 by the civil-from-days count).
int64_t ut(int64_t y, int m, int d, int h, int mi = 0) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
  return days * 86400 + h * 3600 + mi * 60;
}

TEST(ZoneText, UtcOffsets) {
  struct Case {
    const char* text;
    bool ok;
    int32_t seconds;
  } cases[] = {
      {"+09:00", true, 32400}, {"-05", true, -18000}, {"+0530", true, 19800},
      {"+5:45", true, 20700},  {"-00:00", true, 0},   {"+18:00", true, 64800},
      {"+18:01", false, 0},    {"+09:60", false, 0},  {"09:00", false, 0},
      {"+", false, 0},         {"+09:", false, 0},    {"+530", false, 0},
      {"+09:00 ", false, 0},   {"+123", false, 0},    {"+09:0", false, 0},
      {"UTC", false, 0},       {"", false, 0},        {"+\xff", false, 0},
  };
  for (const Case& c : cases) {
    int32_t s = 12345;
    EXPECT_EQ(read_utc_offset(c.text, &s), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(s, c.seconds) << c.text;
    }
  }
}

TEST(ZoneText, PosixRules) {
  ZoneRule r;
  const std::string berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
  ASSERT_TRUE(read_posix_rule(berlin.data(), berlin.size(), &r));
  EXPECT_EQ(r.standard, 3600);
  EXPECT_TRUE(r.summer);
  EXPECT_EQ(r.daylight, 7200);
  EXPECT_EQ(r.start.month, 3);
  EXPECT_EQ(r.start.week, 5);
  EXPECT_EQ(r.start.seconds, 7200);
  EXPECT_EQ(r.end.seconds, 10800);
  const std::string tokyo = "<+09>-9";
  ASSERT_TRUE(read_posix_rule(tokyo.data(), tokyo.size(), &r));
  EXPECT_EQ(r.standard, 32400);
  EXPECT_FALSE(r.summer);
  const std::string fine[] = {"EST5EDT,M3.2.0,M11.1.0", "IST-1GMT0,M10.5.0,M3.5.0/1",
                              "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", "XXX3YYY,J60/25,300/-167"};
  for (const std::string& t : fine) EXPECT_TRUE(read_posix_rule(t.data(), t.size(), &r)) << t;
  const std::string bad[] = {"",
                             "CET",
                             "CE-1",
                             "CET-1CEST",
                             "CET-25",
                             "CET-1CEST,M3.5.0",
                             "CET-1CEST,M13.5.0,M10.5.0",
                             "CET-1CEST,M3.6.0,M10.5.0",
                             "CET-1CEST,M3.5.7,M10.5.0",
                             "CET-1CEST,J0,J365",
                             "CET-1CEST,366,0",
                             "CET-1CEST,1/168,2",
                             "<+09-9",
                             "CET-1:60",
                             "CET-1 ",
                             "CET-1CEST,M3.5.0,M10.5.0,x"};
  for (const std::string& t : bad) EXPECT_FALSE(read_posix_rule(t.data(), t.size(), &r)) << t;
}

TEST(ZoneText, OffsetsOfTheSystemsZones) {
  struct Case {
    const char* zone;
    int64_t at;
    int32_t offset;
  } cases[] = {
      {"Europe/Berlin", ut(2024, 7, 1, 20), 7200},  // 22:00 CEST
      {"Europe/Berlin", ut(2024, 1, 15, 12), 3600},
      {"Europe/Berlin", ut(2024, 3, 31, 0, 59), 3600},  // summer time from 01:00 UT
      {"Europe/Berlin", ut(2024, 3, 31, 1, 0), 7200},
      {"Europe/Berlin", ut(2024, 10, 27, 0, 59), 7200},
      {"Europe/Berlin", ut(2024, 10, 27, 1, 0), 3600},
      {"Europe/Berlin", ut(2100, 3, 28, 0, 59), 3600},  // the rule, past the table
      {"Europe/Berlin", ut(2100, 3, 28, 1, 0), 7200},
      {"Europe/Berlin", ut(2100, 10, 31, 0, 59), 7200},
      {"Europe/Berlin", ut(2100, 10, 31, 1, 0), 3600},
      {"Europe/Berlin", ut(1890, 6, 1, 0), 3208},  // Berlin's local mean time, 0:53:28
      {"Australia/Sydney", ut(2024, 7, 1, 0), 36000},
      {"Australia/Sydney", ut(2025, 1, 1, 0), 39600},
      {"Australia/Sydney", ut(2099, 12, 1, 0), 39600},  // summer over the turn of the year
      {"Australia/Sydney", ut(2099, 6, 1, 0), 36000},
      {"America/New_York", ut(2024, 7, 4, 16), -14400},
      {"America/New_York", ut(2024, 12, 25, 16), -18000},
      {"America/New_York", ut(2080, 7, 4, 16), -14400},
      {"Asia/Tokyo", ut(2024, 1, 1, 0), 32400},
      {"Europe/Dublin", ut(2024, 1, 1, 0), 0},  // its "negative summer time" in winter
      {"Europe/Dublin", ut(2024, 7, 1, 0), 3600},
      {"Europe/Dublin", ut(2090, 1, 1, 0), 0},
      {"Europe/Dublin", ut(2090, 7, 1, 0), 3600},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zone_offset_at(zone_named(c.zone), c.at), c.offset) << c.zone << " at " << c.at;
  // Far years: the rule holds in every year after the table.
  const TimeZone& berlin = zone_named("Europe/Berlin");
  EXPECT_EQ(zone_offset_at(berlin, ut(100000, 7, 1, 12)), 7200);
  EXPECT_EQ(zone_offset_at(berlin, ut(100000, 1, 1, 12)), 3600);
  EXPECT_EQ(zone_offset_at(berlin, ut(-100000, 7, 1, 12)), 3208);
}

TEST(ZoneText, CivilTimeToUt) {
  const TimeZone& berlin = zone_named("Europe/Berlin");
  // Berlin 22:00 CEST on 1 July 2024 is 20:00 UT.
  EXPECT_EQ(zone_ut_of_local(berlin, ut(2024, 7, 1, 22)), ut(2024, 7, 1, 20));
  EXPECT_EQ(zone_ut_of_local(berlin, ut(2024, 1, 1, 0, 30)), ut(2023, 12, 31, 23, 30));
  // 02:30 on 31 March 2024 does not occur: read under the offset before, 01:30 UT.
  EXPECT_EQ(zone_ut_of_local(berlin, ut(2024, 3, 31, 2, 30)), ut(2024, 3, 31, 1, 30));
  // 02:30 on 27 October 2024 occurs twice: the first, in summer time, 00:30 UT.
  EXPECT_EQ(zone_ut_of_local(berlin, ut(2024, 10, 27, 2, 30)), ut(2024, 10, 27, 0, 30));
  EXPECT_EQ(zone_ut_of_local(berlin, ut(2024, 10, 27, 3, 30)), ut(2024, 10, 27, 2, 30));
  const TimeZone& sydney = zone_named("Australia/Sydney");
  EXPECT_EQ(zone_ut_of_local(sydney, ut(2025, 1, 1, 21)), ut(2025, 1, 1, 10));
}

TEST(ZoneText, Zone1970Longitudes) {
  const std::vector<uint8_t> b = file_bytes(ZONEINFO + "zone1970.tab");
  const char* tab = reinterpret_cast<const char*>(b.data());
  double lon = 0;
  ASSERT_TRUE(zone1970_longitude(tab, b.size(), "Europe/Berlin", &lon));
  EXPECT_NEAR(lon, 13 + 22 / 60.0, 1e-9);  // +5230+01322
  ASSERT_TRUE(zone1970_longitude(tab, b.size(), "America/New_York", &lon));
  EXPECT_NEAR(lon, -(74 + 0 / 60.0 + 23 / 3600.0), 1e-9);  // +404251-0740023
  EXPECT_FALSE(zone1970_longitude(tab, b.size(), "Europe/Berli", &lon));
  EXPECT_FALSE(zone1970_longitude(tab, b.size(), "UTC", &lon));
  const std::string own = "# x\nXX\t+0000+18100\tA/B\nXX\t+00-0010\tC/D\nXX\t-1000+00100\tE/F\n";
  EXPECT_FALSE(zone1970_longitude(own.data(), own.size(), "A/B", &lon));  // 181 degrees
  EXPECT_FALSE(zone1970_longitude(own.data(), own.size(), "C/D", &lon));
  ASSERT_TRUE(zone1970_longitude(own.data(), own.size() - 1, "E/F", &lon));  // no last newline
  EXPECT_DOUBLE_EQ(lon, 1.0);
}

// Every cut of a real file and every byte of its headers and footer spoilt: each is read or
// refused, never read outside its bytes (the sanitizers watch), and what is read stays within
// the table's bounds.
TEST(ZoneText, HostileTzifFilesAreReadOrRefused) {
  const std::vector<uint8_t> good = file_bytes(ZONEINFO + "Europe/Berlin");
  ASSERT_GT(good.size(), 1000u);
  static TimeZone z;
  ASSERT_TRUE(read_tzif(good.data(), good.size(), &z));
  EXPECT_TRUE(z.has_rule);
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_FALSE(read_tzif(cut.data(), cut.size(), &z)) << "cut at " << n;
  }
  uint32_t seed = 99;
  int read = 0;
  for (int k = 0; k < 20000; ++k) {
    std::vector<uint8_t> b = good;
    for (int j = 0; j < 3; ++j) {
      seed = seed * 1664525u + 1013904223u;
      b[(seed >> 8) % b.size()] = static_cast<uint8_t>(seed >> 3);
    }
    if (!read_tzif(b.data(), b.size(), &z)) continue;
    ++read;
    ASSERT_GE(z.changes, 0);
    ASSERT_LE(z.changes, ZONE_CHANGES_MAX);
    const int32_t off = zone_offset_at(z, (seed % 2000000) * int64_t{1000000} - 1000000000000);
    ASSERT_LT(off < 0 ? -off : off, ZONE_OFFSET_LIMIT);
  }
  EXPECT_GT(read, 0);
  // Counts that promise more than the file holds, and the largest counts of all.
  std::vector<uint8_t> big = good;
  for (int i = 20; i < 44; ++i) big[static_cast<size_t>(i)] = 0xFF;
  EXPECT_FALSE(read_tzif(big.data(), big.size(), &z));
  EXPECT_FALSE(read_tzif(nullptr, 0, &z));
}

}  // namespace
