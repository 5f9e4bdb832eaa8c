// The texts and files a time zone is read from: a UTC offset as a person writes it, a TZif
// file of the system's time-zone database, its POSIX TZ rule, and the longitude of a zone's
// principal place in the database's zone1970.tab. Plain C++ over bytes in memory: the files
// themselves are read by platform/host/files/zone_file.h.
//
// Called by the host's start (platform/host/main.cpp and the web host) for --zone, and by the
// tests with hostile files. Every reader takes any bytes: it never reads outside what it is
// given, and refuses what does not follow its format instead of guessing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/time_zone.h"

constexpr int32_t UTC_OFFSET_MAX_MINUTES = 18 * 60;  // a UTC offset of --zone is at most 18:00
constexpr int ZONE_TEXT_MAX = 255;                   // bytes of the longest zone name --zone takes

// A UTC offset "+09:00", "-05", "+0530", "+5:45": a sign, 1 or 2 digits of hours, then
// optionally ":" or nothing and 2 digits of minutes (0..59); at most UTC_OFFSET_MAX_MINUTES.
// True with *seconds east of UT; false for anything else.
bool read_utc_offset(const char* text, int32_t* seconds);

// A fixed offset as a zone: no changes, the offset always.
void zone_of_offset(int32_t seconds, TimeZone* zone);

// The meridian of a zone's standard offset now (its rule, or its last offset): 15 degrees an
// hour east, within -180..180.
double meridian_of(const TimeZone& zone);

// A TZif file (RFC 8536, versions 1 to 4) of n bytes into *zone: the version 2+ data with
// 64-bit times where the file has them, else the version 1 data; the footer's POSIX TZ rule
// for the times after the last change. False (zone then undefined) for a file that is cut
// short, has counts beyond its size or beyond ZONE_CHANGES_MAX, changes out of order, a type
// index or an offset out of range, or a footer that is not a rule read_posix_rule takes.
// Leap-second records are passed over.
bool read_tzif(const uint8_t* bytes, size_t n, TimeZone* zone);

// A POSIX TZ rule ("CET-1CEST,M3.5.0,M10.5.0/3", "<+09>-9", "EST5EDT,M3.2.0,M11.1.0") of n
// bytes into *rule. False for anything else, also a summer time without its days of change.
bool read_posix_rule(const char* text, size_t n, ZoneRule* rule);

// The longitude of the zone name's principal place in zone1970.tab's text of n bytes:
// degrees east, from the line whose third field is the name. False when no line names it or
// that line's coordinates are not ±DDMM±DDDMM or ±DDMMSS±DDDMMSS.
bool zone1970_longitude(const char* tab, size_t n, const char* name, double* degrees);
