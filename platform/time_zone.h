// A time zone of the system's time-zone database as the program evaluates it: the offsets of
// its civil time from UT, as a table of changes and a rule for the years after them.
//
// Filled by the host from a TZif file of the time-zone database (or from a fixed UTC offset)
// and handed to the program with its place (platform/program.h); read by the program's clock
// (control/sky_instant.h) for every frame. Reads no files.
#pragma once

#include <cstdint>

constexpr int32_t ZONE_CHANGES_MAX = 2000;  // changes of offset a zone may list (the database's
                                            // largest list about 240)
constexpr int32_t ZONE_OFFSET_LIMIT = 25 * 3600;  // |offset| below this, seconds (POSIX: 24:59:59)

// A day of the year of a POSIX TZ rule: "Jn" (1..365, 29 February never counted), "n"
// (0..365, counted), or "Mm.w.d" (weekday d 0..6, Sunday 0, of week w 1..5 of month m, 5 the
// last).
enum ZoneDayKind : uint8_t { ZONE_DAY_JULIAN_NO_LEAP, ZONE_DAY_OF_YEAR, ZONE_DAY_MONTH_WEEK };
struct ZoneDay {
  ZoneDayKind kind;
  int16_t n;        // ZONE_DAY_JULIAN_NO_LEAP 1..365, ZONE_DAY_OF_YEAR 0..365
  int8_t month;     // ZONE_DAY_MONTH_WEEK: 1..12
  int8_t week;      //   1..5
  int8_t weekday;   //   0..6
  int32_t seconds;  // the local time of the change on that day (of the offset in force before
                    // it), -167..167 hours in seconds
};

// The rule of a POSIX TZ text (the TZif file's footer): a standard offset, and, if the zone
// keeps summer time, its offset and the two days of change in each year.
struct ZoneRule {
  int32_t standard;  // seconds east of UT (POSIX writes them west: "CET-1" is +3600)
  bool summer;       // a summer time is kept
  int32_t daylight;  // its offset, seconds east of UT
  ZoneDay start;     // summer time begins (local standard time)
  ZoneDay end;       // summer time ends (local summer time)
};

struct TimeZone {
  int32_t changes;                         // entries of change_at and offset_after, 0.. max
  int64_t change_at[ZONE_CHANGES_MAX];     // UT seconds from 1970-01-01 0h, increasing
  int32_t offset_after[ZONE_CHANGES_MAX];  // seconds east of UT from that change on
  int32_t offset_before;  // seconds east of UT before the first change (its local mean time)
  bool has_rule;          // the rule holds after the last change
  ZoneRule rule;
};

// The offset of the zone's civil time from UT at a UT (seconds from 1970-01-01 0h, any year
// of the proleptic Gregorian calendar), seconds east of UT: the table while it lasts, then the
// rule (or the last offset of the table without one).
int32_t zone_offset_at(const TimeZone& zone, int64_t ut_seconds);

// The UT of a civil time of the zone (local seconds from 1970-01-01 0h): the local time less
// the offset in force then. In the hour a clock is put forward (a time that does not occur) the
// offset before the change is taken; in the hour it is put back (a time that occurs twice) the
// first of the two.
int64_t zone_ut_of_local(const TimeZone& zone, int64_t local_seconds);

// The UT of a rule's change in a year: its day, its local time, less the offset before it.
int64_t zone_rule_change(const ZoneDay& d, int64_t year, int32_t offset_before);

// The proleptic Gregorian calendar the zones are reckoned in, with astronomical year
// numbering: the days from 1970-01-01 to a date (month 1..12; a day beyond the month's
// counts on into the next), and whether a year has 366 days. The program's own calendar
// (control/calendar.h) is built on these.
int64_t gregorian_days_from_1970(int64_t year, int32_t month, int32_t day);
bool gregorian_leap(int64_t year);
