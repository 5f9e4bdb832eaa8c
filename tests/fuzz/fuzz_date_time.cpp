// Fuzz target: parse_date_time on any text, in both calendars.
//
// Rules: a text that holds a number stores a minute of the year in 0..525599 (in the
// Gregorian calendar 0..527039 in a leap year); one that holds none leaves the minute as it
// was and returns 0, or -1 when it is empty or blank; both calendars read the same year
// from a text that holds at most a year and a month.
#include <string>

#include "control/state/calendar.h"
#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "tests/fuzz/fuzz_input.h"
#include "ui/date_time.h"

constexpr int32_t UNTOUCHED = -20811;  // the start-up's minute before the text is read

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_words(data, size, 1)[0];  // up to the first 0 byte
  int32_t minute = UNTOUCHED;
  const int32_t year = parse_date_time(text.c_str(), &minute);
  if (minute == UNTOUCHED) {
    const size_t first = text.find_first_not_of(' ');
    FUZZ_REQUIRE(year == (first == std::string::npos ? -1 : 0));
  } else {
    FUZZ_REQUIRE(minute >= 0 && minute < MINUTES_PER_YEAR);
  }
  int32_t gregorian = UNTOUCHED;
  const int32_t g_year = parse_date_time_in(text.c_str(), &gregorian, CALENDAR_GREGORIAN);
  if (gregorian == UNTOUCHED) {
    FUZZ_REQUIRE(g_year == year && minute == UNTOUCHED);
  } else {
    // A year held at the end of the 32-bit range no longer says whether it leaps.
    const bool held = g_year == INT32_MAX || g_year == INT32_MIN;
    FUZZ_REQUIRE(gregorian >= 0 &&
                 gregorian < (held ? MINUTES_PER_LEAP_YEAR : gregorian_year_minutes(g_year)));
  }
  return 0;
}
