// Fuzz target: program_find_by_name on any text, in the state of a star chart and of a
// planisphere.
//
// Rules: the result is one of FindResult's; its text is one line, ended within FIND_TEXT_MAX;
// suggestions come only with FIND_UNKNOWN, at most FIND_SUGGESTIONS_MAX, each non-empty; a
// found target is a star or the Sun of the catalog and its centre lies in the state's ranges
// (chart_ra and view_azimuth 0..65535, chart_dec -16384..16384); text of more than
// FIND_NAME_MAX bytes is no name.
#include <cstring>
#include <string>

#include "control/state/program_state.h"
#include "data/catalog_format.h"
#include "data/display_flags.h"
#include "platform/program.h"
#include "sky/angle.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_words(data, size, 1)[0];  // up to the first 0 byte
  for (const int32_t flags : {MODE_CHART_1, MODE_PLANISPHERE_1}) {
    program_state = ProgramState{};
    program_state.year = 1993;
    program_state.display_flags = flags;
    program_state.latitude = 35 * 182;
    static FoundTarget f;
    program_find_by_name(text.c_str(), &f);
    FUZZ_REQUIRE(f.result <= FIND_NOT_IN_THIS_SKY);
    const void* end = std::memchr(f.text, 0, sizeof f.text);
    FUZZ_REQUIRE(end != nullptr && end != f.text);
    FUZZ_REQUIRE(std::strchr(f.text, '\n') == nullptr);
    FUZZ_REQUIRE(f.suggestion_count >= 0 && f.suggestion_count <= FIND_SUGGESTIONS_MAX);
    FUZZ_REQUIRE(f.result == FIND_UNKNOWN || f.suggestion_count == 0);
    for (int32_t i = 0; i < f.suggestion_count; ++i) FUZZ_REQUIRE(f.suggestions[i][0] != 0);
    if (text.size() > size_t(FIND_NAME_MAX)) FUZZ_REQUIRE(f.result == FIND_NOT_A_NAME);
    if (f.result != FIND_FOUND) continue;
    FUZZ_REQUIRE(f.place.star >= 0 && f.place.star <= SUN_STAR);
    FUZZ_REQUIRE(f.planisphere == is_planisphere(flags));
    FUZZ_REQUIRE(f.chart_ra >= 0 && f.chart_ra < FULL_TURN);
    FUZZ_REQUIRE(f.chart_dec >= -QUARTER_TURN && f.chart_dec <= QUARTER_TURN);
    FUZZ_REQUIRE(f.view_azimuth >= 0 && f.view_azimuth < FULL_TURN);
  }
  return 0;
}
