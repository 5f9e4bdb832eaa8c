// The program under random and long input: the random-click soak, and continuous runs over the
// whole year range. Run in both builds (the sanitizer build catches what a wrong index or an
// overflow does); the rules of the state are checked after every time step.
//
// The soak's length: ORB_SOAK_EVENTS changes in all (20000 unless set), e.g. the full soak
//   ORB_SOAK_EVENTS=100000 build-sanitize/soak_test --gtest_filter='Soak.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "control/state/program_state.h"
#include "data/sky_tables.h"
#include "platform/machine_io.h"
#include "tests/soak/soak_host.h"

namespace {

constexpr int64_t SOAK_EVENTS_DEFAULT = 20000;

int64_t soak_events() {
  const char* v = std::getenv("ORB_SOAK_EVENTS");
  const long long n = v ? std::atoll(v) : 0;
  return n > 0 ? n : SOAK_EVENTS_DEFAULT;
}

// Start states for the rounds of the soak: every mode, with grid, lines and trace in turn,
// minute and year steps, dates at the ends of the year range.
struct Start {
  const char* words[5];
};
const Start STARTS[] = {
    {{"66", "1993 5 10 21 30", "5"}},                // planisphere 1, lines
    {{"-1", "2000 12 31 23 59", "99"}},              // planisphere 2, everything on
    {{"16", "-100000 1 1", "90000"}},                // chart 1, grid, 90000-year steps
    {{"337", "100000 6 1 12", "1000", "0", "-90"}},  // chart 2, grid, lines, trace
    {{"82", "1 1 1", "1", "-90", "359"}},            // planisphere 1 at the south pole
    {{"256", "-4000", "100", "180", "90"}},          // chart 1 with trace, at the north pole
};
constexpr int STARTS_COUNT = sizeof STARTS / sizeof STARTS[0];

TEST(Soak, RandomEventsKeepTheRules) {
  const int64_t total = soak_events();
  int64_t events = 0, frames = 0, checks = 0, longest = 0, runs = 0;
  // The rounds take the start states in turn; a run that the random clicks end through the
  // quit row's OK is followed by the next one, until the events are spent.
  for (int round = 0; events < total; ++round, ++runs) {
    const Start& start = STARTS[round % STARTS_COUNT];
    int words = 0;
    while (words < 5 && start.words[words]) ++words;
    soak_reset(0x9E3779B9u * static_cast<uint32_t>(round + 1), total - events);
    ASSERT_EQ(soak_run(words, start.words), 0);
    ASSERT_EQ(soak_host.violations, 0) << "round " << round << ": " << soak_host.first_violation;
    events += soak_host.events, frames += soak_host.frames, checks += soak_host.checks;
    if (soak_host.longest_run > longest) longest = soak_host.longest_run;
  }
  std::printf("soak: %lld events in %lld runs, %lld frames, %lld checks, longest run %lld frames\n",
              static_cast<long long>(events), static_cast<long long>(runs),
              static_cast<long long>(frames), static_cast<long long>(checks),
              static_cast<long long>(longest));
  EXPECT_GT(frames, events / 20) << "the soak hardly draws";
  EXPECT_GT(longest, 20) << "no continuous run";
}

// Fast forward (x 97..123 of row 9) for pages pages, a click to stop, fast backward as long.
constexpr int FAST_FORWARD_X = 110, FAST_BACKWARD_X = 10, STEP_ROW_Y = 136;
constexpr int SKY_X = 400, SKY_Y = 300;
void run_there_and_back(int pages) {
  soak_script_click(FAST_FORWARD_X, STEP_ROW_Y, MOUSE_LEFT);
  soak_script_pause(pages);
  soak_script_click(SKY_X, SKY_Y, MOUSE_LEFT);  // stops the run, does nothing else
  soak_script_click(FAST_BACKWARD_X, STEP_ROW_Y, MOUSE_LEFT);
  soak_script_pause(pages);
  soak_script_click(SKY_X, SKY_Y, MOUSE_LEFT);
}

// The years of the pages shown from the first wait on: each
// step from the one before by step years, held to -100000..100000.
void expect_years_step(int32_t from_year, int32_t step, int pages) {
  const std::vector<int32_t>& y = soak_host.years_shown;
  ASSERT_GE(y.size(), static_cast<size_t>(2 * pages));
  int32_t want = from_year;
  size_t i = 0;
  for (int dir : {+1, -1}) {
    while (i < y.size() && y[i] == want) ++i;  // pages around the stop and start clicks
    for (int k = 0; k < pages && i < y.size(); ++k, ++i) {
      int64_t next = int64_t{want} + dir * step;
      want = static_cast<int32_t>(next > YEAR_LIMIT    ? YEAR_LIMIT
                                  : next < -YEAR_LIMIT ? -YEAR_LIMIT
                                                       : next);
      if (y[i] != want) {
        ADD_FAILURE() << "page " << i << " shows year " << y[i] << ", want " << want;
        return;
      }
    }
  }
}

// The whole year range in both families: the largest year step the menus give (90000
// years), and a step of 500 years, which shows about every 500th year on the way.
TEST(YearRange, ContinuousRunsOverTheWholeRangeForwardAndBack) {
  struct Case {
    const char* flags;
    const char* step;
    int32_t step_years;
    int pages;
  };
  for (const Case& c : {Case{"82", "90000", 90000, 6}, Case{"337", "90000", 90000, 6},
                        Case{"82", "500", 500, 420}, Case{"337", "500", 500, 420}}) {
    soak_reset(1, 0);
    soak_host.log_years = true;
    run_there_and_back(c.pages);
    const char* words[] = {c.flags, "-100000 3 21 12", c.step};
    ASSERT_EQ(soak_run(3, words), 0);
    EXPECT_EQ(soak_host.violations, 0)
        << c.flags << " " << c.step << ": " << soak_host.first_violation;
    expect_years_step(-YEAR_LIMIT, c.step_years, c.pages);
    EXPECT_EQ(program_state.year, -YEAR_LIMIT) << "back at the start of the range";
  }
}

// The largest step the command line allows (2147483647: 2137483647 years) and the smallest
// (-2147483648 minutes) are held to the year range and the year, frame after frame.
TEST(YearRange, StepsBeyondTheMenusStayInRange) {
  for (const char* step : {"2147483647", "-2147483648", "1e300", "99"}) {
    soak_reset(1, 0);
    run_there_and_back(8);
    const char* words[] = {"0", "0 1 1", step};
    ASSERT_EQ(soak_run(3, words), 0);
    EXPECT_EQ(soak_host.violations, 0) << step << ": " << soak_host.first_violation;
    EXPECT_GE(soak_host.frames, 16) << step;
  }
}

}  // namespace
