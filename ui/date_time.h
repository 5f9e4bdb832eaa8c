// The date-time text of the command line: up to five numbers, year, month, day, hour and
// minute, separated by blanks or commas.
//
// Called by start-up for the second positional argument.
#pragma once

#include <cstdint>

// Reads text and returns the year; stores the minute of the year through minute_of_year when
// at least one number was read. A text without any number stores nothing and returns 0, an
// empty or blank text stores nothing and returns -1.
int32_t parse_date_time(const char* text, int32_t* minute_of_year);
