// Fuzz target: parse_date_time on any text.
//
// Rules: a text that holds a number stores a minute of the year in 0..525599; one that holds
// none leaves the minute as it was and returns 0, or -1 when it is empty or blank.
#include <string>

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
  return 0;
}
