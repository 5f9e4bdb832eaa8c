// The DOS date and time from the host's local clock.
#include "platform/dos_clock.h"

#include <sys/time.h>
#include <ctime>

constexpr int TM_YEAR_BASE = 1900;  // struct tm counts years from 1900
constexpr int TM_MONTH_BASE = 1;    // and months from 0
constexpr long MICROSECONDS_PER_HUNDREDTH = 10000;

void dos_get_date(DosDate* date) {
  std::time_t now = std::time(nullptr);
  std::tm local;
  localtime_r(&now, &local);
  date->year = static_cast<uint16_t>(local.tm_year + TM_YEAR_BASE);
  date->month = static_cast<uint8_t>(local.tm_mon + TM_MONTH_BASE);
  date->day = static_cast<uint8_t>(local.tm_mday);
  date->day_of_week = static_cast<uint8_t>(local.tm_wday);
}

void dos_get_time(DosTime* time) {
  timeval now;
  gettimeofday(&now, nullptr);
  std::time_t seconds = now.tv_sec;
  std::tm local;
  localtime_r(&seconds, &local);
  time->hour = static_cast<uint8_t>(local.tm_hour);
  time->minute = static_cast<uint8_t>(local.tm_min);
  time->second =
      static_cast<uint8_t>(local.tm_sec > 59 ? 59 : local.tm_sec);  // a leap second reads 59
  time->hundredths = static_cast<uint8_t>(now.tv_usec / MICROSECONDS_PER_HUNDREDTH);
}
