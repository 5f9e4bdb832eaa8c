// The date-time text: the examples of its reading rules, and texts whose month, minute, field
// length or year fall outside what the original could hold.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/date_time.h"

namespace {

constexpr int32_t UNTOUCHED = -20811;  // the minute start-up holds before the text is read

struct Case {
  const char* text;
  int32_t year, minute;
};

void expect_cases(const Case* cases, int n) {
  for (int i = 0; i < n; ++i) {
    int32_t minute = UNTOUCHED;
    EXPECT_EQ(parse_date_time(cases[i].text, &minute), cases[i].year)
        << "«" << cases[i].text << "»";
    EXPECT_EQ(minute, cases[i].minute) << "«" << cases[i].text << "»";
  }
}

TEST(ParseDateTime, ReadingRules) {
  const Case cases[] = {
      {"1993", 1993, 0},
      {"1993 5 10", 1993, 185760},
      {"1993,5,10,21,30", 1993, 187050},
      {"-500 3 21 12", -500, 114480},
      {"- 500 3 21 12", -500, 114480},  // the blank after the sign is a separator
      {"2000 12 31 23 59", 2000, 525599},
      {"1993/5/10", 1993, 0},                // the slash ends the reading after the year
      {"12.7 3", 12, 84960},                 // truncated, not rounded: 1 March of year 12
      {"1993 5 10 21 30 45", 1993, 187050},  // a sixth number is ignored
      {"--5", 5, 0},                         // the sign, then a field of -5
      {"  ,,1993  ,5", 1993, 120 * 1440},
      {"1993 2 30", 1993, (59 + 1) * 1440},  // 30 February is 2 March
      {"1993 5 10 21:30", 1993, 187020},     // the colon ends the reading: minute 0
      {"  ", -1, UNTOUCHED},
      {"", -1, UNTOUCHED},
      {"abc", 0, UNTOUCHED},
      {"\t1993", 0, UNTOUCHED},  // a tab is not a blank
      {"-", 0, UNTOUCHED},
  };
  expect_cases(cases, sizeof cases / sizeof cases[0]);
}

TEST(ParseDateTime, WhatLiesBeyondTheYearIsCarriedIntoIt) {
  const Case cases[] = {
      {"2000 13 1", 2001, 0},  // month 13: January of the next year, as the table's end gives
      {"2000 0 1", 1999, 334 * 1440},  // month 0: December of the year before
      {"2000 -11 1", 1999, 0},
      {"2000 25 2", 2002, 1440},
      {"2000 12 31 23 60", 2001, 0},
      {"2000 1 1000", 2002, 269 * 1440},  // day 1000
      {"2000 1 1500000", 6109, 308160},   // day 1,500,000: past the 32-bit minute
      {"2000 1 1 -1", 1999, 525600 - 60},
      {"-5 1 0", -6, 525600 - 1440},
  };
  expect_cases(cases, sizeof cases / sizeof cases[0]);
}

TEST(ParseDateTime, LongFieldsAndHugeNumbers) {
  const Case cases[] = {
      {"0000000000000001993 5", 1993, 120 * 1440},   // 19 characters: read whole
      {"00000000000000000001993 5", 0, 120 * 1440},  // the characters after the 19th are dropped
      {"99999999999", INT32_MIN, 0},                 // beyond 32 bits: the x87 integer indefinite
      {"-99999999999", INT32_MAX, 0},                // minus the indefinite: held at the 32-bit end
  };
  expect_cases(cases, sizeof cases / sizeof cases[0]);

  // A minute field beyond 32 bits reads as the indefinite, -2147483648 minutes, carried back
  // from 10 May 21:00 of 1993 by a floor division.
  int32_t minute = UNTOUCHED;
  const int64_t total = int64_t{129 * 1440 + 21 * 60} + INT32_MIN;
  const int64_t years = (total - 525599) / 525600;  // floor, for a negative total
  EXPECT_EQ(parse_date_time("1993 5 10 21 30000000000000000000000000000000000", &minute),
            1993 + years);
  EXPECT_EQ(minute, total - years * 525600);
}

}  // namespace
