// The MS-DOS date and time (interrupt 21h functions 2Ah and 2Ch), from the host's local clock.
//
// Called by start-up when no date-time argument is given.
#pragma once

#include <cstdint>

struct DosDate {
  uint16_t year;        // 1980..2099 on DOS; here the host's year as it is
  uint8_t month;        // 1..12
  uint8_t day;          // 1..31
  uint8_t day_of_week;  // 0 Sunday .. 6 Saturday
};
struct DosTime {
  uint8_t hour;        // 0..23
  uint8_t minute;      // 0..59
  uint8_t second;      // 0..59
  uint8_t hundredths;  // 0..99
};

// Today's date and the time now, in the host's local time zone.
void dos_get_date(DosDate* date);
void dos_get_time(DosTime* time);
