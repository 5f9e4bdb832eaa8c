// The offsets of a time zone (see platform/time_zone.h).
#include "platform/time_zone.h"

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int64_t DAYS_PER_400_YEARS = 146097;
constexpr int64_t SECONDS_PER_400_YEARS = DAYS_PER_400_YEARS * SECONDS_PER_DAY;
constexpr int64_t THURSDAY = 4;  // 1970-01-01, weekdays counted from Sunday 0

int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool leap(int64_t y) { return gregorian_leap(y); }
int64_t day_number(int64_t year, int32_t month, int32_t day) {
  return gregorian_days_from_1970(year, month, day);
}

// The Gregorian year of a UT second.
int64_t year_of(int64_t seconds) {
  // Whole 400-year cycles first, so that the search below is short at any year.
  const int64_t cycles = floor_div(seconds, SECONDS_PER_400_YEARS);
  const int64_t days = floor_div(seconds - cycles * SECONDS_PER_400_YEARS, SECONDS_PER_DAY);
  int64_t y = 1970 + days / 366;
  while (day_number(y + 1, 1, 1) <= days) ++y;
  return y + cycles * 400;
}

const int32_t DAYS_BEFORE[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
const int32_t MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The rule's offset at a UT second.
int32_t rule_offset(const ZoneRule& r, int64_t ut) {
  if (!r.summer) return r.standard;
  const int64_t y = year_of(ut + r.standard);
  // The changes of the year before, the year and the year after: summer time holds from each
  // start to the end that follows it.
  for (int64_t k = y - 1; k <= y + 1; ++k) {
    const int64_t start = zone_rule_change(r.start, k, r.standard);
    const int64_t end = zone_rule_change(r.end, k, r.daylight);
    if (start < end) {
      if (ut >= start && ut < end) return r.daylight;
    } else {  // southern hemisphere: summer time over the turn of the year
      const int64_t next_end = zone_rule_change(r.end, k + 1, r.daylight);
      if (ut >= start && ut < next_end) return r.daylight;
    }
  }
  return r.standard;
}

}  // namespace

bool gregorian_leap(int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// The year counted from 1 March, so that the leap day is its last: 400-year eras, the year
// of the era, the day of that year.
int64_t gregorian_days_from_1970(int64_t year, int32_t month, int32_t day) {
  constexpr int64_t DAYS_FROM_0000_03_01_TO_1970 = 719468;
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = floor_div(y, 400);
  const int64_t yoe = y - era * 400;  // 0..399
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  return era * DAYS_PER_400_YEARS + yoe * 365 + yoe / 4 - yoe / 100 + doy -
         DAYS_FROM_0000_03_01_TO_1970;
}

int64_t zone_rule_change(const ZoneDay& d, int64_t year, int32_t offset_before) {
  int64_t day = day_number(year, 1, 1);
  switch (d.kind) {
    case ZONE_DAY_JULIAN_NO_LEAP: {
      int32_t n = d.n - 1;  // 0..364, 29 February not counted
      day += n;
      if (leap(year) && n >= DAYS_BEFORE[2]) ++day;
      break;
    }
    case ZONE_DAY_OF_YEAR: day += d.n; break;
    case ZONE_DAY_MONTH_WEEK: {
      const int32_t m = d.month - 1;
      const int64_t first = day_number(year, d.month, 1);
      const int64_t first_weekday = ((first + THURSDAY) % 7 + 7) % 7;
      int64_t date = (d.weekday - first_weekday + 7) % 7 + 7 * (d.week - 1);
      const int32_t length = MONTH_DAYS[m] + (m == 1 && leap(year) ? 1 : 0);
      while (date >= length) date -= 7;  // week 5: the last such weekday of the month
      day = first + date;
      break;
    }
  }
  return day * SECONDS_PER_DAY + d.seconds - offset_before;
}

int32_t zone_offset_at(const TimeZone& z, int64_t ut) {
  if (z.changes <= 0 || ut < z.change_at[0]) {
    if (z.changes <= 0 && z.has_rule) return rule_offset(z.rule, ut);
    return z.offset_before;
  }
  // The last change at or before ut.
  int32_t lo = 0, hi = z.changes - 1;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo + 1) / 2;
    if (z.change_at[mid] <= ut)
      lo = mid;
    else
      hi = mid - 1;
  }
  if (lo == z.changes - 1 && z.has_rule) return rule_offset(z.rule, ut);
  return z.offset_after[lo];
}

int64_t zone_ut_of_local(const TimeZone& z, int64_t local) {
  // The readings of the local time under the offsets in force a day before, a day after and at
  // the local time taken as UT; a reading holds when its UT has that offset.
  const int32_t before = zone_offset_at(z, local - SECONDS_PER_DAY);
  const int32_t offsets[3] = {before, zone_offset_at(z, local + SECONDS_PER_DAY),
                              zone_offset_at(z, local - zone_offset_at(z, local))};
  bool found = false;
  int64_t first = 0;
  for (int32_t o : offsets) {
    const int64_t u = local - o;
    if (zone_offset_at(z, u) != o) continue;
    if (!found || u < first) first = u;  // a time that occurs twice: the first
    found = true;
  }
  // A time that does not occur (the clock was put forward): the offset before the change.
  return found ? first : local - before;
}
