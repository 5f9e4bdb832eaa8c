// The system's time-zone database (Debian's tzdata): the TZif file of a zone name and the
// longitude of its principal place in zone1970.tab.
//
// Called once by main() (platform/host/main.cpp) for --zone, and for the zone of the
// computer's clock, before anything is opened. The folder is the environment's TZDIR when it
// is set (as the C library takes it), else ZONEINFO_FOLDER.
#pragma once

#include "platform/host/text/message.h"
#include "platform/host/text/zone_text.h"
#include "platform/time_zone.h"

constexpr const char* ZONEINFO_FOLDER = "/usr/share/zoneinfo";
constexpr const char* LOCALTIME_FILE = "/etc/localtime";  // the computer's zone without TZ
constexpr long ZONE_FILE_BYTES_MAX = 1 << 20;  // a TZif file or zone1970.tab larger is refused

// Reads the zone name's TZif file into *zone. A name is the database's: parts of letters,
// digits, ".", "_", "+" and "-" apart by "/", no part "." or "..", at most 255 bytes. Also
// *longitude_found and *longitude: the longitude of the zone's principal place in
// zone1970.tab, degrees east, where that file names the zone. False with one line in err
// (no newline) for a name that is not of that form, no such file, or a file read_tzif refuses.
bool zone_file_read(const char* name, TimeZone* zone, bool* longitude_found, double* longitude,
                    char err[MESSAGE_MAX]);

// Room for a zone's name and its 0 (ZONE_TEXT_MAX bytes at most).
constexpr int ZONE_NAME_ROOM = ZONE_TEXT_MAX + 1;

// The time zone of the computer's clock, the one the C library's localtime reads: the
// environment's TZ when it is set ("" is UTC; a zone name of the database with or without a
// ":" before it, or that zone's path in the database's folder; else a POSIX TZ rule such as
// "CET-1CEST,M3.5.0,M10.5.0/3"), else the file LOCALTIME_FILE. *name is the zone's name in
// the database where it can be known (TZ names it, or LOCALTIME_FILE is a symbolic link into
// the database's folder), else "" (a POSIX rule, a copied file); *longitude_found and
// *longitude as zone_file_read gives them for that name. False with one line in err (no
// newline) for a TZ that is none of these (too long, a way out of the folder, bytes a name
// does not hold), a file that is missing or not a TZif file read_tzif takes.
bool computer_zone_read(TimeZone* zone, char name[ZONE_NAME_ROOM], bool* longitude_found,
                        double* longitude, char err[MESSAGE_MAX]);
