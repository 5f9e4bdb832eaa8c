// The date-time text of the command line: up to five numbers, year, month, day, hour and
// minute, separated by blanks or commas.
//
// Called by start-up for the second positional argument.
#pragma once

#include <cstdint>

// Reads text and returns the year; stores the minute of the year through minute_of_year when
// at least one number was read. A text without any number stores nothing and returns 0, an
// empty or blank text stores nothing and returns -1.
//   Fields: after blanks and an optional "-" (the year's sign), each field is a run of digits,
//   "-" and "." read as a decimal number and truncated toward zero; blanks and commas separate
//   them, anything else ends the reading. Missing fields are 2000, 1, 1, 0, 0.
//   Result: (DAYS_BEFORE_MONTH[month - 1] + day - 1) * 1440 + hour * 60 + minute, and the year
//   with its sign, for every date in its year.
// Notes:
//   1. Fields are not range-checked; they add up (30 February is 2 March), and whatever lies
//      beyond the year is carried into it: months beyond 1..12 by whole years of 12 months,
//      minutes beyond 0..525599 by whole years of 525600 (a floor division). The minute stored
//      is always 0..525599.
//   2. The arithmetic is 64-bit; a year beyond the 32-bit range is held at its end.
//   3. A field keeps its first 19 characters (the original's 20-byte buffer); the rest of its
//      run is passed over.
int32_t parse_date_time(const char* text, int32_t* minute_of_year);

// parse_date_time in a calendar of control/program_state.h: CALENDAR_365 is parse_date_time;
// in CALENDAR_GREGORIAN the days before the month are those of the year read (so "2024 2 29"
// is 29 February, "2023 2 29" 1 March) and the minute is carried into years of their own
// lengths, 0..527039 in a leap year.
int32_t parse_date_time_in(const char* text, int32_t* minute_of_year, int32_t calendar);

// The fields of a date-time text as parse_date_time reads them, for the notes on a text it
// reads in a way a person may not expect (control/argument_notes.cpp).
enum DateTimeField { DATE_YEAR, DATE_MONTH, DATE_DAY, DATE_HOUR, DATE_MINUTE, DATE_FIELDS };
struct DateTimeFields {
  int32_t count;               // fields read, 0..DATE_FIELDS; -1 for an empty or blank text
  int32_t field[DATE_FIELDS];  // each field's value (the year without its sign), or its default
  bool whole[DATE_FIELDS];     // the field's text was digits, a "-" before them at most
  bool negative;               // the year's sign was read
  bool cut;                    // the reading ended at a character other than the text's end
                               // (a "/", a letter, a tab, a sixth field)
};
DateTimeFields read_date_time_fields(const char* text);
