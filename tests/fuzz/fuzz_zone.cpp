// Fuzz target: the time-zone readers on any bytes (a TZif file, a POSIX TZ rule, a UTC offset,
// zone1970.tab's text) and the zone's offsets and civil times once one is read.
//
// Rules: no reader reads outside its bytes (the sanitizers watch); a TZif file read holds at
// most ZONE_CHANGES_MAX changes, in increasing order; every offset of a zone read, at any
// time, lies within ZONE_OFFSET_LIMIT; a civil time's UT lies within that limit of it; an
// offset read is at most UTC_OFFSET_MAX_MINUTES; a longitude read lies in -180..180.
#include <string>

#include "platform/host/text/zone_text.h"
#include "platform/time_zone.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

TimeZone zone;  // large: not on the stack

int64_t magnitude(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (read_tzif(data, size, &zone)) {
    FUZZ_REQUIRE(zone.changes >= 0 && zone.changes <= ZONE_CHANGES_MAX);
    for (int32_t i = 1; i < zone.changes; ++i)
      FUZZ_REQUIRE(zone.change_at[i] > zone.change_at[i - 1]);
    // Times across the changes and the far years of the rule (about +-100000 years).
    const int64_t times[] = {INT64_C(-3200000000000), INT64_C(-2000000000), 0,
                             INT64_C(1719864000),     INT64_C(4102444800),  INT64_C(3100000000000)};
    for (int64_t t : times) {
      FUZZ_REQUIRE(magnitude(zone_offset_at(zone, t)) < ZONE_OFFSET_LIMIT);
      FUZZ_REQUIRE(magnitude(zone_ut_of_local(zone, t) - t) < ZONE_OFFSET_LIMIT);
    }
    for (int32_t i = 0; i < zone.changes && i < 64; ++i) {
      const int64_t t = zone.change_at[i];
      FUZZ_REQUIRE(magnitude(zone_offset_at(zone, t)) < ZONE_OFFSET_LIMIT);
      FUZZ_REQUIRE(magnitude(zone_ut_of_local(zone, t) - t) < ZONE_OFFSET_LIMIT);
    }
  }
  ZoneRule rule;
  const char* text = reinterpret_cast<const char*>(data);
  if (read_posix_rule(text, size, &rule)) {
    FUZZ_REQUIRE(magnitude(rule.standard) < ZONE_OFFSET_LIMIT);
    zone = TimeZone{};
    zone.has_rule = true;
    zone.rule = rule;
    for (int64_t t : {INT64_C(-3200000000000), INT64_C(0), INT64_C(3100000000000)})
      FUZZ_REQUIRE(magnitude(zone_offset_at(zone, t)) < ZONE_OFFSET_LIMIT);
  }
  const std::vector<std::string> words = fuzz_words(data, size, 2);
  int32_t seconds;
  if (read_utc_offset(words[0].c_str(), &seconds))
    FUZZ_REQUIRE(magnitude(seconds) <= UTC_OFFSET_MAX_MINUTES * 60);
  double lon;
  if (words.size() > 1 &&
      zone1970_longitude(words[1].data(), words[1].size(), words[0].c_str(), &lon))
    FUZZ_REQUIRE(lon >= -180.0 && lon <= 180.0);
  return 0;
}
